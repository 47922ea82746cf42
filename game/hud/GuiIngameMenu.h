#pragma once
// The in-mission pause menu's controller (one per mission GUI scene), reached through Instance().
// The player sees the engine-UI menu (EUIIngame::Instance()->Menu), which this shows and hides and
// whose resume and leave buttons it binds; the own-GUI pivots "IngameMenu" (layout "Menu_Layout"
// with "ResumeButton", "OptButton", "HelpButton", "ExitButton"), "Loading" and "MainHelp" (help
// page "01Buttons_Layout", or "Xperia_Layout" on the phone with the slide-out pad, with its
// "Back_Button") are looked up by name and must exist, else the menu stays uninitialised.
//
// Keys: Escape resumes the game while the menu is on view, except in the first after-frame pass
// after it opened (the key press that opened it does not close it). Resuming also closes the
// options and help panels open over the menu. In debug builds the M key leaves for the city at
// once; the leave action runs at most once per GUI scene.
//
// Level data: {"type": "GuiIngameMenu"} in the mission's GUI scene.

#include <string>

#include "game/foundation/Engine.h"

namespace game {

class GUIBase_Layout;
class GUIBase_Pivot;
class Mission;

class GuiIngameMenu : public Component {
public:
    static constexpr const char* s_ExitButtonName = "ExitButton";
    static constexpr const char* s_HelpButtonName = "HelpButton";
    static constexpr const char* s_LayoutName = "Menu_Layout";
    static constexpr const char* s_OptButtonName = "OptButton";
    static constexpr const char* s_PivotHelpName = "MainHelp";
    static constexpr const char* s_PivotLoadingName = "Loading";
    static constexpr const char* s_PivotName = "IngameMenu";
    static constexpr const char* s_ResumeButtonName = "ResumeButton";
    static constexpr const char* s_HelpLayoutName = "01Buttons_Layout";
    static constexpr const char* s_HelpLayoutXperiaName = "Xperia_Layout";
    static constexpr const char* s_HelpBackButtonName = "Back_Button";

    static GuiIngameMenu* Instance();
    static void ClearInstance();
    // Whether the M key leaves for the city: on in debug builds, off in release builds (a player
    // must not lose a mission to a stray key). Tests switch it.
    static bool LeaveKeyEnabled() { return s_LeaveKeyEnabled; }
    static void SetLeaveKeyEnabled(bool on) { s_LeaveKeyEnabled = on; }

    void Awake() override;
    // Gives the own-GUI options screen its close callback (OnOptionsHide).
    void Start() override;
    void OnDestroy() override;
    // The M key (see LeaveKeyEnabled).
    void Update() override;
    // Escape while the menu is on view and initialised (see the header comment).
    void LateUpdate() override;

    // Once per mission, after the HUD's Init: the look-ups above, the own-GUI buttons' release
    // callbacks, the options screen in its in-mission mode and the control layout editor set up,
    // then the engine-UI menu's buttons. The mission is kept for the restart button.
    void Init(Mission& mission);
    // The engine-UI menu shown (or hidden); the own GUI's pause layout is left to its data.
    void Show();
    void Hide();
    // Has no effect on the menu (kept: the mission reports a focus loss with it).
    void DisableRestartButton(bool disable) { m_RestartDisabled = disable; }
    // Shows the own-GUI pivot "Loading" at once.
    void ShowLoadingScreen();
    // The own-GUI options screen has gone: the pause pivot's controls back on, the menu shown.
    void OnOptionsHide();
    // The restart button: the mission restarts from its checkpoint at time scale 1.
    void RestartFromCheckpoint();

    // ----- The menu's actions -----
    // Resume: the options and help panels closed, then the HUD's switch back to play.
    void ResumeButtonDelegate();
    // Leave: the first time only, the menu hidden and the main menu loaded.
    void ExitButtonDelegate();
    // The own-GUI forms (act only when released inside).
    void ResumeButtonDelegate(bool inside) {
        if (inside) ResumeButtonDelegate();
    }
    void ExitButtonDelegate(bool inside) {
        if (inside) ExitButtonDelegate();
    }
    void HelpButtonDelegate(bool inside);
    void OptButtonDelegate(bool inside);
    void OnBackFromHelp(bool inside);

    bool Initialised() const { return m_IsInitialized; }
    bool IsShown() const { return m_IsVisible; }
    bool IsExiting() const { return exiting; }
    bool RestartDisabled() const { return m_RestartDisabled; }
    GUIBase_Layout* HelpLayout() const;  // null until Init found it

private:
    void ExitToMainMenu();

    static inline Ref<GuiIngameMenu> s_Instance;
#ifdef NDEBUG
    static inline bool s_LeaveKeyEnabled = false;
#else
    static inline bool s_LeaveKeyEnabled = true;
#endif

    bool exiting = false;
    bool HACK_disableInputForOneTick = false;
    Ref<GUIBase_Layout> m_HelpLayout;
    bool m_IsInitialized = false;
    bool m_IsVisible = false;
    Ref<GUIBase_Layout> m_Layout;
    Ref<GUIBase_Pivot> m_Pivot;
    Ref<GUIBase_Pivot> m_PivotLoading;
    Ref<Mission> m_Mission;
    bool m_RestartDisabled = false;
};

}  // namespace game
