#pragma once
// The generic game pad's scheme: the sticks are the named axes "HorizontalMove"/"VerticalMove"
// (move) and "HorizontalView"/"VerticalView" (look, degrees per frame times the sensitivity, at
// most 360 degrees per second); the eleven remappable inputs of custom_inputs fire, reload, pause,
// change weapons, aim, use the four gadget slots and press the HUD's action; a few keyboard keys
// serve pads that report themselves as keyboards and the desktop: the move axes have key records
// too (A/D and the arrows, S/W and the arrows), Q/E and the mouse wheel change weapons, F is the
// action key. It reads nothing while the HUD is hidden or absent.

#include "game/characters/PlayerControlStates.h"

namespace game {

class PlayerControlsGamepad final : public PlayerControlScheme {
public:
    enum class E_Input : int {
        Fire = 0,
        Reload,
        Pause,
        PrevWeapon,
        NextWeapon,
        Aim,
        Item1,
        Item2,
        Item3,
        Item4,
        Action,
        COUNT
    };

    explicit PlayerControlsGamepad(PlayerControlStates& states) : States(states) {}

    void Update(PlayerControlStates& states) override;
    // The input went down / up this frame (custom_inputs, made on first use).
    static bool ButtonDown(E_Input input);
    static bool ButtonUp(E_Input input);
    // The angle modulo 360 (sign kept), clamped to min..max.
    static float ClampAngle(float angle, float min, float max);

    bool Enabled = true;
    PlayerControlStates& States;

private:
    static void UpdateMove(PlayerControlStates& states);
    static void UpdateLook(PlayerControlStates& states);
    static void UpdateActions(PlayerControlStates& states);
    static void UpdateKeyboardActions(PlayerControlStates& states);
};

}  // namespace game
