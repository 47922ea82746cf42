/*
 * Shows one value widget at a time and steps through them when child buttons are pressed. The init
 * event hides them all and picks the starting value, and each show event reveals the current one.
 * SetValue swaps widgets only while the enum is visible, but records the value either way, so the
 * next show event draws it.
 */
#include "game/gui/GUIBase_Enum.h"

#include "game/gui/GUIBase_Widget.h"

namespace game {

namespace {

const auto s_type = ComponentType<GUIBase_Enum>("GUIBase_Enum")
                        .Field("m_EnumWidgets", &GUIBase_Enum::m_EnumWidgets)
                        .Field("m_InitValue", &GUIBase_Enum::m_InitValue);

}  // namespace

void GUIBase_Enum::Start() {
    GUIBase_Widget* widget = GetComponent<GUIBase_Widget>();
    if (widget == nullptr) {
        PlatformLog::Warning("GUIBase_Enum::Start(): no GUIBase_Widget on '" + FullName() + "'; the enum stays inert");
        return;
    }
    m_Widget = widget;
    widget->RegisterCallback(this, E_CT_INIT | E_CT_SHOW);
}

GUIBase_Widget* GUIBase_Enum::ValueWidget(int v) const {
    if (v < 0 || v >= static_cast<int>(m_EnumWidgets.size())) return nullptr;
    return m_EnumWidgets[static_cast<size_t>(v)].Get();
}

bool GUIBase_Enum::Callback(E_CallbackType type) {
    if (type == E_CT_INIT) {
        if (!m_EnumWidgets.empty()) {
            m_InitValue = Mathf::Clamp(m_InitValue, 0, static_cast<int>(m_EnumWidgets.size()) - 1);
            m_CurrentValue = m_InitValue;
            for (const Ref<GUIBase_Widget>& ref : m_EnumWidgets)
                if (GUIBase_Widget* w = ref.Get()) w->ShowImmediate(false, true);
        }
    } else if (type == E_CT_SHOW) {
        SetValue(m_CurrentValue);
    }
    return true;
}

void GUIBase_Enum::SetValue(int v) {
    if (m_EnumWidgets.empty()) return;
    const int last = static_cast<int>(m_EnumWidgets.size()) - 1;
    // Any overshoot lands on the opposite end, not on a remainder: with 3 values, both 3 and 7
    // become 0, and -1 becomes 2.
    if (v > last) v = 0;
    if (v < 0) v = last;
    const GUIBase_Widget* widget = m_Widget.Get();
    if (widget != nullptr && widget->IsVisible()) {
        // Hiding must come before showing: the show event passes the current value again, and the
        // reverse order would leave that widget hidden.
        if (GUIBase_Widget* current = ValueWidget(m_CurrentValue)) current->ShowImmediate(false, true);
        if (GUIBase_Widget* next = ValueWidget(v)) next->ShowImmediate(true, true);
    }
    m_CurrentValue = v;
}

void GUIBase_Enum::ChildButtonPressed(float v) {
    SetValue(v >= 0.f ? m_CurrentValue + 1 : m_CurrentValue - 1);
    // The copy keeps the running function alive if the handler registers another delegate.
    // SetValue called directly does not notify.
    if (const ChangeValueDelegate change = m_ChangeValueDelegate) change(m_CurrentValue);
}

GUIBase_Widget* GUIBase_Enum::Widget() const {
    return m_Widget.Get();
}

}  // namespace game
