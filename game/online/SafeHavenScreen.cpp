/*
 * Binds the bar's widgets once in OnGUI_Init, then keeps each button's disabled state in step with
 * the bar itself. A repeating call, found by name, runs from show to hide; enabling and disabling
 * the bar refresh at once on their own. A touch that opens a screen goes through Open, which sets
 * the down states and then asks the owner menu for the screen by name. The owner is looked up at
 * each use and may be null, in which case no screen opens or closes.
 */
#include "game/online/SafeHavenScreen.h"

#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"
#include "game/online/SafeHaven.h"

namespace game {
namespace {

// The cast picks the overload without arguments, since the bare name is ambiguous. The registered
// string has to stay equal to kRefreshMethod, because the repeating call is started, queried and
// cancelled by that string.
const auto s_type = ComponentType<SafeHavenScreen>("SafeHavenScreen")
                        .Method("UpdateGUIByConnectionStatus",
                                static_cast<void (SafeHavenScreen::*)()>(&SafeHavenScreen::UpdateGUIByConnectionStatus));

constexpr const char* kRefreshMethod = "UpdateGUIByConnectionStatus";

}  // namespace

void SafeHavenScreen::OnGUI_Init() {
    m_Pivot = GetPivot(kPivot);
    m_Layout = GetLayout(kPivot, kLayout);
    GUIBase_Layout* layout = m_Layout.Get();
    // Handlers hold this Ref and test it at each touch, so one that outlives the bar does nothing.
    const Ref<SafeHavenScreen> self = this;
    auto touch = [self](void (SafeHavenScreen::*action)()) {
        return [self, action](GUIBase_Widget*) {
            if (SafeHavenScreen* bar = self.Get()) (bar->*action)();
        };
    };
    m_Archievements = PrepareButton(layout, "Archievements_Button", touch(&SafeHavenScreen::OnArchievements), nullptr);
    m_Statistics = PrepareButton(layout, "Statistics_Button", touch(&SafeHavenScreen::OnStatistics), nullptr);
    m_Back = PrepareButton(layout, "Back_Button", touch(&SafeHavenScreen::OnBackButton), nullptr);
    m_Login = PrepareButton(layout, "Login_Button", touch(&SafeHavenScreen::OnLogin), nullptr);
    m_Friends = PrepareButton(layout, "Friends_Button", touch(&SafeHavenScreen::OnFriends), nullptr);
    m_Backup = PrepareButton(layout, "Backup_Button", touch(&SafeHavenScreen::OnBackup), nullptr);
    for (const Ref<GUIBase_Button>& b : {m_Archievements, m_Statistics, m_Back, m_Login, m_Friends, m_Backup})
        b.Get()->autoColorLabels = true;
    // These two are the buttons whose down state SetDownStates drives; the others are never forced
    // down.
    m_Archievements.Get()->stayDown = true;
    m_Statistics.Get()->stayDown = true;
    SetInitialized(true);
}

// Names are the layout's widget names, matched exactly, spelling included; an unknown name gives
// null, which SetDownStates takes as "release both".
GUIBase_Button* SafeHavenScreen::Button(const std::string& name) const {
    if (name == "Archievements_Button") return m_Archievements.Get();
    if (name == "Statistics_Button") return m_Statistics.Get();
    if (name == "Back_Button") return m_Back.Get();
    if (name == "Login_Button") return m_Login.Get();
    if (name == "Friends_Button") return m_Friends.Get();
    if (name == "Backup_Button") return m_Backup.Get();
    return nullptr;
}

void SafeHavenScreen::OnGUI_Show() {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowPivot(m_Pivot.Get(), true);
    // Refreshes now, because the first repeating call comes only after a full kRefreshPeriod (2
    // s).
    UpdateGUIByConnectionStatus(!isEnabled());
    // The test keeps a second show without a hide between from starting a second repeat.
    if (!IsInvoking(kRefreshMethod)) InvokeRepeating(kRefreshMethod, kRefreshPeriod, kRefreshPeriod);
}

void SafeHavenScreen::OnGUI_Hide() {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowPivot(m_Pivot.Get(), false);
    CancelInvoke(kRefreshMethod);
}

void SafeHavenScreen::OnGUI_Destroy() {
    // Covers a bar destroyed while still shown, where OnGUI_Hide has not ended the repeat.
    CancelInvoke(kRefreshMethod);
}

void SafeHavenScreen::OnGUI_Enable() {
    if (GUIBase_Pivot* pivot = m_Pivot.Get()) pivot->EnableControls(true);
    UpdateGUIByConnectionStatus(false);
}

void SafeHavenScreen::OnGUI_Disable() {
    if (GUIBase_Pivot* pivot = m_Pivot.Get()) pivot->EnableControls(false);
    UpdateGUIByConnectionStatus(true);
}

void SafeHavenScreen::UpdateGUIByConnectionStatus(bool disable) {
    for (const Ref<GUIBase_Button>& b : {m_Statistics, m_Back, m_Login})
        if (GUIBase_Button* button = b.Get()) button->SetDisabled(disable);
    // A button whose screen the menu has not got stays dimmed: it would open nothing.
    const auto* menu = dynamic_cast<const SafeHaven*>(OwnerMenu());
    // Dimmed for any of three reasons: the bar is disabled, the owner is not a SafeHaven, or it
    // lacks the screen. With `disable` false and no "Friends" screen the button is still disabled.
    if (GUIBase_Button* friends = m_Friends.Get())
        friends->SetDisabled(disable || menu == nullptr || !menu->HasScreen("Friends"));
    if (GUIBase_Button* backup = m_Backup.Get())
        backup->SetDisabled(disable || menu == nullptr || !menu->HasScreen("Backup"));
    // Hidden again at each refresh, so nothing that shows it in between lasts beyond the next one.
    if (GUIBase_Button* a = m_Archievements.Get())
        if (GUIBase_Widget* w = a->Widget()) w->Show(false, true);
}

// At most one of the two ends up down. Any other button, such as login, matches neither and
// releases both.
void SafeHavenScreen::SetDownStates(const GUIBase_Button* touched) {
    if (GUIBase_Button* a = m_Archievements.Get()) a->ForceDownStatus(a == touched);
    if (GUIBase_Button* s = m_Statistics.Get()) s->ForceDownStatus(s == touched);
}

// Other screen names leave the down states as they are.
void SafeHavenScreen::MarkScreen(const std::string& screenName) {
    if (screenName == "Statistics") SetDownStates(m_Statistics.Get());
}

// `button` is a widget name for Button(), `screen` a name known to the owner menu. Without an
// owner only the down states change.
void SafeHavenScreen::Open(const char* button, const char* screen) {
    SetDownStates(Button(button));
    if (IScreenOwner* owner = OwnerMenu()) owner->ShowScreen(screen, true);
}

void SafeHavenScreen::OnArchievements() {
    SetDownStates(m_Archievements.Get());
}

void SafeHavenScreen::OnStatistics() {
    Open("Statistics_Button", "Statistics");
}

void SafeHavenScreen::OnLogin() {
    Open("Login_Button", "Login");
}

void SafeHavenScreen::OnFriends() {
    Open("Friends_Button", "Friends");
}

void SafeHavenScreen::OnBackup() {
    Open("Backup_Button", "Backup");
}

void SafeHavenScreen::OnBackButton() {
    if (IScreenOwner* owner = OwnerMenu()) owner->Exit();
}

}  // namespace game
