#pragma once
// The move stick at a fixed centre. A finger counts within 1.5 radii of the centre; inside the
// dead zone (0.02 of the screen width) it gives nothing, beyond it the force grows linearly to 1
// at the radius. On the first frame of a touch the force is not clamped (up to 1.7 at 1.5 radii);
// once the finger moves it is at most 1.

#include "game/characters/JoystickBase.h"

namespace game {

class JoystickFixed final : public JoystickBase {
public:
    // Pixels: 0.02 of the screen width.
    static float DeadZone();

    bool IsInside(const Touch& touch) const override;
    void OnTouchBegin(const Touch& touch) override;
    void OnTouchEnd(const Touch& touch) override;
    void OnTouchUpdate(const Touch& touch) override;
};

}  // namespace game
