#include "game/online/CloudUser.h"

#include "engine/prefs/CredentialStore.h"
#include "game/foundation/Log.h"
#include "game/online/CloudMailbox.h"
#include "game/online/FriendList.h"
#include "game/online/GameCloudManager.h"

namespace game {
namespace {

const auto s_type = ComponentType<CloudUser>("CloudUser");

std::string LowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::optional<std::string> NoneWhenEmpty(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

std::optional<std::string> ReadString(std::string_view key) {
    const std::string name(key);
    if (!Preferences::HasKey(name)) return std::nullopt;
    return Preferences::GetString(name);
}

}  // namespace

CloudUser* CloudUser::instance() {
    if (ms_Instance.IsNull()) {
        SceneObject& object = SceneObject::Create("CloudUser");
        object.AddComponent<CloudUser>();
    }
    return ms_Instance.Get();
}

void CloudUser::Awake() {
    if (!ms_Instance.IsNull() && ms_Instance.Get() != this) {
        Destroy(Owner());
        return;
    }
    ms_Instance = this;
    Owner().SetName("CloudUser");
    GetTransform().SetParent(nullptr);
    SceneManager::DontDestroyOnLoad(Owner());
    LoadLoginData();
}

void CloudUser::OnDestroy() {
    if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

void CloudUser::LoadLoginData() {
    engine::CredentialStore& secrets = engine::CredentialStore::Installed();
    const std::string hashKey(kPasswordHashKey);
    std::optional<std::string> hash = secrets.Read(kPasswordHashKey);
    if (Preferences::HasKey(hashKey)) {
        // An earlier version kept the hash in the plain preferences: move it once.
        const std::string plain = Preferences::GetString(hashKey);
        if (!hash && !plain.empty()) {
            if (secrets.Write(kPasswordHashKey, plain)) hash = plain;
        }
        if (hash) {
            Preferences::DeleteKey(hashKey);
            Preferences::Save();
        } else {
            hash = plain;  // kept where it is until the protected store takes it
        }
    }
    m_NickName = ReadString(kNickNameKey);
    m_UserName = ReadString(kUserNameKey);
    if (m_UserName && !m_UserName->empty()) m_UserName = LowerCase(*m_UserName);
    m_PasswordHash = hash;
    m_PasswordLength = Preferences::GetInt(std::string(kPasswordLengthKey), 0);
    m_AutoLogin = Preferences::GetInt(std::string(kAutoLoginKey), 0) != 0;
    if (m_UserName && m_PasswordHash) {
        m_AuthenticationDataLoaded = m_PasswordLength > 0;
        if (m_PasswordLength > 0) m_AuthenticatedUserID.emplace(*m_UserName, *m_PasswordHash, std::string(productID));
    } else {
        m_AuthenticationDataLoaded = false;
    }
}

std::optional<std::string> CloudUser::nickName() const {
    if (m_NickName && !m_NickName->empty()) return m_NickName;
    return m_UserName;
}

bool CloudUser::authenticationDataPresent() const { return m_UserName && m_PasswordHash && m_PasswordLength > 0; }

bool CloudUser::CanAutoAuthenticate() const {
    return m_AutoLogin && !isUserAuthenticated() && authenticationDataPresent() &&
           Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

void CloudUser::SetLoginData(const LoginData& data) {
    std::optional<std::string> userName = NoneWhenEmpty(LowerCase(data.userName));
    std::optional<std::string> hash = NoneWhenEmpty(data.passwordHash);
    // Another account (or another password) must pass the service's check before it counts.
    if (userName != m_UserName || hash != m_PasswordHash) {
        if (m_AuthenticationStatus != E_AuthenticationStatus::InProgress) m_AuthenticationStatus = E_AuthenticationStatus::None;
        GameCloudManager::instance()->ClearCloudCopy();
        // Nor are the other account's friends and messages shown to this one.
        if (FriendList* friends = GameCloudManager::friendList()) friends->Clear();
        if (CloudMailbox* mailbox = GameCloudManager::mailbox()) mailbox->OnUserAuthenticate();
    }
    m_NickName = NoneWhenEmpty(data.nickName);
    m_UserName = std::move(userName);
    m_PasswordHash = std::move(hash);
    m_PasswordLength = data.passwordLength;
    m_AutoLogin = data.autoLogin;
    m_AuthenticatedUserID.emplace(m_UserName.value_or(""), m_PasswordHash.value_or(""), std::string(productID));
    m_AuthenticationDataLoaded = data.remember;

    engine::CredentialStore& secrets = engine::CredentialStore::Installed();
    const std::string nickKey(kNickNameKey), userKey(kUserNameKey), lengthKey(kPasswordLengthKey), autoKey(kAutoLoginKey);
    if (data.remember) {
        Preferences::SetString(nickKey, data.nickName);
        Preferences::SetString(userKey, m_UserName.value_or(""));
        if (!secrets.Write(kPasswordHashKey, m_PasswordHash.value_or("")))
            Log::Warning(E_LogGroup::Quill, "CloudUser::SetLoginData(): the password hash cannot be kept in the credential store; "
                                            "the next start asks for the password");
        Preferences::SetInt(lengthKey, m_PasswordLength);
        Preferences::SetInt(autoKey, m_AutoLogin ? 1 : 0);
    } else {
        Preferences::DeleteKey(nickKey);
        Preferences::DeleteKey(userKey);
        secrets.Erase(kPasswordHashKey);
        Preferences::DeleteKey(std::string(kPasswordHashKey));  // an earlier version's plain copy
        Preferences::DeleteKey(lengthKey);
        Preferences::DeleteKey(autoKey);
    }
    Preferences::Save();
}

bool CloudUser::GetLoginData(LoginData& out) const {
    if (!authenticationDataPresent()) return false;
    out.nickName = m_NickName.value_or("");
    out.userName = *m_UserName;
    out.passwordHash = *m_PasswordHash;
    out.passwordLength = m_PasswordLength;
    out.remember = m_AuthenticationDataLoaded;
    out.autoLogin = m_AutoLogin;
    return true;
}

void CloudUser::AuthenticateLocalUser() {
    if (m_AuthenticationStatus == E_AuthenticationStatus::InProgress || m_AuthenticationStatus == E_AuthenticationStatus::Ok) return;
    if (!authenticationDataPresent()) {
        m_AuthenticationStatus = E_AuthenticationStatus::Failed;
        m_LastAuthenticationFailReason = kMissingDataText;
        return;
    }
    m_AuthenticationStatus = E_AuthenticationStatus::InProgress;
    StartRoutine(AuthenticationRoutine(), "AuthenticationRoutine");
}

engine::Routine CloudUser::AuthenticationRoutine() {
    const UnigueUserID id(*m_UserName, *m_PasswordHash, std::string(productID));
    auto action = std::make_shared<AuthenticateUser>(id, BaseCloudAction::NoTimeOut);
    GameCloudManager::AddAction(action);
    while (!action->isDone()) co_await engine::WaitRealSeconds(kPollPeriod);
    // The login data changed while the check ran: its answer is not about them.
    const bool stale = m_UserName != id.userName() || m_PasswordHash != id.passwordHash();
    if (action->status() == BaseCloudAction::E_Status::Success && !stale) {
        m_AuthenticatedUserID = id;
        m_AuthenticationStatus = E_AuthenticationStatus::Ok;
        GameCloudManager::instance()->ClearCloudCopy();  // another account's copy is never offered
        if (FriendList* friends = GameCloudManager::friendList()) friends->OnUserAuthenticate();
        if (CloudMailbox* mailbox = GameCloudManager::mailbox()) mailbox->OnUserAuthenticate();
        m_OnAuthenticated.Invoke();
    } else {
        m_AuthenticationStatus = stale ? E_AuthenticationStatus::None : E_AuthenticationStatus::Failed;
        m_LastAuthenticationFailReason = stale ? std::string("the login data changed during the check") : action->failInfo();
        if (!stale) Log::Error(E_LogGroup::Quill, "CloudUser::AuthenticationRoutine(): Authentication failed; the login data are kept for another try");
    }
}

std::shared_ptr<UserNameAlreadyExist> CloudUser::CheckIfUserNameExist(std::string userName) {
    auto action = std::make_shared<UserNameAlreadyExist>(std::move(userName), BaseCloudAction::NoTimeOut);
    GameCloudManager::AddAction(action);
    return action;
}

std::shared_ptr<CreateNewQVAccount> CloudUser::CreateNewUser(std::string userName, std::string passwordHash, std::string nickName, std::string email,
                                                             bool iWantNews) {
    const UnigueUserID id(std::move(userName), std::move(passwordHash), std::string(productID));
    auto action = std::make_shared<CreateNewQVAccount>(id, std::move(nickName), std::move(email), iWantNews, BaseCloudAction::NoTimeOut);
    m_AuthenticationStatus = E_AuthenticationStatus::None;
    GameCloudManager::AddAction(action);
    return action;
}

}  // namespace game
