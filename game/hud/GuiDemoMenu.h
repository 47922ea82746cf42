#pragma once
// A level chooser on the own GUI (the scene "DemoMenu"): six buttons of the layout "Play_Layout"
// (pivot "MenuPivot"), each starting one fixed level with a fixed mission type and subtype,
// without the city map. 0.2 s after its first after-frame pass it binds the buttons and shows the
// menu; a press hides the menu, shows the pivot "Loading" and loads the level 0.5 s later.
//
// A button whose level is not shipped (no scene file) is shown disabled: a press could only hide
// the menu for a load that never comes.
//
// Level data: {"type": "GuiDemoMenu"} in the scene that holds the pivots.

#include <array>
#include <string>
#include <string_view>

#include "game/city/E_MissionType.h"
#include "game/foundation/Engine.h"

namespace game {

class GUIBase_Layout;
class GUIBase_Pivot;

class GuiDemoMenu : public Component {
public:
    struct DemoLevel {
        std::string_view button;  // in "Play_Layout"
        std::string_view level;   // the scene
        E_MissionType type;
        std::string_view subtype;
    };
    static constexpr std::array<DemoLevel, 6> kLevels = {{
        {"PlayLevel1_1Button", "underpass", E_MissionType::CarryResources, "GamePlay1"},
        {"PlayLevel1_2Button", "underpass", E_MissionType::KillZombies, "GamePlay1"},
        {"PlayLevel1_3Button", "ulicka_01", E_MissionType::KillZombies, "GamePlay1_kill"},
        {"PlayLevel2_1Button", "mall", E_MissionType::TimeDefense, "GamePlay2_def"},
        {"PlayLevel2_2Button", "mall", E_MissionType::CarryResources, "GamePlay3_carry"},
        {"PlayLevel2_3Button", "ulicka_01", E_MissionType::CarryResources, "GamePlay1"},
    }};
    static constexpr float kSetUpDelay = 0.2f;  // seconds of level time after the first pass
    static constexpr float kLoadDelay = 0.5f;   // seconds from a press to the load

    static GuiDemoMenu* Instance();

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // The press of kLevels[index] (released inside): the choice, then the load 0.5 s later.
    void OnLevelButton(size_t index);
    // Delayed call by name: logs "Loading demo level <level>" and loads the level.
    void LoadDemoLevel();

    // Whether the data folder ships the scene `level`.
    static bool LevelShipped(std::string_view level);

    bool IsInitialized() const { return m_IsInitialized; }
    const std::string& ChosenLevel() const { return m_Level; }

private:
    static inline Ref<GuiDemoMenu> s_Instance;

    bool m_IsInitialized = false;
    Ref<GUIBase_Layout> m_LayoutPlay;
    std::string m_Level;
    Ref<GUIBase_Pivot> m_PivotLoading;
    Ref<GUIBase_Pivot> m_PivotMain;
    bool m_Shown = false;
    float TimeSinceStartup = 0.f;
    bool m_Refreshed = false;  // the first after-frame pass stored TimeSinceStartup
};

}  // namespace game
