/*
 * Turns stick axes, remappable inputs and some keyboard keys into the hub's move and view states
 * and delegate calls. Update first checks that the HUD is shown, then runs the move, look and
 * action steps, each behind its own hub flag, and last the HUD action, which no flag holds back.
 * Nothing is remembered between frames: a stick at rest writes nothing and leaves the hub's values
 * as they were.
 */
#include "game/characters/PlayerControlsGamepad.h"

#include <cmath>

#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/characters/custom_inputs.h"
#include "game/foundation/GuiOptions.h"
#include "game/hud/GuiHUD.h"

namespace game {
namespace {

constexpr float kMinAxis = 0.001f;
constexpr float kYawScale = 2.f, kPitchScale = 1.5f;  // x sensitivity
constexpr float kMaxTurnPerSecond = 360.f;            // degrees

bool InUseMode() {
    const ComponentPlayer* player = Player::Instance();
    return player != nullptr && player->InUseMode();
}

// In use mode a fire press uses the object instead of shooting; without a player it counts as
// fire.
void FireDown(PlayerControlStates& states) {
    if (InUseMode())
        states.UseDelegate();
    else
        states.FireDownDelegate();
}

// The mode is looked up again at release, not remembered from the press.
void FireUp(PlayerControlStates& states) {
    if (!InUseMode()) states.FireUpDelegate();
}

}  // namespace

// fmod keeps the sign, so with limits of -6 and 6 an angle of 370 becomes 10 and then 6, and -370
// ends at -6.
float PlayerControlsGamepad::ClampAngle(float angle, float min, float max) {
    return Mathf::Clamp(std::fmod(angle, 360.f), min, max);
}

// The enum value is the index into custom_inputs, so the order of E_Input must match the order
// there.
bool PlayerControlsGamepad::ButtonDown(E_Input input) {
    custom_inputs* inputs = custom_inputs::Instance();
    return inputs != nullptr && inputs->IsInputDown(static_cast<int>(input));
}

bool PlayerControlsGamepad::ButtonUp(E_Input input) {
    custom_inputs* inputs = custom_inputs::Instance();
    return inputs != nullptr && inputs->IsInputUp(static_cast<int>(input));
}

void PlayerControlsGamepad::Update(PlayerControlStates& states) {
    // HudShown also guarantees the HUD instance that the action call at the end dereferences.
    if (!Enabled || !HudShown()) return;
    if (states.Move.Enabled) UpdateMove(states);
    if (states.View.Enabled) UpdateLook(states);
    if (states.ActionsEnabled) {
        UpdateActions(states);
        UpdateKeyboardActions(states);
    }
    // The action input and key (F, the rhythm contest's key too) act even while the actions are off
    // (a contest, the in-level buy).
    if (ButtonDown(E_Input::Action) || Input::GetKeyDown(KeyCode::F)) GuiHUD::Instance()->SimulateIngameAction();
}

void PlayerControlsGamepad::UpdateMove(PlayerControlStates& states) {
    const Vector2 stick(Input::GetAxis("HorizontalMove"), Input::GetAxis("VerticalMove"));
    // StickToWorld normalises the direction, so the deflection survives only here: (0.3, 0.4)
    // gives 0.5, and a diagonal (1, 1) is cut from 1.41 to 1.
    const float force = Mathf::Clamp(stick.Magnitude(), 0.f, 1.f);
    if (force <= kMinAxis) return;
    states.Move.Direction = StickToWorld(states, stick);
    states.Move.Force = force;
}

void PlayerControlsGamepad::UpdateLook(PlayerControlStates& states) {
    const float s = GuiOptions::sensitivity;
    const float h = Input::GetAxisRaw("HorizontalView") * kYawScale * s;
    const float v = Input::GetAxisRaw("VerticalView") * kPitchScale * s;
    if (std::abs(h) <= kMinAxis && std::abs(v) <= kMinAxis) return;
    // The turn is per frame but its cap follows frame time: at 60 frames per second the cap is 6
    // degrees, at 240 it is 1.5 and cuts a full yaw of 2 (sensitivity 1).
    const float c = Time::DeltaTime() * kMaxTurnPerSecond;
    states.View.SetNewRotation(ClampAngle(h, -c, c), ClampAngle(v, -c, c), false);
}

void PlayerControlsGamepad::UpdateActions(PlayerControlStates& states) {
    if (ButtonDown(E_Input::Fire)) FireDown(states);
    if (ButtonUp(E_Input::Fire)) FireUp(states);
    if (InUseMode() && Input::GetKeyDown(KeyCode::JoystickButton0)) states.UseDelegate();  // "joystick button 0"
    if (ButtonDown(E_Input::Reload)) states.ReloadDelegate();
    if (ButtonDown(E_Input::Pause)) OpenIngameMenu();
    if (ButtonDown(E_Input::PrevWeapon))
        PrevWeapon(states);
    else if (ButtonDown(E_Input::NextWeapon))
        NextWeapon(states);
    if (ButtonDown(E_Input::Aim)) states.IronSightDelegate();
    for (E_Input item : {E_Input::Item1, E_Input::Item2, E_Input::Item3, E_Input::Item4}) {
        if (!ButtonDown(item)) continue;
        // Item1 to Item4 must stay consecutive: Item3 (8) minus Item1 (6) is slot 2.
        UseGadgetOfSlot(states, static_cast<int>(item) - static_cast<int>(E_Input::Item1));
        break;
    }
}

void PlayerControlsGamepad::UpdateKeyboardActions(PlayerControlStates& states) {
    if (Input::GetKeyDown(KeyCode::Alpha8)) FireDown(states);
    if (Input::GetKeyUp(KeyCode::Alpha8)) FireUp(states);
    if (Input::GetKeyDown(KeyCode::Alpha7)) states.ReloadDelegate();
    // Q / E and the mouse wheel (up: the previous weapon); A, D, S and W walk.
    const float wheel = Input::MouseScrollDelta().y;
    if (Input::GetKeyDown(KeyCode::Q) || wheel > 0.f)
        PrevWeapon(states);
    else if (Input::GetKeyDown(KeyCode::E) || wheel < 0.f)
        NextWeapon(states);
    if (Input::GetKeyDown(KeyCode::Alpha6)) states.IronSightDelegate();
    // The position in this array is the slot, so key 3 uses slot 0 and key 1 slot 1; the first
    // pressed in this order wins.
    static constexpr KeyCode kGadgetKeys[] = {KeyCode::Alpha3, KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha4};
    for (int slot = 0; slot < 4; ++slot) {
        if (!Input::GetKeyDown(kGadgetKeys[slot])) continue;
        UseGadgetOfSlot(states, slot);
        break;
    }
}

}  // namespace game
