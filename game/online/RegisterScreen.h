#pragma once
// The account menu's registration screen ("CreateNewUser"; pivot "Register_Screen", layout
// "Register_Layout"): user name, password twice (held as hashes and lengths), e-mail, the news and
// licence switches, a hint line and the create-account button. Every entry checks the form; a
// failing check puts its hint in "Hint_Label" and draws its header red (with several, the last
// check's hint shows: e-mail, passwords, then the user name). A well-formed name is checked with
// the service; the button is enabled only for a free name, a valid form and the licence accepted,
// and disabled while the creation it started is pending, so one press makes one account. A
// created account is logged in through the authentication popup, with no login data left on the
// device.

#include <memory>
#include <string>

#include "game/gui/BaseMenuScreen.h"

namespace game {

class CreateNewQVAccount;
class GUIBase_Label;
class GUIBase_Layout;
class GUIBase_Pivot;
class UserNameAlreadyExist;

class RegisterScreen : public BaseMenuScreen {
public:
    static constexpr const char* kPivot = "Register_Screen";
    static constexpr const char* kLayout = "Register_Layout";
    static constexpr int TEXT_ID_USERNAME_HEADER = 2040503;
    static constexpr int TEXT_ID_PASSWORD_HEADER = 2040504;
    static constexpr int ERROR_CANT_CONTACT_SERVER = 2040517;
    static constexpr int ERROR_USERNAME_EXIST = 2040518;
    static constexpr int ERROR_USERNAME_TOO_SHORT = 2040519;
    static constexpr int ERROR_PASSWORD_NOT_MATCH = 2040520;
    static constexpr int ERROR_EMAIL_NOT_VALID = 2040521;
    static constexpr int ERROR_PASSWORD_TOO_SHORT = 2040522;
    static constexpr int ERROR_USERNAME_INVALID_FORMAT = 2040523;
    static constexpr Color ErrorColor{1.f, 0.f, 0.f, 1.f};

    enum class E_Input { UserName, Password, PasswordConfirm, Email };

    void OnGUI_Hide() override;
    void OnGUI_Init() override;
    void OnGUI_Show() override;
    void OnGUI_Update() override;

    // A closed keyboard's text for one input (public for the tests; the buttons call it).
    void OnInput(E_Input input, const std::string& text);
    void OnWantNews(bool on) { m_IWantNews = on; }
    void OnAgree(bool on);
    void OnCreateButton();

    bool IsAccountDataValid() const;
    bool creationPending() const { return static_cast<bool>(m_CloudActionCreateUser); }
    bool nameCheckPending() const { return static_cast<bool>(m_CloudActionUserName); }
    const std::string& userName() const { return m_UserName; }
    // The hint shown now ("" for none).
    std::string Hint() const;
    Color HeaderColor(const std::string& header) const;
    GUIBase_Button* CreateButton() const { return m_CreateButton.Get(); }
    GUIBase_Button* InputButton(E_Input input) const;
    GUIBase_Switch* Switch(const std::string& name) const;
    Color DefaultColor = Color::White();

private:
    void OnInputButton(E_Input input, GUIBase_Widget* w);
    void CheckAccountData();
    void Fail(int hint, std::initializer_list<GUIBase_Label*> headers);
    void SetHeader(GUIBase_Label* header, const Color& color);
    void SetHint(int id);
    void StartNameCheck();
    void RefreshCreateButton();
    void PollNameCheck();
    void PollCreation();
    void ShowAuthentication();

    std::string m_NickName, m_UserName, m_PasswordHash, m_ConfirmPasswordHash, m_Email;
    int m_PasswordLength = 0, m_ConfirmPasswordLength = 0;
    bool m_IWantNews = true, m_IAgreeWithLicence = false;
    bool m_UserNameHasValidFormat = false;
    std::string m_FreeUserName;
    bool m_IsUserNameFree = false;
    bool m_AccountDataError = false;
    int m_HintId = 0;
    std::shared_ptr<UserNameAlreadyExist> m_CloudActionUserName;
    std::shared_ptr<CreateNewQVAccount> m_CloudActionCreateUser;

    Ref<GUIBase_Pivot> m_Pivot;
    Ref<GUIBase_Layout> m_Layout;
    Ref<GUIBase_Button> m_UserNameButton, m_PasswordButton, m_ConfirmButton, m_EmailButton, m_CreateButton;
    Ref<GUIBase_Switch> m_NewsSwitch, m_AgreeSwitch;
    Ref<GUIBase_Label> m_Hint, m_UserNameHeader, m_PasswordHeader, m_ConfirmHeader, m_EmailHeader;
};

}  // namespace game
