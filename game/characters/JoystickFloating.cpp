/*
 * Centres the stick under the finger that begins the touch, then measures each update from that
 * centre until the same finger lifts. The HUD shows the base at the start and hides it at the end.
 */
#include "game/characters/JoystickFloating.h"

#include "game/foundation/Log.h"
#include "game/hud/GuiHUD.h"

namespace game {

bool JoystickFloating::IsInside(const Touch& touch) const {
    return TouchArea.Contains(touch.position);
}

void JoystickFloating::OnTouchBegin(const Touch& touch) {
    FingerID = touch.fingerId;
    Center = touch.position;
    Dir = Vector2::Zero();
    Force = 0.f;
    Updated = true;
    if (GuiHUD* hud = GuiHUD::Instance()) {
        hud->JoystickBaseShow(touch.position);
        hud->JoystickDown(touch.position);
    }
}

void JoystickFloating::OnTouchUpdate(const Touch& touch) {
    if (touch.fingerId != FingerID) {
        Log::Error(E_LogGroup::Quill, "inconsistent finger id in joystick update");
        return;
    }
    const float r = Radius();
    Dir = touch.position - Center;
    const float m = Dir.Magnitude();
    // Dir stays in pixels and is cut to the radius, while m keeps the full distance. With a radius
    // of 70, a drag of 140 leaves Dir 70 long and Force clamped from 2 to 1; a drag of 35 gives
    // 0.5.
    if (m > r) Dir = Dir / m * r;
    if (GuiHUD* hud = GuiHUD::Instance()) hud->JoystickUpdate(Center + Dir);
    Force = Mathf::Clamp(m / r, 0.f, 1.f);
    Updated = true;
}

void JoystickFloating::OnTouchEnd(const Touch& touch) {
    if (touch.fingerId != FingerID) {
        Log::Error(E_LogGroup::Quill, "Inconsistent finger id");
        return;
    }
    Release();
    if (GuiHUD* hud = GuiHUD::Instance()) hud->JoystickBaseHide();
}

}  // namespace game
