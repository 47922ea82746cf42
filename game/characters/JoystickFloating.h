#pragma once
// The move stick that centres itself where a finger comes down inside its touch area (pixels).
// The force grows linearly to 1 at the radius; the knob never goes beyond it.

#include "game/characters/JoystickBase.h"

namespace game {

class JoystickFloating final : public JoystickBase {
public:
    bool IsInside(const Touch& touch) const override;
    void OnTouchBegin(const Touch& touch) override;
    // Another finger's update or end is logged and ignored.
    void OnTouchEnd(const Touch& touch) override;
    void OnTouchUpdate(const Touch& touch) override;

    Rect TouchArea;  // pixels, origin at the bottom left
};

}  // namespace game
