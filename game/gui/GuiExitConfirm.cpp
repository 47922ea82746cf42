/*
 * Binds the two buttons of a yes-or-no popup to a result code and fills in its caption and text.
 * OnGUI_Init() finds the widgets, and a press ends in Close() with Ok or Cancel for whoever opened
 * the popup.
 */
#include "game/gui/GuiExitConfirm.h"

#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"

namespace game {

namespace {

const auto s_type = ComponentType<GuiExitConfirm>("GuiExitConfirm");

}  // namespace

void GuiExitConfirm::OnGUI_Init() {
    m_ScreenPivot = GetPivot(kPivotName);
    m_ScreenLayout = GetLayout(kPivotName, kLayoutName);
    PrepareButton(m_ScreenLayout.Get(), "OK_Button", nullptr,
                  [self = Ref<GuiExitConfirm>(this)](GUIBase_Widget* w) {
                      if (GuiExitConfirm* popup = self.Get()) popup->OnOk(w);
                  });
    PrepareButton(m_ScreenLayout.Get(), "Cancel_Button", nullptr,
                  [self = Ref<GuiExitConfirm>(this)](GUIBase_Widget* w) {
                      if (GuiExitConfirm* popup = self.Get()) popup->OnCancel(w);
                  });
    m_CaptionLabel = PrepareLabel(m_ScreenLayout.Get(), "Caption_Label");
    m_StatusLabel = PrepareLabel(m_ScreenLayout.Get(), "Text_Label");
    // Set last, once the buttons and labels are bound.
    SetInitialized(true);
}

void GuiExitConfirm::SetCaption(const std::string& inCaption) {
    // Before OnGUI_Init() the label is null and the caption is dropped, not kept for later.
    // SetText() follows the same rule.
    if (GUIBase_Label* caption = m_CaptionLabel.Get()) caption->SetNewText(inCaption);
}

void GuiExitConfirm::SetText(const std::string& inText) {
    if (GUIBase_Label* text = m_StatusLabel.Get()) text->SetNewText(inText);
}

void GuiExitConfirm::OnOk(GUIBase_Widget* /*widget*/) {
    Close(E_PopupResultCode::Ok);
}

void GuiExitConfirm::OnCancel(GUIBase_Widget* /*widget*/) {
    Close(E_PopupResultCode::Cancel);
}

GUIBase_Label* GuiExitConfirm::CaptionWidget() const {
    return m_CaptionLabel.Get();
}

GUIBase_Label* GuiExitConfirm::TextWidget() const {
    return m_StatusLabel.Get();
}

}  // namespace game
