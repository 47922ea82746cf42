#pragma once
// An on/off switch of the own GUI made of two child buttons: index 0 is shown while off, 1 while on.
// A child button's press sets the value: on exactly when the button's value is 1.

#include <functional>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/gui/GUIBase_Callback.h"

namespace game {

class GUIBase_Button;
class GUIBase_Widget;

class GUIBase_Switch : public GUIBase_Callback {
public:
    using SwitchDelegate = std::function<void(bool value)>;

    // ----- Set in the scene -----
    std::vector<Ref<GUIBase_Button>> m_Buttons;  // 2: off, on
    bool m_InitValue = false;

    void Start() override;
    bool Callback(E_CallbackType type) override;
    void ChildButtonPressed(float v) override;
    void ChildButtonReleased() override {}

    // Stores the value; shows the matching button only while the switch is visible; no delegate.
    void SetValue(bool value);
    bool GetValue() const { return m_Value; }
    void RegisterDelegate(SwitchDelegate d) { m_SwitchDelegate = std::move(d); }
    GUIBase_Widget* Widget() const;

private:
    GUIBase_Widget* ButtonWidget(int index) const;
    void ShowMatchingButton();

    SwitchDelegate m_SwitchDelegate;
    bool m_Value = false;
    Ref<GUIBase_Widget> m_Widget;
};

}  // namespace game
