#pragma once
// An on/off control: a click flips it; its graphic (the check mark) is shown while on. The change
// listeners hear every change, also one made by code (SetIsOn), never a set to the same value.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

class Toggle final : public Component, public IPointerClickHandler {
public:
    // ----- Data -----
    bool isOn = true;
    bool interactable = true;
    Ref<Graphic> graphic;

    UiEvent<bool> onValueChanged;

    void Awake() override;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& data) override;

private:
    void ShowState();
};

}  // namespace engine
