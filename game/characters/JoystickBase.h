#pragma once
// The on-screen move stick of the touch scheme: which finger holds it, where its centre is, and
// the direction and strength it gives this frame. Two kinds: JoystickFixed (a fixed centre with a
// dead zone) and JoystickFloating (centred where the finger comes down inside its area). Only the
// touch scheme calls it; the HUD draws the pad where the stick reports it.

#include "game/foundation/Engine.h"

namespace game {

class JoystickBase {
public:
    virtual ~JoystickBase() = default;

    virtual bool IsInside(const Touch& touch) const = 0;
    virtual void OnTouchBegin(const Touch& touch) = 0;
    virtual void OnTouchEnd(const Touch& touch) = 0;
    virtual void OnTouchUpdate(const Touch& touch) = 0;

    void SetCenter(float x, float y) { Center = Vector2(x, y); }
    bool On() const { return FingerID != -1; }
    // Pixels: 0.07 of the screen width.
    static float Radius();

    int FingerID = -1;  // -1: free
    Vector2 Center;     // pixels, origin at the bottom left
    Vector2 Dir;
    float Force = 0.f;
    bool Updated = false;

protected:
    // Finger freed, no direction, no force, the HUD's pad up.
    void Release();
};

}  // namespace game
