/*
 * Runs a message box with a single way out: OK closes it with Ok. OnGUI_Init looks up the layout
 * and the two labels once, and the show, hide and setter methods work on those stored references.
 * SetCaption and SetText drop their string while the label is null, so they have an effect only
 * after OnGUI_Init has found the labels.
 */
#include "game/gui/GuiShopMessageBox.h"

#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/QVGuiManager.h"

namespace game {
namespace {

const auto s_type = ComponentType<GuiShopMessageBox>("GuiShopMessageBox");

}  // namespace

void GuiShopMessageBox::OnGUI_Init() {
    m_ScreenPivot = GetPivot(kPivotName);
    m_ScreenLayout = GetLayout(kPivotName, kLayoutName);
    // The callback keeps a Ref and tests it at each touch, instead of holding a bare pointer to
    // the box.
    PrepareButton(m_ScreenLayout.Get(), "OK_Button", nullptr,
                  [self = Ref<GuiShopMessageBox>(this)](GUIBase_Widget*) {
                      if (GuiShopMessageBox* box = self.Get()) box->OnButtonOK();
                  });
    m_StatusLabel = PrepareLabel(m_ScreenLayout.Get(), "Text_Label");
    m_CaptionLabel = PrepareLabel(m_ScreenLayout.Get(), "Caption_Label");
    // Comes last, so that the box counts as initialised only once its button and labels are in
    // place.
    SetInitialized(true);
}

void GuiShopMessageBox::OnGUI_Show() {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowLayout(m_ScreenLayout.Get(), true);
}

void GuiShopMessageBox::OnGUI_Hide() {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowLayout(m_ScreenLayout.Get(), false);
}

void GuiShopMessageBox::SetCaption(const std::string& inCaption) {
    if (GUIBase_Label* caption = m_CaptionLabel.Get()) caption->SetNewText(inCaption);
}

void GuiShopMessageBox::SetText(const std::string& inText) {
    if (GUIBase_Label* text = m_StatusLabel.Get()) text->SetNewText(inText);
}

void GuiShopMessageBox::OnButtonOK() {
    Close(E_PopupResultCode::Ok);
}

GUIBase_Label* GuiShopMessageBox::CaptionLabel() const {
    return m_CaptionLabel.Get();
}

GUIBase_Label* GuiShopMessageBox::StatusLabel() const {
    return m_StatusLabel.Get();
}

}  // namespace game
