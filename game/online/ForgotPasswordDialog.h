#pragma once
// The forgotten-password popup ("ForgotPassword"; pivot "ForgotPasword_Dialog", layout
// "ForgotPasword_Layout"): a user name (the cloud user's when it holds login data) and OK, which
// asks the service to mail a password-reset link when a name is given, and closes the popup.

#include <string>

#include "game/gui/BasePopupScreen.h"

namespace game {

class ForgotPasswordDialog : public BasePopupScreen {
public:
    static constexpr const char* kPivot = "ForgotPasword_Dialog";
    static constexpr const char* kLayout = "ForgotPasword_Layout";

    void OnGUI_Destroy() override {}
    void OnGUI_Hide() override;
    void OnGUI_Init() override;
    void OnGUI_Show() override;
    void OnGUI_Update() override {}
    void SetCaption(const std::string&) override {}
    void SetText(const std::string&) override {}

    void OnUserNameEntered(const std::string& text);
    void OnOk();
    const std::string& userName() const { return m_UserName; }
    GUIBase_Button* NameButton() const { return m_NameButton.Get(); }

private:
    void OnNameButton(GUIBase_Widget* w);

    std::string m_UserName;
    Ref<GUIBase_Button> m_OkButton, m_NameButton;
};

}  // namespace game
