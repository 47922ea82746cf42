#pragma once
// The popup that follows a login ("Authentication"; pivot "Authentication_Dialog", layout
// "Authentication_Layout"): it starts the cloud user's authentication and shows its progress in
// "Text_Label". Success is reported to the handler at once (the handler of the login and
// registration screens then shows "Main", which replaces the popup); a failure stays on view with
// its text until OK, which is enabled only once the authentication has ended.

#include <string>

#include "game/gui/BasePopupScreen.h"
#include "game/online/CloudUser.h"

namespace game {

class GUIBase_Label;

class AuthenticationDialog : public BasePopupScreen {
public:
    static constexpr const char* kPivot = "Authentication_Dialog";
    static constexpr const char* kLayout = "Authentication_Layout";
    static constexpr int AUTHENTICATION_IN_PROGRESS = 2040011;
    static constexpr int AUTHENTICATION_GET_PPI = 2040012;
    static constexpr int AUTHENTICATION_FAILED = 2040013;
    static constexpr int AUTHENTICATION_OK = 2040014;
    static constexpr Color kOkEnabledColor{1.f, 1.f, 1.f, 1.f};
    static constexpr Color kOkDisabledColor{0.5f, 0.5f, 0.5f, 1.f};

    void OnGUI_Destroy() override {}
    void OnGUI_Hide() override;
    void OnGUI_Init() override;
    void OnGUI_Show() override;
    void OnGUI_Update() override;
    void SetCaption(const std::string&) override {}
    void SetText(const std::string&) override {}

    CloudUser::E_AuthenticationStatus lastAuthStatus = CloudUser::E_AuthenticationStatus::None;
    GUIBase_Button* OkButton() const { return m_OkButton.Get(); }
    GUIBase_Label* TextLabel() const;

private:
    void RefreshOkButton();

    Ref<GUIBase_Button> m_OkButton;
    Ref<GUIBase_Label> m_Text;
};

}  // namespace game
