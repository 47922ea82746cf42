/*
 * Keeps an on/off value and shows whichever of two buttons matches it: entry 0 of m_Buttons for
 * off, entry 1 for on. A child press sets the value, swaps the buttons and tells the delegate,
 * while SetValue does not tell it. Showing the widget brings up the matching button; hiding it
 * takes both down.
 */
#include "game/gui/GUIBase_Switch.h"

#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Widget.h"

namespace game {

namespace {

const auto s_type = ComponentType<GUIBase_Switch>("GUIBase_Switch")
                        .Field("m_Buttons", &GUIBase_Switch::m_Buttons)
                        .Field("m_InitValue", &GUIBase_Switch::m_InitValue);

// The child button value that switches on; any other value switches off.
constexpr float kOnValue = 1.f;

}  // namespace

void GUIBase_Switch::Start() {
    // Set before the widget check, so the value is right even on an inert switch.
    m_Value = m_InitValue;
    GUIBase_Widget* widget = GetComponent<GUIBase_Widget>();
    if (widget == nullptr) {
        PlatformLog::Warning("GUIBase_Switch::Start(): no GUIBase_Widget on '" + FullName() + "'; the switch stays inert");
        return;
    }
    m_Widget = widget;
    widget->RegisterCallback(this, E_CT_SHOW | E_CT_HIDE);
}

GUIBase_Widget* GUIBase_Switch::ButtonWidget(int index) const {
    // A list with fewer than two buttons is allowed; the absent one is skipped by the callers.
    if (index < 0 || index >= static_cast<int>(m_Buttons.size())) return nullptr;
    const GUIBase_Button* button = m_Buttons[static_cast<size_t>(index)].Get();
    return button != nullptr ? button->GetComponent<GUIBase_Widget>() : nullptr;
}

void GUIBase_Switch::ShowMatchingButton() {
    const int on = m_Value ? 1 : 0;
    // The other button is hidden first, so the two are not both shown in between.
    if (GUIBase_Widget* other = ButtonWidget(1 - on)) other->ShowImmediate(false, true);
    if (GUIBase_Widget* shown = ButtonWidget(on)) shown->ShowImmediate(true, true);
}

bool GUIBase_Switch::Callback(E_CallbackType type) {
    if (type == E_CT_SHOW) {
        ShowMatchingButton();
    } else if (type == E_CT_HIDE) {
        for (int i = 0; i < 2; ++i)
            if (GUIBase_Widget* w = ButtonWidget(i)) w->ShowImmediate(false, true);
    }
    return true;
}

void GUIBase_Switch::ChildButtonPressed(float v) {
    m_Value = v == kOnValue;
    ShowMatchingButton();
    // The delegate is called even if the press did not change the value.
    if (const SwitchDelegate change = m_SwitchDelegate) change(m_Value);
}

void GUIBase_Switch::SetValue(bool value) {
    m_Value = value;
    const GUIBase_Widget* widget = m_Widget.Get();
    // While the widget is hidden only the value changes; the show callback picks the button later.
    if (widget != nullptr && widget->IsVisible()) ShowMatchingButton();
}

GUIBase_Widget* GUIBase_Switch::Widget() const {
    return m_Widget.Get();
}

}  // namespace game
