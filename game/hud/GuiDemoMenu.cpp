/*
 * Binds the level buttons once, shortly after the scene starts, and turns a press into a delayed
 * scene load. LateUpdate waits out the set-up delay, looks up the pivots and the layout, registers
 * one delegate per entry of kLevels and shows the menu. A press runs OnLevelButton, which stores
 * the level and the mission choice, swaps the pivots and schedules LoadDemoLevel by name.
 */
#include "game/hud/GuiDemoMenu.h"

#include <filesystem>

#include "engine/data/DataPath.h"
#include "game/core/Game.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/QVGuiManager.h"

namespace game {
namespace {

// The method name registered here must equal the string OnLevelButton gives to Invoke.
const auto s_type =
    ComponentType<GuiDemoMenu>("GuiDemoMenu").Method("LoadDemoLevel", &GuiDemoMenu::LoadDemoLevel);

constexpr const char* kPivotMain = "MenuPivot";
constexpr const char* kPivotLoading = "Loading";
constexpr const char* kLayoutPlay = "Play_Layout";

}  // namespace

GuiDemoMenu* GuiDemoMenu::Instance() {
    return s_Instance.Get();
}

void GuiDemoMenu::Awake() {
    s_Instance = this;
}

void GuiDemoMenu::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

// The error_code overload does not throw, so a missing or unreadable path gives false. For the
// level "mall" the file is Scenes/mall.json under the data root.
bool GuiDemoMenu::LevelShipped(std::string_view level) {
    std::error_code error;
    return std::filesystem::is_regular_file(
        engine::DataPath::Root() / "Scenes" / (std::string(level) + ".json"), error);
}

void GuiDemoMenu::LateUpdate() {
    if (!m_Refreshed) {
        m_Refreshed = true;
        // The delay counts from this pass: a first pass at 1.5 s puts the set-up in the first pass
        // after 1.7 s.
        TimeSinceStartup = Time::TimeSinceLevelLoad();
    }
    if (m_IsInitialized || Time::TimeSinceLevelLoad() - TimeSinceStartup <= kSetUpDelay) return;
    // Set before the lookups, so a missing manager is logged once and not again every frame.
    m_IsInitialized = true;
    QVGuiManager* gui = QVGuiManager::Instance();
    if (gui == nullptr) {
        PlatformLog::Error(
            "GuiDemoMenu::LateUpdate() ... no GUI manager in the scene; the demo menu is not shown");
        return;
    }
    m_PivotMain = gui->GetPivot(kPivotMain);
    m_PivotLoading = gui->GetPivot(kPivotLoading);
    m_LayoutPlay = GuiBaseUtils::GetLayout(kLayoutPlay, m_PivotMain.Get());
    if (GUIBase_Layout* layout = m_LayoutPlay.Get()) {
        // Each delegate keeps a Ref and tests it at the press, so a press after the menu is gone
        // does nothing.
        const Ref<GuiDemoMenu> self = this;
        for (size_t i = 0; i < kLevels.size(); ++i) {
            GUIBase_Button* button =
                GuiBaseUtils::RegisterButtonDelegate(layout, std::string(kLevels[i].button),
                                                     GUIBase_Button::TouchDelegate{}, [self, i](bool inside) {
                                                         GuiDemoMenu* menu = self.Get();
                                                         if (menu != nullptr && inside)
                                                             menu->OnLevelButton(i);
                                                     });
            if (button != nullptr && !LevelShipped(kLevels[i].level)) button->SetDisabled(true);
        }
    }
    if (!m_Shown && !m_PivotMain.IsNull()) {
        m_Shown = true;
        gui->ShowPivot(m_PivotMain.Get(), true);
    }
}

void GuiDemoMenu::OnLevelButton(size_t index) {
    if (index >= kLevels.size()) return;
    const DemoLevel& choice = kLevels[index];
    if (!LevelShipped(choice.level)) return;  // a disabled button never gets here; a stray call does nothing
    m_Level = std::string(choice.level);
    if (Game* game = Game::Instance()) {
        game->StandaloneMission = false;
        game->MissionType = choice.type;
        game->MissionSubtype = std::string(choice.subtype);
    }
    if (QVGuiManager* gui = QVGuiManager::Instance()) {
        if (!m_PivotMain.IsNull()) gui->ShowPivot(m_PivotMain.Get(), false);
        if (!m_PivotLoading.IsNull()) gui->ShowPivot(m_PivotLoading.Get(), true);
    }
    Invoke("LoadDemoLevel", kLoadDelay);
}

void GuiDemoMenu::LoadDemoLevel() {
    PlatformLog::Info("Loading demo level " + m_Level);
    SceneLoader::LoadScene(m_Level, LoadSceneMode::Single);
}

}  // namespace game
