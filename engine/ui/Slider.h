#pragma once
// A value between minValue and maxValue (0 and 1 by default) shown by a fill rectangle, whose
// right edge the value's fraction anchors, and a handle placed at that fraction. A press or a
// drag sets the value from the pointer across the handle's parent rectangle (else the fill's
// parent, else the slider's own). The change listeners hear every change, also one made by code
// (SetValue), never a set to the same value.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider final : public Component, public IPointerDownHandler, public IDragHandler {
public:
    // ----- Data -----
    float minValue = 0.f;
    float maxValue = 1.f;
    float value = 0.f;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    UiEvent<float> onValueChanged;

    void Awake() override;

    float Value() const { return value; }
    // Clamped (and rounded for whole numbers); listeners hear a change.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // The value as a fraction 0..1 of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    float Clean(float v) const;
    void ShowValue();
    void SetFromPointer(const PointerEventData& data);
};

}  // namespace engine
