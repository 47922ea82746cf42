/*
 * Runs a sign-up form: each closed keyboard feeds OnInput(), which stores the entry, rechecks the
 * whole form and refreshes the create button. Two service calls start here and are polled on each
 * update, one asking whether the user name is taken and one creating the account; each counts as
 * pending while its shared pointer is set. OnGUI_Init() has to run first, since it finds the
 * widgets the other methods use, and OnGUI_Show() then starts each showing from an empty form.
 */
#include "game/online/RegisterScreen.h"

#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/IScreenOwner.h"
#include "game/gui/QVGuiManager.h"
#include "game/online/AccountText.h"
#include "game/online/CloudActions.h"
#include "game/online/CloudServices.h"
#include "game/online/CloudUser.h"
#include "game/online/LoginScreen.h"

namespace game {
namespace {

const auto s_type = ComponentType<RegisterScreen>("RegisterScreen");

// The colour is kept in the widget on the label's own object. A null label gives null, so callers
// test only the result.
GUIBase_Widget* WidgetOf(const GUIBase_Label* label) {
    return label != nullptr ? label->Owner().GetComponent<GUIBase_Widget>() : nullptr;
}

}  // namespace

void RegisterScreen::OnGUI_Init() {
    m_Pivot = GetPivot(kPivot);
    m_Layout = GetLayout(kPivot, kLayout);
    GUIBase_Layout* layout = m_Layout.Get();
    // The callbacks hold a Ref instead of a bare this and test it on each call, so a press that
    // arrives when the Ref no longer gives a screen does nothing.
    const Ref<RegisterScreen> self = this;
    auto input = [self](E_Input which) {
        return [self, which](GUIBase_Widget* w) {
            if (RegisterScreen* s = self.Get()) s->OnInputButton(which, w);
        };
    };
    m_UserNameButton = PrepareButton(layout, "Username_Button", nullptr, input(E_Input::UserName));
    m_PasswordButton = PrepareButton(layout, "Pass_Button", nullptr, input(E_Input::Password));
    m_ConfirmButton = PrepareButton(layout, "PassConfirm_Button", nullptr, input(E_Input::PasswordConfirm));
    m_EmailButton = PrepareButton(layout, "Email_Button", nullptr, input(E_Input::Email));
    m_CreateButton = PrepareButton(layout, "Create_Button", nullptr, [self](GUIBase_Widget*) {
        if (RegisterScreen* s = self.Get()) s->OnCreateButton();
    });
    m_CreateButton.Get()->autoColorLabels = true;
    m_NewsSwitch = PrepareSwitch(layout, "WantNews_Switch", [self](bool on) {
        if (RegisterScreen* s = self.Get()) s->OnWantNews(on);
    });
    m_AgreeSwitch = PrepareSwitch(layout, "Agree_Switch", [self](bool on) {
        if (RegisterScreen* s = self.Get()) s->OnAgree(on);
    });
    m_Hint = PrepareLabel(layout, "Hint_Label");
    m_UserNameHeader = PrepareLabel(layout, "UserName_Header");
    m_PasswordHeader = PrepareLabel(layout, "Pass_Header");
    m_ConfirmHeader = PrepareLabel(layout, "PassConfirm_Header");
    m_EmailHeader = PrepareLabel(layout, "Email_Header");
    m_UserNameHeader.Get()->SetNewText(AccountText::Format(AccountText::Text(TEXT_ID_USERNAME_HEADER),
                                                           CloudUser::MIN_ACCOUNT_NAME_LENGTH,
                                                           CloudUser::MAX_ACCOUNT_NAME_LENGTH));
    m_PasswordHeader.Get()->SetNewText(
        AccountText::Format(AccountText::Text(TEXT_ID_PASSWORD_HEADER), CloudUser::MIN_PASSWORD_LENGTH));
    // Taken before a check has coloured a header red; the user name header's colour then serves as
    // the normal colour for all four headers.
    if (const GUIBase_Widget* w = WidgetOf(m_UserNameHeader.Get())) DefaultColor = w->m_Color;
    SetInitialized(true);
}

GUIBase_Button* RegisterScreen::InputButton(E_Input input) const {
    switch (input) {
        case E_Input::UserName: return m_UserNameButton.Get();
        case E_Input::Password: return m_PasswordButton.Get();
        case E_Input::PasswordConfirm: return m_ConfirmButton.Get();
        case E_Input::Email: return m_EmailButton.Get();
    }
    return nullptr;
}

GUIBase_Switch* RegisterScreen::Switch(const std::string& name) const {
    if (name == "WantNews_Switch") return m_NewsSwitch.Get();
    if (name == "Agree_Switch") return m_AgreeSwitch.Get();
    return nullptr;
}

// Drops the entries of the previous showing. Resetting m_CloudActionUserName matters too: without
// it, the answer for a name typed last time could still arrive and mark that old name as free in
// the empty form.
void RegisterScreen::OnGUI_Show() {
    m_NickName.clear();
    m_UserName.clear();
    m_PasswordHash.clear();
    m_ConfirmPasswordHash.clear();
    m_Email.clear();
    m_PasswordLength = m_ConfirmPasswordLength = 0;
    m_IAgreeWithLicence = false;
    m_IWantNews = true;
    m_UserNameHasValidFormat = false;
    m_IsUserNameFree = false;
    m_FreeUserName.clear();
    m_AccountDataError = false;
    m_CloudActionUserName.reset();
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowPivot(m_Pivot.Get(), true);
    for (const E_Input i : {E_Input::UserName, E_Input::Password, E_Input::PasswordConfirm, E_Input::Email})
        if (GUIBase_Button* b = InputButton(i)) b->SetNewText(std::string());
    if (GUIBase_Switch* s = m_NewsSwitch.Get()) s->SetValue(true);
    if (GUIBase_Switch* s = m_AgreeSwitch.Get()) s->SetValue(false);
    SetHint(0);
    for (GUIBase_Label* h : {m_UserNameHeader.Get(), m_PasswordHeader.Get(), m_ConfirmHeader.Get(), m_EmailHeader.Get()})
        SetHeader(h, DefaultColor);
    RefreshCreateButton();
}

void RegisterScreen::OnGUI_Hide() {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowPivot(m_Pivot.Get(), false);
}

void RegisterScreen::OnGUI_Update() {
    PollNameCheck();
    PollCreation();
}

void RegisterScreen::OnInputButton(E_Input input, GUIBase_Widget* w) {
    if (isInputActive()) {
        PlatformLog::Warning("Internal error. Interaction has to be disabled if Keyboard is active");
        return;
    }
    GUIBase_Button* button = w != nullptr ? w->Owner().GetComponent<GUIBase_Button>() : nullptr;
    if (button == nullptr) {
        PlatformLog::Error("Internal error !!! ");
        return;
    }
    const Ref<RegisterScreen> self = this;
    const KeyboardClose closed = [self, input](GUIBase_Button*, const std::string& text, bool) {
        if (RegisterScreen* s = self.Get()) s->OnInput(input, text);
    };
    switch (input) {
        case E_Input::UserName:
            ShowKeyboard(button, E_KeyBoardMode::Default, closed, m_NickName, "Enter username",
                         CloudUser::MAX_ACCOUNT_NAME_LENGTH);
            break;
        case E_Input::Password:
        case E_Input::PasswordConfirm:
            // Passwords start empty because only a hash and a length are kept, so there is no text
            // to put back.
            ShowKeyboard(button, E_KeyBoardMode::Password, closed, "", "Enter password", 0);
            break;
        case E_Input::Email:
            ShowKeyboard(button, E_KeyBoardMode::Email, closed, m_Email, "Enter email address", 0);
            break;
    }
}

void RegisterScreen::OnInput(E_Input input, const std::string& text) {
    switch (input) {
        case E_Input::UserName: {
            const std::string name = AccountText::Trim(text);
            if (name.empty()) {
                m_NickName.clear();
                m_UserName.clear();
                m_FreeUserName.clear();
            } else {
                // An unchanged name returns before the checks, so closing the keyboard without an
                // edit costs no request. A change of case alone, Bob to BOB, is still checked
                // again because the nickname differs.
                if (name == m_NickName) return;
                m_NickName = name;
                m_UserName = AccountText::Lower(name);
                m_FreeUserName.clear();
            }
            if (GUIBase_Button* b = m_UserNameButton.Get()) b->SetNewText(m_NickName);
            break;
        }
        case E_Input::Password:
        case E_Input::PasswordConfirm: {
            const bool first = input == E_Input::Password;
            std::string& hash = first ? m_PasswordHash : m_ConfirmPasswordHash;
            int& length = first ? m_PasswordLength : m_ConfirmPasswordLength;
            // The length is kept beside the hash because the hash can't show how long the text
            // was; it draws the stars and serves the minimum check. Empty text must give an empty
            // hash, since the checks read that as a field not filled in.
            hash = text.empty() ? std::string() : CloudServices::CalcPasswordHash(text);
            length = text.empty() ? 0 : AccountText::Length(text);
            if (GUIBase_Button* b = InputButton(input)) b->SetNewText(PasswordStars(length));
            break;
        }
        case E_Input::Email:
            if (text == m_Email) return;
            m_Email = text;
            if (GUIBase_Button* b = m_EmailButton.Get()) b->SetNewText(m_Email);
            break;
    }
    CheckAccountData();
    RefreshCreateButton();
}

void RegisterScreen::OnAgree(bool on) {
    m_IAgreeWithLicence = on;
    RefreshCreateButton();
}

void RegisterScreen::Fail(int hint, std::initializer_list<GUIBase_Label*> headers) {
    m_AccountDataError = true;
    SetHint(hint);
    for (GUIBase_Label* h : headers) SetHeader(h, ErrorColor);
}

// Rebuilds the error state from nothing. Empty fields are skipped, so a half-filled form shows no
// error for what is still to be entered; IsAccountDataValid() keeps the button disabled for those.
void RegisterScreen::CheckAccountData() {
    m_AccountDataError = false;
    if (!m_Email.empty()) {
        m_Email = AccountText::Trim(m_Email);
        const size_t at = m_Email.find('@');
        // Asks only for an @ with something on both sides: a@b passes (at is 1, size 3), @b fails
        // because at is 0, and a@ fails because at + 1 is 2, the full size.
        if (at == std::string::npos || at == 0 || at + 1 >= m_Email.size())
            Fail(ERROR_EMAIL_NOT_VALID, {m_EmailHeader.Get()});
        else
            SetHeader(m_EmailHeader.Get(), DefaultColor);
    }
    // Judged only when both passwords are filled in. A mismatch is reported before the length;
    // once the hashes agree, the first length stands for both.
    if (!m_PasswordHash.empty() && !m_ConfirmPasswordHash.empty()) {
        if (m_PasswordHash != m_ConfirmPasswordHash)
            Fail(ERROR_PASSWORD_NOT_MATCH, {m_PasswordHeader.Get(), m_ConfirmHeader.Get()});
        else if (m_PasswordLength < CloudUser::MIN_PASSWORD_LENGTH)
            Fail(ERROR_PASSWORD_TOO_SHORT, {m_PasswordHeader.Get(), m_ConfirmHeader.Get()});
        else
            for (GUIBase_Label* h : {m_PasswordHeader.Get(), m_ConfirmHeader.Get()}) SetHeader(h, DefaultColor);
    }
    if (!m_UserName.empty()) {
        if (AccountText::Length(m_UserName) < CloudUser::MIN_ACCOUNT_NAME_LENGTH) {
            Fail(ERROR_USERNAME_TOO_SHORT, {m_UserNameHeader.Get()});
        } else {
            m_UserNameHasValidFormat = AccountText::LettersAndDigitsOnly(m_UserName);
            if (!m_UserNameHasValidFormat) {
                Fail(ERROR_USERNAME_INVALID_FORMAT, {m_UserNameHeader.Get()});
            } else if (m_UserName != m_FreeUserName) {
                // Reached only for a name not yet known to be free. With bob already found free, a
                // new e-mail asks nothing; a name that was taken, or whose check failed or is
                // still pending, is asked about again on the next changed entry.
                SetHeader(m_UserNameHeader.Get(), DefaultColor);
                StartNameCheck();
            }
        }
    }
    if (!m_AccountDataError) SetHint(0);
}

void RegisterScreen::StartNameCheck() {
    // Withdrawn first, so the button stays disabled until the answer comes. Storing the new action
    // drops the previous one, so an answer for an earlier name is no longer read.
    m_IsUserNameFree = false;
    if (CloudUser* user = CloudUser::instance()) m_CloudActionUserName = user->CheckIfUserNameExist(m_UserName);
}

void RegisterScreen::PollNameCheck() {
    // The local copy keeps the finished action alive after the member is reset; the reset makes
    // sure each answer is handled once.
    const std::shared_ptr<UserNameAlreadyExist> check = m_CloudActionUserName;
    if (!check || !check->isDone()) return;
    m_CloudActionUserName.reset();
    if (check->status() == BaseCloudAction::E_Status::Failed) {
        SetHint(ERROR_CANT_CONTACT_SERVER);
        m_AccountDataError = true;
    } else if (check->userExist) {
        Fail(ERROR_USERNAME_EXIST, {m_UserNameHeader.Get()});
    } else {
        m_IsUserNameFree = true;
        // Remembers the name that was asked about, so that CheckAccountData() doesn't ask again.
        // Only this branch refreshes the button: in the others it is already disabled, as
        // StartNameCheck() withdrew the free mark.
        m_FreeUserName = check->userName;
        RefreshCreateButton();
    }
}

// Password length and e-mail format aren't tested here but count through m_AccountDataError, so
// CheckAccountData() has to run after each new entry. The news switch has no say in it.
bool RegisterScreen::IsAccountDataValid() const {
    const bool name = !m_UserName.empty() && AccountText::Length(m_UserName) >= CloudUser::MIN_ACCOUNT_NAME_LENGTH &&
                      m_UserNameHasValidFormat;
    const bool password = !m_PasswordHash.empty() && m_PasswordHash == m_ConfirmPasswordHash;
    return m_IsUserNameFree && !m_AccountDataError && name && password && !m_Email.empty() && m_IAgreeWithLicence;
}

void RegisterScreen::RefreshCreateButton() {
    // A pending creation keeps the button disabled: a second press would replace it.
    if (GUIBase_Button* b = m_CreateButton.Get()) b->SetDisabled(creationPending() || !IsAccountDataValid());
}

// Repeats the button's own conditions because the method is public and can be called without a
// press. The refresh at the end disables the button as soon as a creation is pending.
void RegisterScreen::OnCreateButton() {
    if (creationPending()) return;
    if (!IsAccountDataValid()) {
        PlatformLog::Error("Internal error. Create account button has to be disabled if Account Data are not valid");
        return;
    }
    // The account gets the lower-case name, and the nickname keeps the typed form, such as bob and
    // Bob.
    if (CloudUser* user = CloudUser::instance())
        m_CloudActionCreateUser = user->CreateNewUser(m_UserName, m_PasswordHash, m_NickName, m_Email, m_IWantNews);
    RefreshCreateButton();
}

void RegisterScreen::PollCreation() {
    const std::shared_ptr<CreateNewQVAccount> creation = m_CloudActionCreateUser;
    if (!creation || !creation->isDone()) return;
    m_CloudActionCreateUser.reset();
    if (creation->status() == BaseCloudAction::E_Status::Failed) {
        // Set through SetHint() and not Fail(), so m_AccountDataError stays clear and the refresh
        // below can enable the button for another try with the same entries.
        SetHint(ERROR_CANT_CONTACT_SERVER);
        PlatformLog::Warning("Can't create new account. Reason: " + creation->failInfo());
    } else if (CloudUser* user = CloudUser::instance()) {
        CloudUser::LoginData data;
        data.nickName = m_NickName;
        data.userName = m_UserName;
        data.passwordHash = m_PasswordHash;
        data.passwordLength = m_PasswordLength;
        data.remember = false;
        data.autoLogin = false;
        // Has to come before the popup, which is opened without a name or password of its own.
        user->SetLoginData(data);
        ShowAuthentication();
    }
    RefreshCreateButton();
}

void RegisterScreen::ShowAuthentication() {
    IScreenOwner* owner = OwnerMenu();
    if (owner == nullptr) return;
    owner->ShowPopup("Authentication", "Authentication", "",
                     [self = Ref<RegisterScreen>(this)](BasePopupScreen*, E_PopupResultCode result) {
                         // Only a successful login leaves the registration; after another result
                         // this handler does nothing.
                         if (result != E_PopupResultCode::Success) return;
                         if (RegisterScreen* s = self.Get())
                             if (IScreenOwner* menu = s->OwnerMenu()) menu->ShowScreen("Main", true);
                     });
}

// Id 0 means no hint. Storing the id lets Hint() give the text without reading the label.
void RegisterScreen::SetHint(int id) {
    m_HintId = id;
    if (GUIBase_Label* hint = m_Hint.Get()) hint->SetNewText(id != 0 ? AccountText::Text(id) : std::string());
}

std::string RegisterScreen::Hint() const {
    return m_HintId != 0 ? AccountText::Text(m_HintId) : std::string();
}

void RegisterScreen::SetHeader(GUIBase_Label* header, const Color& color) {
    if (GUIBase_Widget* w = WidgetOf(header)) w->m_Color = color;
}

Color RegisterScreen::HeaderColor(const std::string& header) const {
    // An unknown name becomes a null label, then a null widget, and so gives a default Color.
    const GUIBase_Label* label = header == "UserName_Header"      ? m_UserNameHeader.Get()
                                 : header == "Pass_Header"        ? m_PasswordHeader.Get()
                                 : header == "PassConfirm_Header" ? m_ConfirmHeader.Get()
                                 : header == "Email_Header"       ? m_EmailHeader.Get()
                                                                  : nullptr;
    const GUIBase_Widget* w = WidgetOf(label);
    return w != nullptr ? w->m_Color : Color();
}

}  // namespace game
