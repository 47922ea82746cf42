#pragma once
// The account menu over the city map: a menu host of the own GUI with the main bar ("MainBar")
// and the account screens and popups, reached through Instance(). Opening it raises
// OnSafeHavenShow (the city suspends its map) and shows the statistics; closing it raises
// OnSafeHavenHide (the map resumes). Escape steps back one screen and, on the last one, closes the
// menu; the press is taken (engine::BackKey), so nothing else acts on it.
//
// The screens are initialised in the host's fourth after-frame pass (the GUI tree is ready then);
// a Show() before that is kept and carried out in that pass, so the map is never suspended under a
// menu that cannot draw or hear the back key.
//
// Registered now: "MainBar", "Login", "CreateNewUser", "Statistics", "Authentication",
// "ForgotPassword", "Confirm", "Backup", "Friends", "SelectFriend" and "NewFriend". Opening a name
// that is not registered is refused with the stack left as it was.
//
// Level data: {"type": "SafeHaven"} on an object of the city's own GUI.

#include <string>

#include "game/foundation/Engine.h"
#include "game/gui/BaseMenu.h"
#include "game/gui/GuiBaseUtils.h"

namespace game {

class AuthenticationDialog;
class BackupScreen;
class ConfirmDialog;
class ForgotPasswordDialog;
class FriendsScreen;
class NewFriendDialog;
class SelectFriendDialog;
class LoginScreen;
class RegisterScreen;
class SafeHavenScreen;
class StatisticsScreen;

class SafeHaven : public BaseMenu {
public:
    static constexpr int kInitFrames = 3;  // after-frame passes before the screens are initialised

    static inline Event<> OnSafeHavenShow;
    static inline Event<> OnSafeHavenHide;

    static SafeHaven* Instance();

    void Awake() override;
    // Makes and registers the screens.
    void Start() override;
    void OnDestroy() override;
    // Initialisation in the fourth pass; then the visible screens' updates and the back key.
    void LateUpdate() override;

    // Opens the menu on the statistics (at the initialisation when called before it).
    void Show();
    bool IsOpen() const;
    bool IsInitialized() const { return m_IsInitialized; }
    bool showPending() const { return m_ShowPending; }
    // A screen or popup of that name is registered.
    bool HasScreen(const std::string& name) const { return FindScreen(name) != nullptr; }

    // ----- IScreenOwner -----
    void ShowScreen(const std::string& inScreenName, bool inClearStack) override;
    void ShowPopup(const std::string& inPopupName, const std::string& inCaption, const std::string& inText,
                   PopupHandler inHandler) override;
    void Back() override;
    void DoCommand(const std::string& inCommand) override;
    void Exit() override;

    SafeHavenScreen* mainBar() const;
    LoginScreen* loginScreen() const;
    RegisterScreen* registerScreen() const;
    StatisticsScreen* statisticsScreen() const;
    AuthenticationDialog* authenticationDialog() const;
    ForgotPasswordDialog* forgotPasswordDialog() const;
    FriendsScreen* friendsScreen() const;
    NewFriendDialog* newFriendDialog() const;
    SelectFriendDialog* selectFriendDialog() const;
    BackupScreen* backupScreen() const;

private:
    void AddFriendsScreens();
    void Open();
    bool Known(const std::string& name) const;
    void UpdateMainBarState();
    void ProcessBackKey();

    static inline Ref<SafeHaven> sInstance;
    Ref<SafeHavenScreen> m_SafeHavenScreen;
    Ref<LoginScreen> m_LoginScreen;
    Ref<RegisterScreen> m_RegisterScreen;
    Ref<StatisticsScreen> m_StatisticsScreen;
    Ref<AuthenticationDialog> m_AuthenticationDialog;
    Ref<ForgotPasswordDialog> m_ForgotPasswordDialog;
    Ref<ConfirmDialog> m_ConfirmDialog;
    Ref<FriendsScreen> m_FriendsScreen;
    Ref<NewFriendDialog> m_NewFriendDialog;
    Ref<SelectFriendDialog> m_SelectFriendDialog;
    Ref<BackupScreen> m_BackupScreen;
    int m_HACK_FrameCount = kInitFrames;
    bool m_IsInitialized = false;
    bool m_ShowPending = false;
    bool m_KeyboardOpenLastPass = false;  // the top screen's keyboard was open at the last pass
    MenuController MenuCtrl;
};

}  // namespace game
