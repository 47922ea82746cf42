/*
 * Moves the content's Transform in answer to drags, gliding, the spring at the edges, scroll bars
 * and code, then reports where it ended up. OnBeginDrag records a starting point, OnDrag places
 * the content relative to it, and LateUpdate measures the speed during the drag and glides or
 * springs back afterwards. Offset gives both of them the distance back to the limits. The paths
 * that move the content end in NotifyIfMoved, which binds the scroll bars, updates them without
 * notifying, so that they do not call back in a loop, and compares the position with the last one
 * reported.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumType.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

namespace {
const EnumType<ScrollMovementType> s_movement("ScrollMovementType", {{"Unrestricted", ScrollMovementType::Unrestricted},
                                                                     {"Elastic", ScrollMovementType::Elastic},
                                                                     {"Clamped", ScrollMovementType::Clamped}});
const auto s_type = ComponentType<ScrollRect>("ScrollRect")
                        .Field("content", &ScrollRect::content)
                        .Field("viewport", &ScrollRect::viewport)
                        .Field("horizontal", &ScrollRect::horizontal)
                        .Field("vertical", &ScrollRect::vertical)
                        .Field("movementType", &ScrollRect::movementType)
                        .Field("elasticity", &ScrollRect::elasticity)
                        .Field("inertia", &ScrollRect::inertia)
                        .Field("decelerationRate", &ScrollRect::decelerationRate)
                        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
                        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
                        .Method("StopMovement", &ScrollRect::StopMovement);

constexpr float kVelocityFollow = 10.f;  // per second: how fast the measured drag speed follows the finger
}  // namespace

// Null when no viewport is set and the object has no RectTransform of its own, so callers check
// the result.
RectTransform* ScrollRect::ViewRect() {
    if (RectTransform* view = viewport.Get()) return view;
    return GetComponent<RectTransform>();
}

// Dereferences content unchecked: callers make sure it is set first.
Vector2 ScrollRect::ContentPosition() const {
    const Vector3& p = content->GetTransform().LocalPosition();
    return {p.x, p.y};
}

// An axis that is not enabled keeps its present coordinate, and an unchanged position is not
// written to the Transform at all.
void ScrollRect::SetContentPosition(Vector2 position) {
    Transform& t = content->GetTransform();
    const Vector3& p = t.LocalPosition();
    const Vector3 next{horizontal ? position.x : p.x, vertical ? position.y : p.y, p.z};
    if (next != p) t.SetLocalPosition(next);
}

// Takes a proposed position, so a move can be corrected before it is applied. With a view of
// 0..100 and content of 0..300 on x, position 20 leaves a gap at the left and gives -20; position
// -250 puts the right edge at 50 and gives +50. An axis that is not enabled gives 0.
Vector2 ScrollRect::Offset(Vector2 position) {
    RectTransform* view = ViewRect();
    RectTransform* moved = content.Get();
    if (!view || !moved) return {0.f, 0.f};
    // The content's rectangle in the viewport's space (both axis-aligned, the content a child of
    // the viewport or placed in its space).
    const Rect v = view->GetRect();
    const Rect c = moved->GetRect();
    Vector2 offset{0.f, 0.f};
    // `fromMax`: the axis starts at its larger end (a vertical list starts at its top, y up).
    auto axis = [](float cMin, float cMax, float vMin, float vMax, bool fromMax) {
        // Smaller than the view: at its start.
        if (cMax - cMin < vMax - vMin) return fromMax ? vMax - cMax : vMin - cMin;
        if (cMin > vMin) return vMin - cMin;
        if (cMax < vMax) return vMax - cMax;
        return 0.f;
    };
    if (horizontal) offset.x = axis(position.x + c.XMin(), position.x + c.XMax(), v.XMin(), v.XMax(), false);
    if (vertical) offset.y = axis(position.y + c.YMin(), position.y + c.YMax(), v.YMin(), v.YMax(), true);
    return offset;
}

Vector2 ScrollRect::NormalizedPosition() {
    Vector2 out{0.f, 1.f};
    RectTransform* view = ViewRect();
    RectTransform* moved = content.Get();
    if (!view || !moved) return out;
    const Rect v = view->GetRect();
    const Rect c = moved->GetRect();
    const Vector2 at = ContentPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float range = (axis == 0 ? c.width - v.width : c.height - v.height);
        // Nothing to scroll on this axis: the start value stays, and the division by zero is
        // avoided.
        if (range <= 0.f) continue;
        const float cMin = at[axis] + (axis == 0 ? c.XMin() : c.YMin());
        out[axis] = ((axis == 0 ? v.XMin() : v.YMin()) - cMin) / range;
    }
    return out;
}

// The inverse of NormalizedPosition: with a view starting at 0 and a range of 200, value 0.25 puts
// the content's lower edge at -50. It writes the Transform directly instead of through
// SetContentPosition, so it also works along an axis that is disabled for dragging.
void ScrollRect::MoveToNormalized(int axis, float value) {
    RectTransform* view = ViewRect();
    RectTransform* moved = content.Get();
    if (!view || !moved) return;
    const Rect v = view->GetRect();
    const Rect c = moved->GetRect();
    const float range = axis == 0 ? c.width - v.width : c.height - v.height;
    if (range <= 0.f) return;
    const float cMin = (axis == 0 ? v.XMin() : v.YMin()) - Mathf::Clamp01(value) * range;
    Transform& t = moved->GetTransform();
    Vector3 p = t.LocalPosition();
    (axis == 0 ? p.x : p.y) = cMin - (axis == 0 ? c.XMin() : c.YMin());
    if (p != t.LocalPosition()) t.SetLocalPosition(p);
    // Otherwise a glide still under way would carry the content off the place just set.
    m_velocity[axis] = 0.f;
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    MoveToNormalized(axis, value);
    NotifyIfMoved();
}

// Both axes move before the notification, so listeners hear one change with the final position.
void ScrollRect::SetNormalizedPosition(Vector2 position) {
    MoveToNormalized(0, position.x);
    MoveToNormalized(1, position.y);
    NotifyIfMoved();
}

void ScrollRect::BindScrollbars() {
    Scrollbar* wanted[2] = {horizontalScrollbar.Get(), verticalScrollbar.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        // Runs on every notification, so a bar already listened to must be skipped or it would
        // gain a second listener. A token id of 0 counts as not yet listening.
        if (m_bound[axis].Get() == wanted[axis] && (wanted[axis] == nullptr || m_boundToken[axis].id != 0)) continue;
        if (Scrollbar* old = m_bound[axis].Get()) old->onValueChanged.RemoveListener(m_boundToken[axis]);
        m_bound[axis] = wanted[axis];
        m_boundToken[axis] = {};
        if (!wanted[axis]) continue;
        // The bar may outlive the scroll view: the listener holds a handle, not the pointer.
        m_boundToken[axis] =
            wanted[axis]->onValueChanged.AddListener([self = Ref<ScrollRect>(this), axis](float value) {
                if (ScrollRect* scroll = self.Get()) scroll->SetNormalizedAxis(axis, value);
            });
        m_lastNormalized = {-1.f, -1.f};  // show the position on the new bar
    }
}

void ScrollRect::UnbindScrollbars() {
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrollbar* old = m_bound[axis].Get()) old->onValueChanged.RemoveListener(m_boundToken[axis]);
        m_bound[axis] = nullptr;
        m_boundToken[axis] = {};
    }
}

void ScrollRect::NotifyIfMoved() {
    BindScrollbars();
    const Vector2 now = NormalizedPosition();
    RectTransform* view = ViewRect();
    RectTransform* moved = content.Get();
    if (view && moved) {
        const Rect v = view->GetRect(), c = moved->GetRect();
        Scrollbar* bars[2] = {m_bound[0].Get(), m_bound[1].Get()};
        for (int axis = 0; axis < 2; ++axis) {
            if (!bars[axis]) continue;
            const float contentSize = axis == 0 ? c.width : c.height, viewSize = axis == 0 ? v.width : v.height;
            // A view of 100 over content of 300 gives a handle of a third; content smaller than
            // the view fills the bar, and empty content does too, without dividing by zero.
            bars[axis]->SetSize(contentSize > 0.f ? Mathf::Clamp01(viewSize / contentSize) : 1.f);
            // Must not notify: the bar's listener is SetNormalizedAxis, which leads back here. The
            // bar clamps a position past the edge to 0..1.
            bars[axis]->SetValueWithoutNotify(now[axis]);
        }
    }
    if (now == m_lastNormalized) return;
    const bool first = m_lastNormalized.x < 0.f;
    m_lastNormalized = now;
    if (!first) onValueChanged.Invoke(now);
}

// The start is taken at pressPosition, not the current position, so travel before the drag began
// still counts. If the point cannot be mapped, m_dragging is not set here and OnDrag does not
// start moving the content.
void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* view = ViewRect();
    if (!content || !view) return;
    if (!Canvas::ScreenPointToLocalPoint(view->GetTransform(), data.pressPosition, m_pointerStart)) return;
    m_contentStart = ContentPosition();
    m_velocity = {0.f, 0.f};
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* view = ViewRect();
    if (!m_dragging || !content || !view) return;
    Vector2 local;
    if (!Canvas::ScreenPointToLocalPoint(view->GetTransform(), data.position, local)) return;
    // Worked out from the start of the drag, not added up per event, so corrections at the edge do
    // not accumulate and the content meets the finger again when it comes back.
    Vector2 position = m_contentStart + (local - m_pointerStart);
    const Vector2 offset = Offset(position);
    if (movementType == ScrollMovementType::Clamped) {
        position = position + offset;
    } else if (movementType == ScrollMovementType::Elastic) {
        // Past the edge the content follows the finger less and less.
        const Rect v = view->GetRect();
        // Turns the distance past the edge into a shorter one that approaches, but does not reach,
        // the view's size: 100 past in a view of 100 shows as about 35.5.
        auto rubber = [](float over, float size) {
            return size > 0.f ? (1.f - 1.f / (std::fabs(over) * 0.55f / size + 1.f)) * size * (over < 0.f ? -1.f : 1.f) : 0.f;
        };
        // Adding the offset alone would land on the edge; taking away the damped offset leaves the
        // content that much past it.
        position.x += offset.x - rubber(offset.x, v.width);
        position.y += offset.y - rubber(offset.y, v.height);
    }
    SetContentPosition(position);
    NotifyIfMoved();
}

// The velocity is kept, for LateUpdate to glide on with.
void ScrollRect::OnEndDrag(PointerEventData& /*data*/) { m_dragging = false; }

// Needed besides OnDisable, since setting the position on a disabled view binds the bars again
// through NotifyIfMoved.
void ScrollRect::OnDestroy() { UnbindScrollbars(); }

void ScrollRect::OnDisable() {
    UnbindScrollbars();
    m_dragging = false;
    // The next drag then does not measure a speed against a position from before the view was
    // disabled.
    m_hasPrevious = false;
    StopMovement();
}

// Runs each frame even at rest, so content moved or resized by other code also reaches the bars
// and listeners.
void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = Time::UnscaledDeltaTime();
    Vector2 position = ContentPosition();
    if (dt > 0.f) {
        if (m_dragging) {
            if (m_hasPrevious && inertia) {
                const Vector2 measured = (position - m_previous) / dt;
                // Blends the new speed in to smooth out jitter: a frame of 0.02 s takes over a
                // fifth of the difference. The cap at 1 keeps a long frame from overshooting. A
                // finger held still lets the speed fade before release.
                const float follow = std::fmin(1.f, dt * kVelocityFollow);
                m_velocity = m_velocity + (measured - m_velocity) * follow;
            }
        } else {
            const Vector2 offset = Offset(position);
            if (movementType == ScrollMovementType::Elastic && (offset.x != 0.f || offset.y != 0.f)) {
                // Exponential, so the spring does not depend on the frame rate: with elasticity
                // 0.1 and a frame of 0.02 s about 18% of the way back is covered. The lower bound
                // avoids dividing by zero.
                const float keep = std::exp(-dt / std::fmax(elasticity, 0.001f));
                position = position + offset * (1.f - keep);
                m_velocity = {0.f, 0.f};
                // Adds the rest of the way when under half a unit remains on both axes, as the
                // exponential alone would only creep towards the edge.
                if (std::fabs(offset.x) < 0.5f && std::fabs(offset.y) < 0.5f) position = position + offset * keep;
            } else if (inertia && (m_velocity.x != 0.f || m_velocity.y != 0.f)) {
                // The power makes the slowing independent of the frame rate: at 0.135, half a
                // second keeps about 37% of the speed however many frames it spans.
                m_velocity = m_velocity * std::pow(decelerationRate, dt);
                if (m_velocity.Magnitude() < kStopSpeed) m_velocity = {0.f, 0.f};
                position = position + m_velocity * dt;
                if (movementType == ScrollMovementType::Clamped) {
                    const Vector2 back = Offset(position);
                    // Only the axis that hit its limit stops; the other glides on.
                    if (back.x != 0.f) m_velocity.x = 0.f;
                    if (back.y != 0.f) m_velocity.y = 0.f;
                    position = position + back;
                }
            } else if (!inertia) {
                m_velocity = {0.f, 0.f};
            }
            SetContentPosition(position);
        }
    }
    // Read back after this frame's move, so the next frame's measured speed covers just what
    // happened in between.
    m_previous = ContentPosition();
    m_hasPrevious = true;
    NotifyIfMoved();
}

}  // namespace engine
