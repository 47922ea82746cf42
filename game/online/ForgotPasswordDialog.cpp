/*
 * Lets the player enter a user name and queues a ForgotPassword action for it. Showing the popup
 * fills m_UserName, the keyboard callback replaces it, OnOk sends it and hiding clears it. The
 * button and keyboard callbacks hold a Ref instead of a plain pointer and do nothing when it
 * yields null.
 */
#include "game/online/ForgotPasswordDialog.h"

#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/IScreenOwner.h"
#include "game/online/AccountText.h"
#include "game/online/BaseCloudAction.h"
#include "game/online/CloudActions.h"
#include "game/online/CloudUser.h"
#include "game/online/GameCloudManager.h"

namespace game {
namespace {

const auto s_type = ComponentType<ForgotPasswordDialog>("ForgotPasswordDialog");

}  // namespace

void ForgotPasswordDialog::OnGUI_Init() {
    m_ScreenPivot = GetPivot(kPivot);
    m_ScreenLayout = GetLayout(kPivot, kLayout);
    const Ref<ForgotPasswordDialog> self = this;
    m_OkButton = PrepareButton(m_ScreenLayout.Get(), "OK_Button", nullptr, [self](GUIBase_Widget*) {
        if (ForgotPasswordDialog* popup = self.Get()) popup->OnOk();
    });
    m_NameButton = PrepareButton(m_ScreenLayout.Get(), "Username_Button", nullptr, [self](GUIBase_Widget* w) {
        if (ForgotPasswordDialog* popup = self.Get()) popup->OnNameButton(w);
    });
    SetInitialized(true);
}

void ForgotPasswordDialog::OnGUI_Show() {
    BasePopupScreen::OnGUI_Show();
    const CloudUser* user = CloudUser::instance();
    // Without login data the name starts empty, and OnOk then queues nothing unless the player
    // types one.
    m_UserName = user != nullptr && user->authenticationDataPresent() ? user->userName().value_or("") : "";
    if (GUIBase_Button* name = m_NameButton.Get()) name->SetNewText(m_UserName);
    if (GUIBase_Button* ok = m_OkButton.Get()) {
        ok->SetDisabled(false);
        if (GUIBase_Widget* w = ok->Widget()) w->m_Color = Color::White();
    }
}

void ForgotPasswordDialog::OnGUI_Hide() {
    m_UserName.clear();
    BasePopupScreen::OnGUI_Hide();
}

void ForgotPasswordDialog::OnNameButton(GUIBase_Widget* w) {
    // One keyboard at a time: a press that arrives while input is active is logged and dropped.
    if (isInputActive()) {
        PlatformLog::Warning("Internal error. Interaction has to be disabled if Keyboard is active");
        return;
    }
    GUIBase_Button* button = w != nullptr ? w->Owner().GetComponent<GUIBase_Button>() : nullptr;
    if (button == nullptr) {
        PlatformLog::Error("Internal error !!! ");
        return;
    }
    const Ref<ForgotPasswordDialog> self = this;
    ShowKeyboard(button, E_KeyBoardMode::Default,
                 [self](GUIBase_Button*, const std::string& text, bool) {
                     if (ForgotPasswordDialog* popup = self.Get()) popup->OnUserNameEntered(text);
                 },
                 m_UserName, "Enter username", 0);
}

void ForgotPasswordDialog::OnUserNameEntered(const std::string& text) {
    // The lower-case form is stored, so the button shows the same text that OnOk sends.
    m_UserName = AccountText::Lower(text);
    if (GUIBase_Button* name = m_NameButton.Get()) name->SetNewText(m_UserName);
}

void ForgotPasswordDialog::OnOk() {
    if (!m_UserName.empty())
        GameCloudManager::AddAction(std::make_shared<ForgotPassword>(m_UserName, BaseCloudAction::NoTimeOut));
    // The popup does not wait for the action's outcome; it goes back at once, also when the name
    // was empty and nothing was queued.
    if (IScreenOwner* owner = OwnerMenu()) owner->Back();
}

}  // namespace game
