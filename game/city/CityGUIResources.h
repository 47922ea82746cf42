#pragma once
// Routines the city's screens and the HUD share for their own-GUI pieces: a number counted up on a
// label with a pulse.

#include <string>

#include "game/foundation/Engine.h"
#include "game/gui/AnimatedNumber.h"

namespace game {

class CityGUIResources {
public:
    static constexpr int kNumberSteps = 15;           // a count takes at most this many steps
    static constexpr float kNumberStepTime = 0.033f;  // seconds of real time between two steps
    static constexpr float kNumberStartScale = 1.6f;  // times the kept scale at the first step
    static constexpr float kNumberEndWait = 0.15f;    // seconds waited after the last step

    // The next value a count from `current` towards `finalValue` shows: steps of 1 while the whole
    // difference `initValue` to `finalValue` is at most 15, else of the difference / 15 rounded up;
    // never past `finalValue`. Counts downwards the same way.
    static int NextNumber(int initValue, int finalValue, int current);

    // Counts the label of `number` from `initValue` to `finalValue`, one step every 0.033 s of real
    // time, each showing the value followed by `suffix`, while the label shrinks from 1.6 times its
    // kept scale back to it by 1/15 of the extra per step; then the kept scale and a wait of
    // 0.15 s. Equal values show the value at once. Nothing when the label is gone.
    static Routine AnimateNumber(int initValue, int finalValue, AnimatedNumber number, std::string suffix);
};

}  // namespace game
