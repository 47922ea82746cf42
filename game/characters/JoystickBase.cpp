/*
 * Gives the sticks a radius that scales with the screen width, and the release step their
 * OnTouchEnd shares.
 */
#include "game/characters/JoystickBase.h"

#include "game/hud/GuiHUD.h"

namespace game {
namespace {

constexpr float kRadiusOfWidth = 0.07f;

}  // namespace

float JoystickBase::Radius() {
    // A width of 1000 gives 70 pixels.
    return kRadiusOfWidth * static_cast<float>(Screen::Width());
}

void JoystickBase::Release() {
    FingerID = -1;
    Dir = Vector2::Zero();
    Force = 0.f;
    if (GuiHUD* hud = GuiHUD::Instance()) hud->JoystickUp();
    Updated = false;
}

}  // namespace game
