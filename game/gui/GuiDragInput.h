#pragma once
// A one-finger drag tracker along one axis for the own GUI's scrollers: it follows the touch that
// began in its active area (or the main mouse button), reports each frame's movement, detects taps
// and still holds, and coasts with inertia and rising friction after a release.
//
// Positions are screen pixels along the axis: x, or minus y when vertical. The active area is a
// screen rectangle with y from the bottom, as touch positions are. Times are the game clock.

#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class GuiDragInput {
public:
    static constexpr int maxSmooth = 10;                  // speeds kept for inertia
    static constexpr float maxTapDuration = 0.5f;         // s: a release this soon can be a tap
    static constexpr float maxTapMoveDistance = 50.f;     // pixels: a tap ends closer than this
    static constexpr float minPopupHoldDuration = 0.75f;  // s: a still finger held longer holds
    static constexpr float maxPopupMoveDistance = 50.f;   // pixels: a holding finger stays closer
    static constexpr float minFriction = 0.05f;           // per step, right after release
    static constexpr float maxFriction = 0.25f;           // per step, from frictionDuration on
    static constexpr float frictionDuration = 1.2f;       // s over which friction rises
    static constexpr float inertiaFixedUpdate = 0.1f;     // s: one friction step
    static constexpr float kMinSpeed = 300.f;             // pixels/s: below it no momentum

    bool isHorizontal = true;

    // The per-frame step; run once a frame by the owner.
    void Update();

    void SetActiveArea(Rect area) { m_ActiveArea = area; }
    Rect ActiveArea() const { return m_ActiveArea; }
    void ClearTapEvent() { m_TapEvent = false; }
    // Speed above MinSpeed.
    bool HasMomentum() const;
    // Absolute velocity, pixels per second.
    float MoveSpeed() const;
    float MinSpeed() const { return kMinSpeed; }
    float Velocity() const { return m_Velocity; }

    float holdingPos() const { return m_HoldingPos; }
    bool IsDragging() const { return m_IsDragging; }
    bool isHolding() const { return m_IsHolding; }
    // This frame's movement along the axis (x, or y when vertical).
    Vector2 ScrollDelta() const { return m_ScrollDelta; }
    bool tapEvent() const { return m_TapEvent; }
    float tapEventPos() const { return m_TapEventPos; }
    int FingerId() const { return m_FingerId; }

private:
    void TouchStep();
    void MouseStep();
    void CoastingStep();
    void Begin(float p);
    void DragMove(float d, float t);
    void HoldTest(float p);
    void DragEnd(float d, float t, float p);
    void ResetTouch();
    void RecordSpeed(float d, float t);
    float Inertia() const;
    float Position(Vector2 screenPos) const { return isHorizontal ? screenPos.x : -screenPos.y; }
    void SetDelta(float d);

    float touchBeginPos = 0.f;
    float timeTouchPhaseEnded = 0.f;  // game time of the last release
    bool notMovedSinceTouch = false;
    float m_Velocity = 0.f;        // pixels per second
    float m_LastUpdateTime = 0.f;  // game time up to which friction was applied
    int m_FingerId = -1;
    Rect m_ActiveArea;
    std::vector<float> lastValues;  // the recent speeds, oldest first
    Vector3 lastMouseDragPos = Vector3::Zero();
    float lastDragPos = 0.f;
    float touchBeginTime = 0.f;
    bool m_MouseTracking = false;  // a mouse drag began in the active area
    float m_HoldingPos = 0.f;
    bool m_IsDragging = false;
    bool m_IsHolding = false;
    Vector2 m_ScrollDelta = Vector2::Zero();
    bool m_TapEvent = false;
    float m_TapEventPos = 0.f;
};

}  // namespace game
