/*
 * Turns pointer events into a pressed state, a tint and a click. The methods that change m_pressed
 * call ShowState afterwards, and both a pointer click and a call from code go through Press, where
 * IsInteractable decides whether onClick fires.
 */
#include "engine/ui/Button.h"

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
const auto s_type = ComponentType<Button>("Button")
                        .Field("interactable", &Button::interactable)
                        .Field("targetGraphic", &Button::targetGraphic)
                        .Field("normalColor", &Button::normalColor)
                        .Field("pressedColor", &Button::pressedColor)
                        .Field("disabledColor", &Button::disabledColor)
                        .Method("Press", &Button::Press);
}  // namespace

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnEnable() { ShowState(); }

void Button::OnDisable() {
    m_pressed = false;
    ShowState();
}

// Writing the public field directly leaves the tint as it was; this also drops a press in
// progress.
void Button::SetInteractable(bool value) {
    interactable = value;
    if (!value) m_pressed = false;
    ShowState();
}

// The tint follows the button's own flags only: a CanvasGroup that blocks it stops clicks without
// showing disabledColor.
void Button::ShowState() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    if (!interactable || !Enabled()) {
        graphic->SetTint(disabledColor);
    } else {
        graphic->SetTint(m_pressed ? pressedColor : normalColor);
    }
}

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(*this);
}

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    m_pressed = true;
    ShowState();
}

void Button::OnPointerUp(PointerEventData& /*data*/) {
    m_pressed = false;
    ShowState();
}

void Button::OnPointerClick(PointerEventData& /*data*/) { Press(); }

}  // namespace engine
