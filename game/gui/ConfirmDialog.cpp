/*
 * Binds the widgets of an OK/Cancel popup and turns its two buttons into results. The caption and
 * text setters do nothing until OnGUI_Init has bound their widgets, so the host has to initialise
 * the popup first. Both buttons end in Close, which leaves the popup before the handler receives
 * Ok or Cancel.
 */
#include "game/gui/ConfirmDialog.h"

#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_TextArea.h"

namespace game {

namespace {

const auto s_type = ComponentType<ConfirmDialog>("ConfirmDialog");

}  // namespace

void ConfirmDialog::OnGUI_Init() {
    m_ScreenPivot = GetPivot(kPivotName);
    m_ScreenLayout = GetLayout(kPivotName, kLayoutName);
    // Neither button has a touch delegate: both act on release, and reach the popup through a
    // handle, so a release after it is gone does nothing.
    PrepareButton(m_ScreenLayout.Get(), "OK_Button", nullptr,
                  [self = Ref<ConfirmDialog>(this)](GUIBase_Widget* w) {
                      if (ConfirmDialog* popup = self.Get()) popup->OnOk(w);
                  });
    PrepareButton(m_ScreenLayout.Get(), "Cancel_Button", nullptr,
                  [self = Ref<ConfirmDialog>(this)](GUIBase_Widget* w) {
                      if (ConfirmDialog* popup = self.Get()) popup->OnCancel(w);
                  });
    m_Caption = PrepareLabel(m_ScreenLayout.Get(), "Caption_Label");
    m_Message = PrepareTextArea(m_ScreenLayout.Get(), "Text_Label");
    // Comes last, so a look-up that throws above leaves the popup uninitialised.
    SetInitialized(true);
}

void ConfirmDialog::SetCaption(const std::string& inCaption) {
    if (GUIBase_Label* caption = m_Caption.Get()) caption->SetNewText(inCaption);
}

void ConfirmDialog::SetText(const std::string& inText) {
    if (GUIBase_TextArea* text = m_Message.Get()) text->SetNewText(inText);
}

void ConfirmDialog::OnOk(GUIBase_Widget* /*widget*/) {
    Close(E_PopupResultCode::Ok);
}

void ConfirmDialog::OnCancel(GUIBase_Widget* /*widget*/) {
    Close(E_PopupResultCode::Cancel);
}

GUIBase_Label* ConfirmDialog::CaptionWidget() const {
    return m_Caption.Get();
}

GUIBase_TextArea* ConfirmDialog::TextWidget() const {
    return m_Message.Get();
}

}  // namespace game
