#pragma once
// Who the player is on the cloud service: the login data kept on the device (the password hash in
// the protected credential store, the rest in the preferences), the identity that requests carry,
// and the state of the authentication. Lives on a scene object "CloudUser" made on first use and
// kept across scene changes; making it loads the stored login data (it never authenticates).
//
// Changing the user name or the password hash ends an authentication: the next login checks the
// new data against the service, so a login as one account never lets another one in.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/Engine.h"
#include "game/online/CloudActions.h"

namespace game {

class CloudUser : public Component {
public:
    enum class E_AuthenticationStatus { None = 0, InProgress = 1, RetrievingPPI = 2, Ok = 3, Failed = 4 };

    static constexpr int MIN_ACCOUNT_NAME_LENGTH = 6;   // characters
    static constexpr int MAX_ACCOUNT_NAME_LENGTH = 18;  // characters
    static constexpr int MIN_PASSWORD_LENGTH = 8;       // characters
    static constexpr std::string_view productID = "mygame";

    // Stored keys.
    static constexpr std::string_view kNickNameKey = "CloudUser.NickName";
    static constexpr std::string_view kUserNameKey = "CloudUser.UserName";
    static constexpr std::string_view kPasswordHashKey = "CloudUser.PasswordHash";
    static constexpr std::string_view kPasswordLengthKey = "CloudUser.PasswordLength";
    static constexpr std::string_view kAutoLoginKey = "CloudUser.AutoLogin";

    static constexpr std::string_view kMissingDataText = "Authentication data are missing";
    static constexpr float kPollPeriod = 0.2f;  // real seconds between looks at the running login

    static CloudUser* instance();

    void Awake() override;
    void OnDestroy() override;

    const std::optional<std::string>& userName() const { return m_UserName; }
    const std::optional<std::string>& passwordHash() const { return m_PasswordHash; }
    int passwordLength() const { return m_PasswordLength; }
    bool autoLogin() const { return m_AutoLogin; }
    E_AuthenticationStatus authenticationStatus() const { return m_AuthenticationStatus; }
    const std::string& lastAuthenticationFail() const { return m_LastAuthenticationFailReason; }
    // The nick name, or the user name when none is held.
    std::optional<std::string> nickName() const;
    void setNickName(std::optional<std::string> nickName) { m_NickName = std::move(nickName); }
    const std::optional<UnigueUserID>& authenticatedUserID() const { return m_AuthenticatedUserID; }
    void setAuthenticatedUserID(UnigueUserID id) { m_AuthenticatedUserID = std::move(id); }
    bool isUserAuthenticated() const { return m_AuthenticationStatus == E_AuthenticationStatus::Ok; }
    // A user name and a hash are held and the password length is above 0.
    bool authenticationDataPresent() const;
    bool authenticationDataLoaded() const { return m_AuthenticationDataLoaded; }

    // Automatic login is on, not authenticated yet, the data are present and a network is reachable.
    bool CanAutoAuthenticate() const;
    // Starts the login with the held data (nothing while one runs or once authenticated).
    void AuthenticateLocalUser();

    struct LoginData {
        std::string nickName;
        std::string userName;
        std::string passwordHash;
        int passwordLength = 0;
        bool remember = false;
        bool autoLogin = false;
    };
    // Replaces the held data; with `remember` writes the five keys, without deletes them. A changed
    // user name or hash sets the status back to None.
    void SetLoginData(const LoginData& data);
    // False (and `out` untouched) unless the data are present.
    bool GetLoginData(LoginData& out) const;

    // The free-name check and the account creation, already queued.
    std::shared_ptr<UserNameAlreadyExist> CheckIfUserNameExist(std::string userName);
    std::shared_ptr<CreateNewQVAccount> CreateNewUser(std::string userName, std::string passwordHash, std::string nickName, std::string email,
                                                      bool iWantNews);

    // Called after each successful login (the friend list and the mailbox listen).
    Event<> m_OnAuthenticated;

private:
    void LoadLoginData();
    engine::Routine AuthenticationRoutine();

    std::optional<std::string> m_UserName;
    std::optional<std::string> m_PasswordHash;
    std::optional<std::string> m_NickName;
    int m_PasswordLength = 0;
    bool m_AutoLogin = false;
    bool m_AuthenticationDataLoaded = false;
    std::optional<UnigueUserID> m_AuthenticatedUserID;
    E_AuthenticationStatus m_AuthenticationStatus = E_AuthenticationStatus::None;
    std::string m_LastAuthenticationFailReason;

    static inline Ref<CloudUser> ms_Instance;
};

}  // namespace game
