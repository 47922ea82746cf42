/*
 * Turns a finger's offset from a fixed centre into a direction and force, and moves the HUD's knob
 * to match. OnTouchBegin claims the finger, and updates or ends from other fingers are ignored
 * until Release frees it.
 */
#include "game/characters/JoystickFixed.h"

#include "game/hud/GuiHUD.h"

namespace game {
namespace {

constexpr float kDeadZoneOfWidth = 0.02f;
constexpr float kReach = 1.5f;  // radii from the centre a touch may start at

}  // namespace

float JoystickFixed::DeadZone() {
    return kDeadZoneOfWidth * static_cast<float>(Screen::Width());
}

bool JoystickFixed::IsInside(const Touch& touch) const {
    return (touch.position - Center).Magnitude() < kReach * Radius();
}

void JoystickFixed::OnTouchBegin(const Touch& touch) {
    const Vector2 v = touch.position - Center;
    const float m = v.Magnitude();
    const float r = Radius(), d = DeadZone();
    if (m >= kReach * r) return;
    FingerID = touch.fingerId;
    // Being beyond the dead zone also means m is above 0, so the division by m below holds.
    if (m > d) {
        Force = (m - d) / (r - d);  // not clamped on the first frame
        Dir = v / m * Force;
    } else {
        Dir = Vector2::Zero();
        Force = 0.f;
    }
    if (GuiHUD* hud = GuiHUD::Instance()) hud->JoystickDown(Center + Dir * r);
    Updated = true;
}

void JoystickFixed::OnTouchUpdate(const Touch& touch) {
    if (touch.fingerId != FingerID) return;
    const Vector2 v = touch.position - Center;
    const float m = v.Magnitude();
    const float r = Radius(), d = DeadZone();
    if (m > r) {
        Dir = v / m;
        Force = 1.f;
    } else if (m > d) {
        // Force starts from 0 at the dead zone's edge: with a width of 1000, r is 70 and d is 20,
        // so 45 pixels gives 25 / 50 = 0.5.
        Force = (m - d) / (r - d);
        Dir = v / m * Force;
    } else {
        Dir = Vector2::Zero();
        Force = 0.f;
    }
    // Dir already carries the force, so in that example the knob is drawn 35 pixels out, not 45.
    if (GuiHUD* hud = GuiHUD::Instance()) hud->JoystickUpdate(Center + Dir * r);
    Updated = true;
}

void JoystickFixed::OnTouchEnd(const Touch& touch) {
    if (touch.fingerId != FingerID) return;
    Release();
}

}  // namespace game
