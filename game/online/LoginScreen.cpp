/*
 * Drives the login form from two sets of values: those loaded at the last show, and the working
 * ones that the keyboards and switches edit. Showing the screen fills both from CloudUser, or from
 * captions when it supplies nothing, and pushes the working set to the widgets. A new name or
 * password updates the working set, redraws its button and re-evaluates whether login is allowed.
 * Pressing login compares the two sets to decide on saving, starts authentication and leaves the
 * outcome to a popup. OnGUI_Init has to run first, since it fills the widget references used
 * elsewhere.
 */
#include "game/online/LoginScreen.h"

#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/IScreenOwner.h"
#include "game/gui/QVGuiManager.h"
#include "game/online/AccountText.h"
#include "game/online/CloudServices.h"
#include "game/online/CloudUser.h"

namespace game {
namespace {

const auto s_type = ComponentType<LoginScreen>("LoginScreen");

}  // namespace

// Zero and negative lengths give an empty string. Without the clamp, -1 would become a huge size_t
// and the string constructor would throw.
std::string PasswordStars(int length) {
    return std::string(static_cast<size_t>(length > 0 ? length : 0), '*');
}

void LoginScreen::OnGUI_Init() {
    m_Pivot = GetPivot(kPivot);
    m_Layout = GetLayout(kPivot, kLayout);
    GUIBase_Layout* layout = m_Layout.Get();
    // The callbacks hold a Ref instead of the raw pointer and look it up on every press, so a
    // press that arrives when Get() yields null is ignored.
    const Ref<LoginScreen> self = this;
    m_UserNameButton = PrepareButton(layout, "Username_Button", nullptr, [self](GUIBase_Widget* w) {
        if (LoginScreen* s = self.Get()) s->OnUserNameButton(w);
    });
    m_PasswordButton = PrepareButton(layout, "Pass_Button", nullptr, [self](GUIBase_Widget* w) {
        if (LoginScreen* s = self.Get()) s->OnPasswordButton(w);
    });
    m_LoginButton = PrepareButton(layout, "Login_Button", nullptr, [self](GUIBase_Widget*) {
        if (LoginScreen* s = self.Get()) s->OnLoginButton();
    });
    m_CreateButton = PrepareButton(layout, "Create_Button", nullptr, [self](GUIBase_Widget*) {
        if (LoginScreen* s = self.Get()) s->OnCreateButton();
    });
    m_ForgotButton = PrepareButton(layout, "Forgot_Button", nullptr, [self](GUIBase_Widget*) {
        if (LoginScreen* s = self.Get()) s->OnForgotButton();
    });
    m_LoginButton.Get()->autoColorLabels = true;
    m_RememberSwitch = PrepareSwitch(layout, "Remember_Switch", [self](bool on) {
        if (LoginScreen* s = self.Get()) s->OnRememberMe(on);
    });
    m_AutoLoginSwitch = PrepareSwitch(layout, "AutoLogin_Switch", [self](bool on) {
        if (LoginScreen* s = self.Get()) s->OnAutoLogin(on);
    });
    SetInitialized(true);
}

// The names are the widget names OnGUI_Init passes to PrepareButton, so both places must change
// together. An unknown name gives null.
GUIBase_Button* LoginScreen::Button(const std::string& name) const {
    if (name == "Username_Button") return m_UserNameButton.Get();
    if (name == "Pass_Button") return m_PasswordButton.Get();
    if (name == "Login_Button") return m_LoginButton.Get();
    if (name == "Create_Button") return m_CreateButton.Get();
    if (name == "Forgot_Button") return m_ForgotButton.Get();
    return nullptr;
}

GUIBase_Switch* LoginScreen::Switch(const std::string& name) const {
    if (name == "Remember_Switch") return m_RememberSwitch.Get();
    if (name == "AutoLogin_Switch") return m_AutoLoginSwitch.Get();
    return nullptr;
}

void LoginScreen::OnGUI_Show() {
    CloudUser::LoginData data;
    const CloudUser* user = CloudUser::instance();
    if (user != nullptr && user->GetLoginData(data)) {
        m_LoadedNickName = data.nickName;
        m_LoadedUserName = data.userName;
        m_LoadedPassword = data.passwordHash;
        m_LoadedPasswordLength = data.passwordLength;
        m_LoadedRememberMe = data.remember;
        m_LoadedAutoLogin = data.autoLogin;
    } else {
        // The captions stand in as values here. The validity checks compare against the same
        // constants, so this state counts as having no name and no password, and login stays
        // disabled.
        m_LoadedNickName.clear();
        m_LoadedUserName = s_DefaultUserNameText;
        m_LoadedPassword = s_DefaultPasswordText;
        m_LoadedPasswordLength = 0;
        m_LoadedRememberMe = true;
        m_LoadedAutoLogin = false;
    }
    // The caption must keep its capitals: lowered to "user name" it would no longer equal the
    // constant and would pass as a real name. The loaded copy is not lowered, so a stored "Bob"
    // gives the working name "bob" and LoginDataChanged is true before any edit.
    m_UserName = m_LoadedUserName == s_DefaultUserNameText ? m_LoadedUserName : AccountText::Lower(m_LoadedUserName);
    m_PasswordHash = m_LoadedPassword;
    m_PasswordLength = m_LoadedPasswordLength;
    m_RememberMe = m_LoadedRememberMe;
    m_AutoLogin = m_LoadedAutoLogin;
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowPivot(m_Pivot.Get(), true);
    // After the pivot's show, which shows both looks of each switch.
    ShowValues();
}

void LoginScreen::ShowValues() {
    if (GUIBase_Button* b = m_UserNameButton.Get()) b->SetNewText(m_UserName);
    if (GUIBase_Button* b = m_PasswordButton.Get())
        b->SetNewText(IsPasswordValid() ? PasswordStars(m_PasswordLength) : std::string(s_DefaultPasswordText));
    if (GUIBase_Switch* s = m_RememberSwitch.Get()) s->SetValue(m_RememberMe);
    if (GUIBase_Switch* s = m_AutoLoginSwitch.Get()) s->SetValue(m_AutoLogin);
    RefreshLoginButton();
}

// The working values are left alone, but unsaved edits do not survive, because the next show
// overwrites them.
void LoginScreen::OnGUI_Hide() {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowPivot(m_Pivot.Get(), false);
}

void LoginScreen::OnGUI_Enable() {
    if (GUIBase_Pivot* pivot = m_Pivot.Get()) pivot->EnableControls(true);
}

void LoginScreen::OnGUI_Disable() {
    if (GUIBase_Pivot* pivot = m_Pivot.Get()) pivot->EnableControls(false);
}

bool LoginScreen::IsUserNameValid() const {
    return !m_UserName.empty() && m_UserName != s_DefaultUserNameText;
}

// The length is tested as well as the hash, so a stored hash that comes with length 0 is refused
// and the button shows the caption instead of an empty row of stars.
bool LoginScreen::IsPasswordValid() const {
    return !m_PasswordHash.empty() && m_PasswordHash != s_DefaultPasswordText && m_PasswordLength > 0;
}

// Compares values instead of tracking edits, so a switch flipped twice counts as unchanged, while
// a single flip is enough to cause a save.
bool LoginScreen::LoginDataChanged() const {
    return m_UserName != m_LoadedUserName || m_PasswordHash != m_LoadedPassword || m_RememberMe != m_LoadedRememberMe ||
           m_AutoLogin != m_LoadedAutoLogin;
}

// Must be called after each change to the name or password. The switches do not need it, since
// validity does not depend on them.
void LoginScreen::RefreshLoginButton() {
    if (GUIBase_Button* b = m_LoginButton.Get()) b->SetDisabled(!(IsUserNameValid() && IsPasswordValid()));
}

bool LoginScreen::CanOpenKeyboard(GUIBase_Widget* w) const {
    if (isInputActive()) {
        PlatformLog::Warning("Internal error. Interaction has to be disabled if Keyboard is active");
        return false;
    }
    // The null test has to come first, because the second test goes through the widget. The
    // callers rely on both when they fetch the button again for ShowKeyboard.
    if (w == nullptr || w->Owner().GetComponent<GUIBase_Button>() == nullptr) {
        PlatformLog::Error("Internal error !!! ");
        return false;
    }
    return true;
}

void LoginScreen::OnUserNameButton(GUIBase_Widget* w) {
    if (!CanOpenKeyboard(w)) return;
    const Ref<LoginScreen> self = this;
    // Typing goes after the opening text, so the "nothing entered" caption is not offered as one.
    const std::string opening = IsUserNameValid() ? m_UserName : std::string();
    ShowKeyboard(w->Owner().GetComponent<GUIBase_Button>(), E_KeyBoardMode::Default,
                 [self](GUIBase_Button*, const std::string& text, bool) {
                     if (LoginScreen* s = self.Get()) s->OnUserNameEntered(text);
                 },
                 opening, "Enter username", 0);
}

void LoginScreen::OnPasswordButton(GUIBase_Widget* w) {
    if (!CanOpenKeyboard(w)) return;
    const Ref<LoginScreen> self = this;
    // The keyboard opens empty because the typed password is not kept, so there is no text to
    // offer for editing.
    ShowKeyboard(w->Owner().GetComponent<GUIBase_Button>(), E_KeyBoardMode::Password,
                 [self](GUIBase_Button*, const std::string& text, bool) {
                     if (LoginScreen* s = self.Get()) s->OnPasswordEntered(text);
                 },
                 "", "Enter password", 0);
}

void LoginScreen::OnUserNameEntered(const std::string& text) {
    if (text == m_UserName) return;
    // An empty entry returns to the name loaded at show, not to the previous edit: loaded "bob",
    // changed to "ann", then cleared gives "bob" again.
    m_UserName = text.empty() ? m_LoadedUserName : AccountText::Lower(text);
    if (GUIBase_Button* b = m_UserNameButton.Get()) b->SetNewText(m_UserName);
    RefreshLoginButton();
}

void LoginScreen::OnPasswordEntered(const std::string& text) {
    if (text.empty()) {
        // Hash and length go back together, so confirming an empty keyboard brings back the loaded
        // password and drops one typed earlier during this show.
        m_PasswordHash = m_LoadedPassword;
        m_PasswordLength = m_LoadedPasswordLength;
    } else {
        m_PasswordHash = CloudServices::CalcPasswordHash(text);
        m_PasswordLength = AccountText::Length(text);
    }
    if (GUIBase_Button* b = m_PasswordButton.Get())
        b->SetNewText(IsPasswordValid() ? PasswordStars(m_PasswordLength) : std::string(s_DefaultPasswordText));
    RefreshLoginButton();
}

void LoginScreen::OnLoginButton() {
    // Checked again although the button is disabled in this state, since the method is public and
    // can be called without the button.
    if (!(IsUserNameValid() && IsPasswordValid())) {
        PlatformLog::Error("Internal error. Login button has to be disabled if Login Data are not valid");
        return;
    }
    CloudUser* user = CloudUser::instance();
    if (user == nullptr) return;
    if (LoginDataChanged()) {
        CloudUser::LoginData data;
        // The nickname is overwritten with the user name, so a different nickname loaded earlier
        // is not carried into the saved data.
        data.nickName = m_UserName;
        data.userName = m_UserName;
        data.passwordHash = m_PasswordHash;
        data.passwordLength = m_PasswordLength;
        data.remember = m_RememberMe;
        data.autoLogin = m_AutoLogin;
        user->SetLoginData(data);
    }
    // Comes after SetLoginData, so changed values are already with the user object when
    // authentication starts.
    user->AuthenticateLocalUser();
    if (IScreenOwner* owner = OwnerMenu())
        owner->ShowPopup("Authentication", "Authentication", "",
                         [self = Ref<LoginScreen>(this)](BasePopupScreen*, E_PopupResultCode result) {
                             // Results other than success leave the player on this screen with the
                             // entered values intact. The owner menu is looked up again here,
                             // because the result arrives later.
                             if (result != E_PopupResultCode::Success) return;
                             if (LoginScreen* s = self.Get())
                                 if (IScreenOwner* menu = s->OwnerMenu()) menu->ShowScreen("Main", true);
                         });
}

void LoginScreen::OnCreateButton() {
    if (isInputActive()) {
        PlatformLog::Warning("Internal error. Interaction has to be disabled if Keyboard is active");
        return;
    }
    if (IScreenOwner* owner = OwnerMenu()) owner->ShowScreen("CreateNewUser", false);
}

void LoginScreen::OnForgotButton() {
    if (isInputActive()) {
        PlatformLog::Warning("Internal error. Interaction has to be disabled if Keyboard is active");
        return;
    }
    // No result callback is passed, so this screen does not react to how the popup ends.
    if (IScreenOwner* owner = OwnerMenu()) owner->ShowPopup("ForgotPassword", "", "", nullptr);
}

}  // namespace game
