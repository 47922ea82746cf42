#pragma once
// The scheme of the phone with the slide-out game pad: its keys fire, reload, aim, change weapons,
// use gadgets and open the pause menu; its two touch pads (the secondary touch surface) move (the
// left pad, a stick with a dead zone of 30 pixels and a radius of 100 around (180, 180)) and look
// (the right pad around (786, 180), dragged). It reads nothing while the HUD is hidden or absent.

#include <deque>

#include "game/characters/PlayerControlStates.h"

namespace game {

// The right pad's touch record.
struct ViewJoypad {
    int FingerID = -1;  // -1: free
    Vector2 Center;
    Vector2 LastTouchPosition;
    bool FirstDelta = false;
    std::deque<Vector2> DeltaPositions;
    int FilterPositions = 5;
};

class PlayerControlsXperia final : public PlayerControlScheme {
public:
    static constexpr Vector2 kLeftPadCenter{180.f, 180.f};   // pixels of the secondary surface
    static constexpr Vector2 kRightPadCenter{786.f, 180.f};  // pixels of the secondary surface

    explicit PlayerControlsXperia(PlayerControlStates& states) : States(states) {}

    void Update(PlayerControlStates& states) override;
    // The left pad's stick vector shaped per axis: dead zone, pad radius, clamp and easing, the y
    // axis negated as the scheme does.
    static Vector2 ShapeStick(Vector2 raw);

    bool Enabled = true;
    PlayerControlStates& States;
    ViewJoypad ViewJoystick;

private:
    void UpdateMove(PlayerControlStates& states) const;
    void UpdateLook(PlayerControlStates& states);
    void UpdateActions(PlayerControlStates& states) const;
};

}  // namespace game
