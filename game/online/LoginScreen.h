#pragma once
// The account menu's login screen ("Login"; pivot "Login_Screen", layout "Login_Layout"): the user
// name and password (held only as its hash and its length), the remember-me and automatic-login
// switches, the login button (enabled only with a name and a password), and the buttons to the
// registration screen and the forgotten-password popup. Each show reloads what the cloud user
// holds; a login stores changed data through CloudUser::SetLoginData only when something changed,
// then authenticates and shows the authentication popup, whose success shows "Main".

#include <string>

#include "game/gui/BaseMenuScreen.h"

namespace game {

class GUIBase_Layout;
class GUIBase_Pivot;

class LoginScreen : public BaseMenuScreen {
public:
    static constexpr const char* kPivot = "Login_Screen";
    static constexpr const char* kLayout = "Login_Layout";
    static constexpr const char* s_DefaultUserNameText = "USER NAME";
    static constexpr const char* s_DefaultPasswordText = "PASSWORD";

    void OnGUI_Disable() override;
    void OnGUI_Enable() override;
    void OnGUI_Hide() override;
    void OnGUI_Init() override;
    void OnGUI_Show() override;
    void OnGUI_Update() override {}

    // What the keyboards and switches hand over (public for the tests; the buttons call them).
    void OnUserNameEntered(const std::string& text);
    void OnPasswordEntered(const std::string& text);
    void OnRememberMe(bool on) { m_RememberMe = on; }
    void OnAutoLogin(bool on) { m_AutoLogin = on; }
    void OnLoginButton();
    void OnCreateButton();
    void OnForgotButton();

    bool IsUserNameValid() const;
    bool IsPasswordValid() const;
    bool LoginDataChanged() const;
    const std::string& userName() const { return m_UserName; }
    bool rememberMe() const { return m_RememberMe; }
    bool autoLogin() const { return m_AutoLogin; }
    GUIBase_Button* Button(const std::string& name) const;
    GUIBase_Switch* Switch(const std::string& name) const;

private:
    void OnUserNameButton(GUIBase_Widget* w);
    void OnPasswordButton(GUIBase_Widget* w);
    // False (logged) while a keyboard is open or when the widget carries no button.
    bool CanOpenKeyboard(GUIBase_Widget* w) const;
    void ShowValues();
    void RefreshLoginButton();

    std::string m_UserName, m_PasswordHash;
    int m_PasswordLength = 0;
    bool m_RememberMe = true, m_AutoLogin = false;
    std::string m_LoadedNickName, m_LoadedUserName, m_LoadedPassword;
    int m_LoadedPasswordLength = 0;
    bool m_LoadedRememberMe = true, m_LoadedAutoLogin = false;

    Ref<GUIBase_Pivot> m_Pivot;
    Ref<GUIBase_Layout> m_Layout;
    Ref<GUIBase_Button> m_UserNameButton, m_PasswordButton, m_LoginButton, m_CreateButton, m_ForgotButton;
    Ref<GUIBase_Switch> m_RememberSwitch, m_AutoLoginSwitch;
};

// The stars a password button shows: one per character typed.
std::string PasswordStars(int length);

}  // namespace game
