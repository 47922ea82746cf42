/*
 * Turns a value and a size into the handle's anchors, and a pointer position back into a value.
 * ShowValue does the first; PointerFraction, OnPointerDown and OnDrag do the second, working in
 * fractions of the same area, so handle and pointer agree. Reversed directions are mirrored in
 * both. Listeners are called from SetValue alone, which pointer input also goes through.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/data/EnumType.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
const EnumType<ScrollbarDirection> s_direction("ScrollbarDirection",
                                               {{"LeftToRight", ScrollbarDirection::LeftToRight},
                                                {"RightToLeft", ScrollbarDirection::RightToLeft},
                                                {"BottomToTop", ScrollbarDirection::BottomToTop},
                                                {"TopToBottom", ScrollbarDirection::TopToBottom}});
const auto s_type = ComponentType<Scrollbar>("Scrollbar")
                        .Field("handleRect", &Scrollbar::handleRect)
                        .Field("direction", &Scrollbar::direction)
                        .Field("value", &Scrollbar::value)
                        .Field("size", &Scrollbar::size)
                        .Field("interactable", &Scrollbar::interactable)
                        .Method("SetValue", &Scrollbar::SetValue);
}  // namespace

// The fields can be filled in directly, past the setters' clamping. ShowValue is called outright
// because the setters return early when nothing changes.
void Scrollbar::Awake() {
    value = Mathf::Clamp01(value);
    size = Mathf::Clamp01(size);
    ShowValue();
}

int Scrollbar::Axis() const {
    return direction == ScrollbarDirection::BottomToTop || direction == ScrollbarDirection::TopToBottom ? 1
                                                                                                        : 0;
}

bool Scrollbar::Reversed() const {
    return direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
}

void Scrollbar::SetValueWithoutNotify(float newValue) {
    newValue = Mathf::Clamp01(newValue);
    if (newValue == value) return;
    value = newValue;
    ShowValue();
}

// Compares after clamping, so asking for 1.5 while the value is already 1 notifies nobody.
void Scrollbar::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) onValueChanged.Invoke(value);
}

// The value stays as it is, but the handle still moves, because its place depends on the room the
// size leaves.
void Scrollbar::SetSize(float newSize) {
    newSize = Mathf::Clamp01(newSize);
    if (newSize == size) return;
    size = newSize;
    ShowValue();
}

void Scrollbar::SetDirection(ScrollbarDirection newDirection) {
    if (newDirection == direction) return;
    direction = newDirection;
    ShowValue();
}

// Value 0.25 with size 0.2 puts the handle at 0.2..0.4 of the area, or mirrored at 0.6..0.8 when
// reversed.
void Scrollbar::ShowValue() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    // The handle's anchors span its share of the area, at the value's place in what is left.
    float lo = value * (1.f - size);
    if (Reversed()) lo = 1.f - size - lo;
    const float hi = lo + size;
    Vector2 min = handle->anchorMin, max = handle->anchorMax;
    const int axis = Axis();
    min[axis] = lo, max[axis] = hi;
    // Across the bar the handle is stretched over the full area.
    min[1 - axis] = 0.f, max[1 - axis] = 1.f;
    if (min != handle->anchorMin || max != handle->anchorMax) handle->SetAnchors(min, max);
}

// The handle's parent comes first because the handle's anchors are fractions of that rectangle.
RectTransform* Scrollbar::Area() {
    if (RectTransform* handle = handleRect.Get())
        if (RectTransform* parent = handle->ParentRectTransform()) return parent;
    return GetComponent<RectTransform>();
}

// The fraction is not clamped: a pointer beyond the area gives less than 0 or more than 1. On
// false, out is left untouched.
bool Scrollbar::PointerFraction(const PointerEventData& data, float& out) {
    if (!interactable || !IsActiveAndEnabled() || !CanvasGroup::AllowsInteraction(*this)) return false;
    RectTransform* area = Area();
    if (!area) return false;
    Vector2 local;
    if (!Canvas::ScreenPointToLocalPoint(area->GetTransform(), data.position, local)) return false;
    const Rect rect = area->GetRect();
    const int axis = Axis();
    const float length = axis == 0 ? rect.width : rect.height;
    if (length <= 0.f) return false;
    const float from = axis == 0 ? rect.x : rect.y;
    out = (local[axis] - from) / length;
    return true;
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    float f = 0.f;
    if (!PointerFraction(data, f)) return;
    // The same span ShowValue gives the handle, so the test below matches what is displayed.
    float lo = value * (1.f - size);
    if (Reversed()) lo = 1.f - size - lo;
    const float centre = lo + size * 0.5f;
    if (f >= lo && f <= lo + size) {
        m_grab = f - centre;  // on the handle: it keeps its place under the pointer
        return;
    }
    m_grab = 0.f;
    // With no grab offset the drag code centres the handle on the pointer.
    OnDrag(data);
}

// With size 0.2 and a grab of 0.05, a pointer at 0.65 puts the handle's start at 0.5, and 0.5 /
// 0.8 gives value 0.625. SetValue clamps what lies past the ends.
void Scrollbar::OnDrag(PointerEventData& data) {
    float f = 0.f;
    if (!PointerFraction(data, f)) return;
    const float free = 1.f - size;
    // A handle that fills the area has no room to move, and dividing by it would fail.
    if (free <= 0.f) return;
    float lo = f - m_grab - size * 0.5f;
    // Mirroring is its own inverse, so the formula that placed the handle also recovers the
    // unmirrored start.
    if (Reversed()) lo = 1.f - size - lo;
    SetValue(lo / free);
}

}  // namespace engine
