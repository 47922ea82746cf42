/*
 * Hosts the account screens on one object and moves between them as a stack: ShowScreen() hides or
 * clears what was shown, ShowPopup() only disables it, and Back() and Exit() lead out again.
 * Start() adds and registers the screens; LateUpdate() later initialises them and from then on
 * drives their updates and the back key. The main bar's visibility stands for the whole menu being
 * open. After a change, ShowScreen(), ShowPopup() and Back() refresh the bar, which is disabled
 * under a popup.
 */
#include "game/online/SafeHaven.h"

#include "engine/input/BackKey.h"
#include "game/gui/BaseMenuScreen.h"
#include "game/gui/BasePopupScreen.h"
#include "game/gui/ConfirmDialog.h"
#include "game/online/AuthenticationDialog.h"
#include "game/online/BackupScreen.h"
#include "game/online/ForgotPasswordDialog.h"
#include "game/online/FriendsScreen.h"
#include "game/online/LoginScreen.h"
#include "game/online/RegisterScreen.h"
#include "game/online/SafeHavenScreen.h"
#include "game/online/StatisticsScreen.h"

namespace game {
namespace {

const auto s_type = ComponentType<SafeHaven>("SafeHaven").Method("Show", &SafeHaven::Show);

constexpr const char* kMainScreen = "Main";
constexpr const char* kFirstScreen = "Statistics";

}  // namespace

SafeHaven* SafeHaven::Instance() {
    return sInstance.Get();
}

// Gives null until Start() has added the screen, as do the accessors below.
SafeHavenScreen* SafeHaven::mainBar() const {
    return m_SafeHavenScreen.Get();
}
LoginScreen* SafeHaven::loginScreen() const {
    return m_LoginScreen.Get();
}
RegisterScreen* SafeHaven::registerScreen() const {
    return m_RegisterScreen.Get();
}
StatisticsScreen* SafeHaven::statisticsScreen() const {
    return m_StatisticsScreen.Get();
}
AuthenticationDialog* SafeHaven::authenticationDialog() const {
    return m_AuthenticationDialog.Get();
}
ForgotPasswordDialog* SafeHaven::forgotPasswordDialog() const {
    return m_ForgotPasswordDialog.Get();
}
FriendsScreen* SafeHaven::friendsScreen() const {
    return m_FriendsScreen.Get();
}
NewFriendDialog* SafeHaven::newFriendDialog() const {
    return m_NewFriendDialog.Get();
}
SelectFriendDialog* SafeHaven::selectFriendDialog() const {
    return m_SelectFriendDialog.Get();
}
BackupScreen* SafeHaven::backupScreen() const {
    return m_BackupScreen.Get();
}

void SafeHaven::Awake() {
    sInstance = this;
}

void SafeHaven::OnDestroy() {
    // Cleared only if it still points here, so an older menu going away doesn't drop a newer one.
    if (sInstance.Get() == this) sInstance = nullptr;
}

void SafeHaven::Start() {
    SceneObject& me = Owner();
    m_SafeHavenScreen = &me.AddComponent<SafeHavenScreen>();
    m_LoginScreen = &me.AddComponent<LoginScreen>();
    m_RegisterScreen = &me.AddComponent<RegisterScreen>();
    m_StatisticsScreen = &me.AddComponent<StatisticsScreen>();
    m_AuthenticationDialog = &me.AddComponent<AuthenticationDialog>();
    m_ForgotPasswordDialog = &me.AddComponent<ForgotPasswordDialog>();
    m_ConfirmDialog = &me.AddComponent<ConfirmDialog>();
    _RegisterScreen("MainBar", m_SafeHavenScreen.Get());
    _RegisterScreen("Login", m_LoginScreen.Get());
    _RegisterScreen("CreateNewUser", m_RegisterScreen.Get());
    _RegisterScreen("Statistics", m_StatisticsScreen.Get());
    _RegisterScreen("Authentication", m_AuthenticationDialog.Get());
    _RegisterScreen("ForgotPassword", m_ForgotPasswordDialog.Get());
    _RegisterScreen("Confirm", m_ConfirmDialog.Get());
    m_BackupScreen = &me.AddComponent<BackupScreen>();
    _RegisterScreen("Backup", m_BackupScreen.Get());
    AddFriendsScreens();
}

void SafeHaven::AddFriendsScreens() {
    SceneObject& me = Owner();
    m_FriendsScreen = &me.AddComponent<FriendsScreen>();
    m_NewFriendDialog = &me.AddComponent<NewFriendDialog>();
    m_SelectFriendDialog = &me.AddComponent<SelectFriendDialog>();
    _RegisterScreen("Friends", m_FriendsScreen.Get());
    _RegisterScreen("SelectFriend", m_SelectFriendDialog.Get());
    _RegisterScreen("NewFriend", m_NewFriendDialog.Get());
}

void SafeHaven::LateUpdate() {
    if (!m_IsInitialized) {
        // The count starts at 3: passes one to three bring it to 2, 1 and 0 and return, and the
        // fourth reaches -1 and goes on.
        if (--m_HACK_FrameCount >= 0) return;
        _InitScreens(this);
        m_IsInitialized = true;
        if (m_ShowPending) {
            m_ShowPending = false;
            Open();
        }
        return;
    }
    SafeHavenScreen* bar = m_SafeHavenScreen.Get();
    const bool barVisible = bar != nullptr && bar->isVisible();
    if (barVisible) bar->Screen_Update();
    _UpdateVisibleScreens();
    // A screen may have closed the menu during the updates; ProcessBackKey() then finds the stack
    // empty and returns.
    if (barVisible) ProcessBackKey();
    const BaseMenuScreen* top = activeScreen();
    // Noted last, so the next pass can tell that a keyboard was open before the press that closed
    // it.
    m_KeyboardOpenLastPass = top != nullptr && top->isInputActive();
}

void SafeHaven::ProcessBackKey() {
    if (screenStackDepth() == 0) return;
    MenuCtrl.Update();
    if (!MenuCtrl.PressedBack()) return;
    // Taken before the keyboard test, so a press that only closes a keyboard doesn't also open the
    // quit panel through RateMoreGame at the end of the frame.
    engine::BackKey::Take();
    // Escape closes an open keyboard (as cancelled, maybe earlier in this frame); the screen stays.
    const BaseMenuScreen* top = activeScreen();
    if (m_KeyboardOpenLastPass || (top != nullptr && top->isInputActive())) return;
    // With one screen left the menu closes; with two, such as a popup over the statistics, the top
    // one goes and the menu stays.
    if (screenStackDepth() < 2)
        Exit();
    else
        Back();
}

void SafeHaven::Show() {
    if (!m_IsInitialized) {
        // Opened before the screens exist: carried out in the pass that initialises them.
        m_ShowPending = true;
        return;
    }
    Open();
}

void SafeHaven::Open() {
    if (!OnSafeHavenShow.Empty()) OnSafeHavenShow.Invoke();
    if (SafeHavenScreen* bar = m_SafeHavenScreen.Get()) bar->Screen_Show();
    ShowScreen(kFirstScreen, false);
}

bool SafeHaven::IsOpen() const {
    const SafeHavenScreen* bar = m_SafeHavenScreen.Get();
    return bar != nullptr && bar->isVisible();
}

bool SafeHaven::Known(const std::string& name) const {
    if (FindScreen(name) != nullptr) return true;
    PlatformLog::Error("Screen with name [ " + name + " ] doesn't exist !!!");
    return false;
}

void SafeHaven::ShowScreen(const std::string& inScreenName, bool inClearStack) {
    // Compared with the name as asked for. Main is opened as Statistics and so isn't the active
    // name itself: a call for Main clears the stack and shows the statistics again even when they
    // are already on top.
    if (activeScreenName() == inScreenName) return;
    const bool main = inScreenName == kMainScreen;
    const std::string target = main ? kFirstScreen : inScreenName;
    // A screen that does not exist is refused before the stack changes, so the menu stays usable.
    if (!Known(target)) {
        UpdateMainBarState();
        return;
    }
    // Without clearing, the hidden screen stays on the stack for Back() to return to.
    if (main || inClearStack)
        _ClearStack();
    else
        _HideTopScreen();
    _ShowScreen(target);
    if (SafeHavenScreen* bar = m_SafeHavenScreen.Get()) bar->MarkScreen(target);
    UpdateMainBarState();
}

void SafeHaven::ShowPopup(const std::string& inPopupName, const std::string& inCaption, const std::string& inText,
                          PopupHandler inHandler) {
    if (activeScreenName() == inPopupName) return;
    if (!Known(inPopupName)) {
        UpdateMainBarState();
        return;
    }
    _DisableTopScreen();
    _ShowScreen(inPopupName);
    // Caption, text and handler are passed on only when there is a handler and the popup really is
    // on top now; otherwise they could land on another popup.
    if (inHandler && activeScreenName() == inPopupName)
        if (auto* popup = dynamic_cast<BasePopupScreen*>(activeScreen())) {
            popup->SetCaption(inCaption);
            popup->SetText(inText);
            popup->SetHandler(std::move(inHandler));
        }
    UpdateMainBarState();
}

void SafeHaven::Back() {
    _Back();
    UpdateMainBarState();
}

void SafeHaven::Exit() {
    // The bar is hidden first and the event raised last, so listeners find IsOpen() false and the
    // stack already cleared.
    if (SafeHavenScreen* bar = m_SafeHavenScreen.Get()) bar->Screen_Hide();
    _ClearStack();
    if (!OnSafeHavenHide.Empty()) OnSafeHavenHide.Invoke();
}

void SafeHaven::DoCommand(const std::string& inCommand) {
    PlatformLog::Error("Unknown command " + inCommand);
}

void SafeHaven::UpdateMainBarState() {
    SafeHavenScreen* bar = m_SafeHavenScreen.Get();
    if (bar == nullptr) return;
    // With no active screen the cast gives null, and the bar is enabled.
    if (dynamic_cast<BasePopupScreen*>(activeScreen()) != nullptr)
        bar->Screen_Disable();
    else
        bar->Screen_Enable();
}

}  // namespace game
