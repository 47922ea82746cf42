/*
 * Keeps the toggle's mark in step with its state. Clicks and code meet in SetIsOn, which drops a
 * set to the same value; Awake and the silent setter refresh the mark without notifying.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/ComponentType.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
const auto s_type = ComponentType<Toggle>("Toggle")
                        .Field("isOn", &Toggle::isOn)
                        .Field("interactable", &Toggle::interactable)
                        .Field("graphic", &Toggle::graphic);
}  // namespace

void Toggle::Awake() { ShowState(); }

void Toggle::ShowState() {
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowState();
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    SetIsOnWithoutNotify(value);
    // Listeners run last, so they already see the new isOn and mark.
    onValueChanged.Invoke(value);
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    if (interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(*this)) SetIsOn(!isOn);
}

}  // namespace engine
