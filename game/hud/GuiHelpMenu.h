#pragma once
// The first-help screen of a mission: the own-GUI layout "01Buttons_Layout" of the pivot
// "MainHelpFirst", shown while the mission's GUI state is the first help and hidden when it is
// left; its "Back_Button" returns to play (GuiHUD::SwitchBackFromFirstHelp). One per mission GUI
// scene, reached through Instance().
//
// Level data: {"type": "GuiHelpMenu"} in the mission's GUI scene.

#include "game/foundation/Engine.h"

namespace game {

class GUIBase_Layout;

class GuiHelpMenu : public Component {
public:
    static constexpr const char* PivotName = "MainHelpFirst";
    static constexpr const char* LayoutName = "01Buttons_Layout";
    static constexpr const char* BackButtonName = "Back_Button";  // released inside: back to play

    static GuiHelpMenu* Instance();
    static void ClearInstance();

    void Awake() override;
    void OnDestroy() override;

    // Looks the layout up; a missing pivot logs "'MainHelpFirst' not found!" and leaves the menu
    // without a layout (showing and hiding it then do nothing).
    void Init();
    // Queue the layout's show or hide through the GUI manager (debug lines "Show help", "Hidehelp").
    void Show();
    void Hide();

    // Null until Init found it.
    GUIBase_Layout* HelpLayout() const;

private:
    static inline Ref<GuiHelpMenu> s_Instance;
    Ref<GUIBase_Layout> m_HelpLayout;
};

}  // namespace game
