#pragma once
// The account menu's main bar (pivot "SafeHaven_Screen", layout "SafeHaven_Layout"): the
// statistics, login, friends and backup buttons open their screen with the stack cleared, the back
// button closes the menu. Buttons act when touched. The achievements button is always hidden; the
// friends and backup buttons stay dimmed while the menu has no such screen.
// While shown, the bar refreshes its buttons every kRefreshPeriod seconds (disabled while the bar
// is, under a popup).

#include "game/gui/BaseMenuScreen.h"

namespace game {

class GUIBase_Layout;
class GUIBase_Pivot;

class SafeHavenScreen : public BaseMenuScreen {
public:
    static constexpr const char* kPivot = "SafeHaven_Screen";
    static constexpr const char* kLayout = "SafeHaven_Layout";
    static constexpr float kRefreshPeriod = 2.f;  // seconds

    void OnGUI_Destroy() override;
    void OnGUI_Disable() override;
    void OnGUI_Enable() override;
    void OnGUI_Hide() override;
    void OnGUI_Init() override;
    void OnGUI_Show() override;
    void OnGUI_Update() override {}

    void OnArchievements();
    void OnStatistics();
    void OnLogin();
    void OnFriends();
    void OnBackup();
    void OnBackButton();
    // The host marks the screen it shows: "Statistics" forces the statistics button down.
    void MarkScreen(const std::string& screenName);
    // The statistics and back buttons disabled exactly when `disable`; achievements hidden.
    void UpdateGUIByConnectionStatus(bool disable);
    // The repeating refresh, called by name.
    void UpdateGUIByConnectionStatus() { UpdateGUIByConnectionStatus(!isEnabled()); }

    GUIBase_Button* Button(const std::string& name) const;

private:
    void SetDownStates(const GUIBase_Button* touched);
    void Open(const char* button, const char* screen);

    Ref<GUIBase_Pivot> m_Pivot;
    Ref<GUIBase_Layout> m_Layout;
    Ref<GUIBase_Button> m_Archievements, m_Statistics, m_Back, m_Login, m_Friends, m_Backup;
};

}  // namespace game
