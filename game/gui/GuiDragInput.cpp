/*
 * Turns touch or mouse input into scroll movement along one axis. Each Update picks one source:
 * touches come before the mouse, and with neither the last fling coasts on. Both input steps feed
 * the same Begin, DragMove, HoldTest and DragEnd, so they share the tap, hold and speed rules.
 * Drag frames collect speeds, DragEnd turns them into a velocity, and CoastingStep wears that
 * down. The scroll delta is rebuilt each Update, while a tap stays set until the owner clears it.
 */
#include "game/gui/GuiDragInput.h"

#include <cmath>

namespace game {

namespace {

// Shorter frames than this give no speed.
constexpr float kMinSpeedTime = 0.0001f;  // s
// A mouse that moved less than this in a frame is still.
constexpr float kMouseStill = 0.001f;  // pixels
// Of a friction step.
constexpr float kStepTolerance = 0.001f;

float Now() {
    return Time::CurrentTime();
}

}  // namespace

// The test is strict and ignores direction: 300 pixels/s is no momentum, while -301 is.
bool GuiDragInput::HasMomentum() const {
    return MoveSpeed() > kMinSpeed;
}

float GuiDragInput::MoveSpeed() const {
    return std::fabs(m_Velocity);
}

// When vertical, d has its sign turned by Position: a finger going down from y 200 to 190 moves
// from -200 to -190, which gives a y delta of +10.
void GuiDragInput::SetDelta(float d) {
    m_ScrollDelta = isHorizontal ? Vector2(d, 0.f) : Vector2(0.f, d);
}

void GuiDragInput::Update() {
    // Cleared first because began, still and ended frames set no delta and would otherwise repeat
    // the last one.
    m_ScrollDelta = Vector2::Zero();
    if (Input::TouchCount() > 0) {
        // Any touch, even one outside the active area, takes this branch, so coasting pauses while
        // it lasts. CoastingStep later makes up the friction steps of that time.
        TouchStep();
    } else if (Input::GetMouseButton(0) || Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0)) {
        MouseStep();
    } else {
        CoastingStep();
    }
}

void GuiDragInput::TouchStep() {
    Touch touch;
    bool found = false;
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch candidate = Input::GetTouch(i);
        // With no finger followed, only a touch that begins inside the area is taken. From then on
        // other fingers are ignored until this one ends or is canceled.
        if (m_FingerId == -1) {
            if (candidate.phase == TouchPhase::Began && m_ActiveArea.Contains(candidate.position)) {
                m_FingerId = candidate.fingerId;
                touch = candidate;
                found = true;
                break;
            }
        } else if (candidate.fingerId == m_FingerId) {
            touch = candidate;
            found = true;
            break;
        }
    }
    if (!found) return;
    const float p = Position(touch.position);
    // In the Began frame this is measured from an old position, so the value is not used there;
    // Begin sets the new start.
    const float move = p - lastDragPos;
    lastDragPos = p;
    switch (touch.phase) {
        case TouchPhase::Began:
            Begin(p);
            break;
        case TouchPhase::Moved:
            DragMove(move, touch.deltaTime);
            break;
        case TouchPhase::Stationary:
            HoldTest(p);
            break;
        case TouchPhase::Ended:
            DragEnd(move, touch.deltaTime, p);
            m_FingerId = -1;
            break;
        case TouchPhase::Canceled:
            // A canceled touch gives neither tap nor fling: the velocity stays at the zero that
            // Begin set.
            ResetTouch();
            m_FingerId = -1;
            break;
    }
}

void GuiDragInput::MouseStep() {
    const Vector3 mouse = Input::MousePosition();
    const float p = Position(Vector2(mouse.x, mouse.y));
    if (Input::GetMouseButtonDown(0)) {
        if (!m_ActiveArea.Contains(Vector2(mouse.x, mouse.y))) return;
        lastMouseDragPos = mouse;
        m_MouseTracking = true;
        Begin(p);
        return;
    }
    // Only a drag that began in the active area goes on.
    if (!m_MouseTracking) return;
    const float move = p - Position(Vector2(lastMouseDragPos.x, lastMouseDragPos.y));
    if (Input::GetMouseButtonUp(0)) {
        DragEnd(move, Time::DeltaTime(), p);
        m_MouseTracking = false;
    } else if (std::fabs(move) > kMouseStill) {
        DragMove(move, Time::DeltaTime());
    } else {
        // The mouse has no stationary phase, so a frame with almost no movement stands in for it.
        HoldTest(p);
    }
    lastMouseDragPos = mouse;
}

void GuiDragInput::Begin(float p) {
    // A new press stops a list that is still coasting.
    m_Velocity = 0.f;
    touchBeginPos = p;
    touchBeginTime = Now();
    notMovedSinceTouch = true;
    m_IsDragging = true;
    lastDragPos = p;
}

void GuiDragInput::RecordSpeed(float d, float t) {
    // Keeps a zero or tiny frame time from producing an infinite or huge speed.
    if (t < kMinSpeedTime) return;
    if (static_cast<int>(lastValues.size()) >= maxSmooth) lastValues.erase(lastValues.begin());
    lastValues.push_back(d / t);
}

void GuiDragInput::DragMove(float d, float t) {
    SetDelta(d);
    RecordSpeed(d, t);
}

void GuiDragInput::HoldTest(float p) {
    // Once a test finds the finger 50 pixels or more from its start, the flag stays false for this
    // touch, even if the finger comes back.
    notMovedSinceTouch = notMovedSinceTouch && std::fabs(touchBeginPos - p) < maxPopupMoveDistance;
    if (m_IsDragging && Now() > touchBeginTime + minPopupHoldDuration && notMovedSinceTouch) {
        m_IsHolding = true;
        m_HoldingPos = p;
    }
}

void GuiDragInput::DragEnd(float d, float t, float p) {
    const float now = Now();
    timeTouchPhaseEnded = now;
    // Friction counts from the release: the time the finger was down does not brake the fling.
    m_LastUpdateTime = now;
    RecordSpeed(d, t);
    // A release after 0.3 s and 20 pixels is a tap and leaves the velocity at zero; 0.3 s and 80
    // pixels is a fling. Both tests need the begin values, so ResetTouch must come later.
    if (now < touchBeginTime + maxTapDuration && std::fabs(p - touchBeginPos) < maxTapMoveDistance) {
        m_TapEvent = true;
        m_TapEventPos = p;
    } else {
        m_Velocity = Inertia();
    }
    lastValues.clear();
    ResetTouch();
}

void GuiDragInput::ResetTouch() {
    touchBeginPos = 0.f;
    notMovedSinceTouch = false;
    lastDragPos = 0.f;
    touchBeginTime = 0.f;
    m_HoldingPos = 0.f;
    m_IsDragging = false;
    m_IsHolding = false;
}

float GuiDragInput::Inertia() const {
    // Newer speeds weigh more: speed i (0 oldest) counts i / n; ten equal speeds s give 0.45 s.
    const size_t n = lastValues.size();
    if (n == 0) return 0.f;
    float sum = 0.f;
    // The oldest speed has weight 0: speeds 100 and 200 give (0 + 100) / 2 = 50, and a single
    // recorded speed gives no fling at all.
    for (size_t i = 0; i < n; ++i) sum += lastValues[i] * static_cast<float>(i) / static_cast<float>(n);
    return sum / static_cast<float>(n);
}

void GuiDragInput::CoastingStep() {
    const float now = Now();
    const float rise = Mathf::Clamp01((now - timeTouchPhaseEnded) / frictionDuration);
    // Halfway through the rise, 0.6 s after release, friction is 0.05 + 0.2 * 0.5 = 0.15 per step.
    const float friction = minFriction + (maxFriction - minFriction) * rise;
    // The tolerance keeps a step that is whole but for the clock's rounding from slipping a frame.
    const int steps = static_cast<int>(std::floor((now - m_LastUpdateTime) / inertiaFixedUpdate + kStepTolerance));
    for (int i = 0; i < steps; ++i) m_Velocity -= m_Velocity * friction;
    // Moves on by whole steps and not to now, so the rest carries over: after 0.25 s two steps are
    // applied and 0.05 s waits for a later frame.
    if (steps > 0) m_LastUpdateTime += static_cast<float>(steps) * inertiaFixedUpdate;
    SetDelta(m_Velocity * Time::DeltaTime());
}

}  // namespace game
