#pragma once
// A scroll bar: a handle that slides along its sliding area (the handle's parent rectangle, else
// the bar's own), showing `value` 0..1 as the handle's place and `size` 0..1 as its share of the
// area. Pressing the area outside the handle jumps the handle's centre there; dragging moves it
// with the pointer. The change listeners hear every change of the value, also one made by code
// (SetValue), never a set to the same value. A scroll view (ScrollRect) bound to it keeps it
// following the content and scrolls when it moves.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// Where value 0 puts the handle: at the left, the right, the bottom or the top.
enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar final : public Component, public IPointerDownHandler, public IDragHandler {
public:
    // ----- Data -----
    Ref<RectTransform> handleRect;
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    float value = 0.f;  // 0..1
    float size = 0.2f;  // 0..1, the handle's share of the sliding area
    bool interactable = true;

    UiEvent<float> onValueChanged;

    void Awake() override;

    float Value() const { return value; }
    // Clamped to 0..1; listeners hear a change.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float Size() const { return size; }
    // Clamped to 0..1.
    void SetSize(float newSize);
    void SetDirection(ScrollbarDirection value);
    // 0 for left-to-right and right-to-left bars, 1 for vertical ones.
    int Axis() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    bool Reversed() const;
    RectTransform* Area();
    // The pointer along the axis as a fraction of the area; false when it cannot be placed.
    bool PointerFraction(const PointerEventData& data, float& out);
    void ShowValue();

    float m_grab = 0.f;  // where on the handle the pointer took it, as a fraction of the area from its centre
};

}  // namespace engine
