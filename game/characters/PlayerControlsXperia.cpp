/*
 * Reads the phone's secondary touch surface as two round pads, and its keys as buttons, and writes
 * the result into the hub. The move stick is worked out afresh each frame from whatever touches
 * lie on the left pad, while the look pad captures one finger and keeps its record in ViewJoystick
 * from press to release. Move, look and actions need the phone itself and their hub flags; the HUD
 * action on the down arrow needs only a shown HUD and an enabled scheme.
 */
#include "game/characters/PlayerControlsXperia.h"

#include <numeric>
#include <string>

#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/Game.h"
#include "game/foundation/GuiOptions.h"
#include "game/foundation/Log.h"
#include "game/foundation/Mathfx.h"
#include "game/hud/GuiHUD.h"

namespace game {
namespace {

constexpr float kPadReachSquared = 40000.f;  // pixels squared: 200 pixels from a pad's centre
constexpr float kDeadZone = 30.f;            // pixels
constexpr float kPadRadius = 100.f;          // pixels
constexpr float kSmallValue = 0.01f;
constexpr float kMinForce = 0.001f;
constexpr float kFirstDeltaScale = 0.25f;
constexpr float kYawPerPixel = 0.225f;   // degrees x sensitivity
constexpr float kPitchPerPixel = 0.15f;  // degrees x sensitivity
constexpr float kMinLookDelta = 0.01f;   // pixels

bool IsXperiaPlay() {
    const Game* game = Game::Instance();
    return game != nullptr && game->IsXperiaPlay();
}

// The dead zone cuts without rescaling: 29 pixels give 0, while 30 enter the curve as 0.3 and 150
// as 1. Negative values go through the mirrored curve with a positive parameter, so both
// directions respond alike.
float ShapeAxis(float value) {
    if (value > -kDeadZone && value < kDeadZone) value = 0.f;
    value = Mathf::Clamp(value / kPadRadius, -1.f, 1.f);
    value = value >= 0.f ? Mathfx::Hermite(0.f, 1.f, value) : Mathfx::Hermite(0.f, -1.f, -value);
    return std::abs(value) < kSmallValue ? 0.f : value;
}

bool InUseMode() {
    const ComponentPlayer* player = Player::Instance();
    return player != nullptr && player->InUseMode();
}

}  // namespace

// Each axis has its own dead zone, so an offset of (80, 20) becomes a pure sideways step. The y
// sign is flipped because StickToWorld takes positive y as forward.
Vector2 PlayerControlsXperia::ShapeStick(Vector2 raw) {
    return {ShapeAxis(raw.x), -ShapeAxis(raw.y)};
}

void PlayerControlsXperia::Update(PlayerControlStates& states) {
    if (!Enabled || !HudShown()) return;
    if (IsXperiaPlay()) {
        if (states.Move.Enabled) UpdateMove(states);
        if (states.View.Enabled) UpdateLook(states);
        if (states.ActionsEnabled) UpdateActions(states);
    }
    if (Input::GetKeyDown(KeyCode::DownArrow)) GuiHUD::Instance()->SimulateIngameAction();
}

void PlayerControlsXperia::UpdateMove(PlayerControlStates& states) const {
    if (!Input::SecondaryTouchEnabled()) return;
    const float half = Input::SecondaryTouchWidth() * 0.5f;
    Vector2 stick;
    // No finger is captured and the phase is ignored, so a touch may slide onto the pad and counts
    // only while within reach. An offset of (120, 160) squares to exactly 40000 and is already
    // outside.
    for (int i = 0; i < Input::SecondaryTouchCount(); ++i) {
        const Touch touch = Input::GetSecondaryTouch(i);
        const Vector2 offset = touch.position - kLeftPadCenter;
        if (touch.position.x < half && offset.SqrMagnitude() < kPadReachSquared) stick = offset;  // the last wins
    }
    stick = ShapeStick(stick);
    const float force = Mathf::Clamp(stick.Magnitude(), 0.f, 1.f);
    if (force <= kMinForce) return;
    states.Move.Direction = StickToWorld(states, stick);
    states.Move.Force = force;
}

void PlayerControlsXperia::UpdateLook(PlayerControlStates& states) {
    const float half = Input::SecondaryTouchWidth() * 0.5f;
    ViewJoypad& pad = ViewJoystick;
    for (int i = 0; i < Input::SecondaryTouchCount(); ++i) {
        const Touch touch = Input::GetSecondaryTouch(i);
        switch (touch.phase) {
            case TouchPhase::Began:
                // Only a press that starts on the right pad takes the look, and only while no
                // finger holds it. From then on the finger is followed by its id, even beyond the
                // pad's reach.
                if (pad.FingerID == -1 && touch.position.x > half &&
                    (touch.position - kRightPadCenter).SqrMagnitude() < kPadReachSquared) {
                    pad.FingerID = touch.fingerId;
                    pad.Center = pad.LastTouchPosition = touch.position;
                    pad.FirstDelta = true;
                    pad.DeltaPositions.clear();
                    // Drops any turn already written this frame, so the new drag starts from zero.
                    states.View.YawAdd = states.View.PitchAdd = 0.f;
                }
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: {
                if (touch.fingerId != pad.FingerID) break;
                Vector2 delta = touch.position - pad.LastTouchPosition;
                // Softens the start of a drag: a first move of 8 pixels counts as 2. The flag
                // stays set until a scaled delta exceeds the minimum, which takes more than 0.04
                // pixels of real movement.
                if (pad.FirstDelta) delta = delta * kFirstDeltaScale;
                if (static_cast<int>(pad.DeltaPositions.size()) >= pad.FilterPositions) pad.DeltaPositions.pop_front();
                // Resting frames push zero deltas too, so movement after a pause builds up
                // gradually. Pushing before averaging also keeps the divisor above zero.
                pad.DeltaPositions.push_back(delta);
                const Vector2 mean =
                    std::accumulate(pad.DeltaPositions.begin(), pad.DeltaPositions.end(), Vector2::Zero()) /
                    static_cast<float>(pad.DeltaPositions.size());
                pad.LastTouchPosition = touch.position;
                // The test uses this frame's delta but the turn uses the mean, so the view stops
                // as soon as the finger rests, even if the mean is not yet zero. With samples 2
                // and 10 the mean is 6, a yaw of 1.35 degrees at sensitivity 1.
                if (delta.Magnitude() > kMinLookDelta) {
                    pad.FirstDelta = false;
                    const float s = GuiOptions::sensitivity;
                    states.View.SetNewRotation(mean.x * kYawPerPixel * s, mean.y * kPitchPerPixel * s, false);
                }
                break;
            }
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                // Frees the pad for the next press; the old samples stay until that press clears
                // them.
                if (touch.fingerId == pad.FingerID) pad.FingerID = -1;
                break;
        }
    }
}

void PlayerControlsXperia::UpdateActions(PlayerControlStates& states) const {
    // Read once before any callback runs, so the press and release branches judge by the same
    // mode.
    const bool useMode = InUseMode();
    const bool fireDown = Input::GetKeyDown(KeyCode::RightShift);
    if (fireDown) {
        if (useMode)
            states.UseDelegate();
        else
            states.FireDownDelegate();
    } else if (Input::GetKeyUp(KeyCode::RightShift) && !useMode) {
        states.FireUpDelegate();
    }
    if (Input::GetKeyDown(KeyCode::UpArrow)) states.ReloadDelegate();
    if (Input::GetKeyDown(KeyCode::Return)) OpenIngameMenu();
    if (Input::GetKeyDown(KeyCode::LeftArrow))
        PrevWeapon(states);
    else if (Input::GetKeyDown(KeyCode::RightArrow))
        NextWeapon(states);
    if (Input::GetKeyDown(KeyCode::LeftShift)) states.IronSightDelegate();
    // The pad's face buttons in slot order 0..3.
    // "joystick button 1", "joystick button 0", "joystick button 3", "joystick button 2".
    static constexpr KeyCode kGadgetKeys[] = {KeyCode::JoystickButton1, KeyCode::JoystickButton0,
                                              KeyCode::JoystickButton3, KeyCode::JoystickButton2};
    // At most one gadget is used per frame; with several buttons down the lowest slot wins.
    for (int slot = 0; slot < 4; ++slot) {
        if (!Input::GetKeyDown(kGadgetKeys[slot])) continue;
        Log::Info(E_LogGroup::Quill, "UseGadget: " + std::to_string(slot));
        UseGadgetOfSlot(states, slot);
        break;
    }
}

}  // namespace game
