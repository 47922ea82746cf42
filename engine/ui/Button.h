#pragma once
// A clickable control: listeners added at run time hear each click (a press and release over the
// button with no drag between). A button that is not interactable, or disabled, hears nothing but
// still takes the pointer from what lies below it. Its target graphic (by default the graphic on
// its own object) is tinted for the pressed and the disabled state.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

class Button final : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // ----- Data -----
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    UiEvent<> onClick;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Also false under a group that is not interactable (CanvasGroup).
    bool IsInteractable() const;
    void SetInteractable(bool value);
    bool IsPressed() const { return m_pressed; }
    // What a click does, from code.
    void Press();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

private:
    void ShowState();

    bool m_pressed = false;
};

}  // namespace engine
