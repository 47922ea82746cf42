/*
 * Fills a message box with a caption and a text and closes it with the Ok result when its button
 * is released. OnGUI_Init has to run first, since the setters write through the label references
 * it looks up.
 */
#include "game/gui/GuiOkDialog.h"

#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"

namespace game {

namespace {

const auto s_type = ComponentType<GuiOkDialog>("GuiOkDialog");

}  // namespace

void GuiOkDialog::OnGUI_Init() {
    m_ScreenPivot = GetPivot(kPivotName);
    m_ScreenLayout = GetLayout(kPivotName, kLayoutName);
    // The callback keeps a Ref and tests it on each call, so it does nothing once the Ref yields
    // no dialog.
    PrepareButton(m_ScreenLayout.Get(), "OK_Button", nullptr,
                  [self = Ref<GuiOkDialog>(this)](GUIBase_Widget* w) {
                      if (GuiOkDialog* popup = self.Get()) popup->OnOk(w);
                  });
    m_CaptionLabel = PrepareLabel(m_ScreenLayout.Get(), "Caption_Label");
    m_StatusLabel = PrepareLabel(m_ScreenLayout.Get(), "Text_Label");
    SetInitialized(true);
}

// Without a caption label the text is dropped, not kept for later.
void GuiOkDialog::SetCaption(const std::string& inCaption) {
    if (GUIBase_Label* caption = m_CaptionLabel.Get()) caption->SetNewText(inCaption);
}

void GuiOkDialog::SetText(const std::string& inText) {
    if (GUIBase_Label* text = m_StatusLabel.Get()) text->SetNewText(inText);
}

void GuiOkDialog::OnOk(GUIBase_Widget* /*widget*/) {
    Close(E_PopupResultCode::Ok);
}

GUIBase_Label* GuiOkDialog::CaptionWidget() const {
    return m_CaptionLabel.Get();
}

GUIBase_Label* GuiOkDialog::TextWidget() const {
    return m_StatusLabel.Get();
}

}  // namespace game
