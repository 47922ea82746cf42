/*
 * Keeps a value within its limits and shows it through the horizontal anchors of a fill and a
 * handle. Pointer input becomes a fraction of the area's width and goes through SetNormalizedValue
 * to SetValue, which cleans it, updates the display and notifies listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
const auto s_type = ComponentType<Slider>("Slider")
                        .Field("minValue", &Slider::minValue)
                        .Field("maxValue", &Slider::maxValue)
                        .Field("value", &Slider::value)
                        .Field("wholeNumbers", &Slider::wholeNumbers)
                        .Field("interactable", &Slider::interactable)
                        .Field("fillRect", &Slider::fillRect)
                        .Field("handleRect", &Slider::handleRect)
                        .Method("SetValue", &Slider::SetValue);
}  // namespace

void Slider::Awake() {
    value = Clean(value);
    ShowValue();
}

float Slider::Clean(float v) const {
    // The limits may be given in either order, while std::clamp needs the lower one first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

// Swapped limits work too: from 10 to 0, value 2.5 gives -7.5 / -10 = 0.75. Equal limits give 0
// instead of dividing by zero.
float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0.f;
    return Mathf::Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float fraction) { SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(fraction)); }

// Redraws even when the value is the same, so it can refresh the display after minValue or
// maxValue was changed directly; SetValue would return early.
void Slider::SetValueWithoutNotify(float newValue) {
    value = Clean(newValue);
    ShowValue();
}

void Slider::SetValue(float newValue) {
    const float cleaned = Clean(newValue);
    // Compared after cleaning, so a drag that stays within one whole number does not notify again.
    if (cleaned == value) return;
    SetValueWithoutNotify(cleaned);
    onValueChanged.Invoke(value);
}

// Only the x anchors change. The handle's two coincide, so its width stays fixed, while the fill
// stretches from 0 to the fraction.
void Slider::ShowValue() {
    const float f = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) fill->SetAnchors({0.f, fill->anchorMin.y}, {f, fill->anchorMax.y});
    if (RectTransform* handle = handleRect.Get()) handle->SetAnchors({f, handle->anchorMin.y}, {f, handle->anchorMax.y});
}

void Slider::SetFromPointer(const PointerEventData& data) {
    if (!interactable || !IsActiveAndEnabled() || !CanvasGroup::AllowsInteraction(*this)) return;
    RectTransform* area = nullptr;
    if (RectTransform* handle = handleRect.Get()) area = handle->ParentRectTransform();
    if (!area)
        if (RectTransform* fill = fillRect.Get()) area = fill->ParentRectTransform();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    Vector2 local;
    if (!Canvas::ScreenPointToLocalPoint(area->GetTransform(), data.position, local)) return;
    const Rect rect = area->GetRect();
    if (rect.width <= 0.f) return;
    SetNormalizedValue((local.x - rect.x) / rect.width);
}

void Slider::OnPointerDown(PointerEventData& data) { SetFromPointer(data); }

void Slider::OnDrag(PointerEventData& data) { SetFromPointer(data); }

}  // namespace engine
