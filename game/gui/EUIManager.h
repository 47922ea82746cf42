#pragma once
// The root of the city's engine-UI canvas: the screen stack (ScreenManager, on the same object), the
// status and bottom bars, the panels, screens and dialogs, the dialog backgrounds, the city's fire
// effects and the rewarded-video button, all set on the component in the scene. Every field may be
// unset: the steps that use one skip it.

#include <string>
#include <vector>

#include "game/foundation/Engine.h"

namespace engine {
class Button;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class EUICasino;
class ExitDialog;
class MainBottom;
class ScreenManager;
class StatusBar;
class UIScreen;

class EUIManager : public Component {
public:
    static constexpr int kAdRewardMoney = 5000;  // money for a rewarded video watched to the end
    static constexpr int kAdRewardGold = 40;     // gold for the same video

    // ----- Data (set in the scene) -----
    Ref<StatusBar> statusBar;
    Ref<MainBottom> mainBottom;
    Ref<SceneObject> mainOption;  // the options panel
    Ref<SceneObject> helpPanel;
    Ref<UIScreen> shop;
    Ref<UIScreen> equip;          // the loadout screen
    Ref<EUICasino> casino;  // the casino screen
    Ref<SceneObject> DialogBg1;   // the two dialog backgrounds
    Ref<SceneObject> DialogBg2;
    Ref<UIScreen> MissionStartDialog;
    Ref<UIScreen> MissionResultDialog;
    Ref<UIScreen> StoryChapter;
    Ref<UIScreen> SiteInfo;
    Ref<UIScreen> DailyRewardDialog;
    Ref<UIScreen> SpecialRewardDialog;
    Ref<UIScreen> ObjectiveCompletedDialog;
    Ref<UIScreen> PromotionDialog;
    Ref<game::ExitDialog> ExitDialog;
    Ref<engine::Text> CityObjective;
    Ref<engine::RectTransform> CityCanvasRect;
    Ref<SceneObject> CitySpecialIcon;       // icon templates of the map's sites
    Ref<SceneObject> CityStoryMissionIcon;
    std::vector<Ref<engine::ParticleSystem>> effectFire;  // the city's fires
    Ref<SceneObject> bg;
    Ref<engine::Button> AdButton;  // the rewarded-video button

    // Set when the component is created, cleared when it is destroyed (a reloaded city has its own).
    static EUIManager* Instance();
    static void ClearInstance() { s_Instance = nullptr; }

    // The rewarded-video button's click is bound to OnAdButton.
    void Awake() override;
    // The options panel, the shop and the loadout screen start hidden.
    void Start() override;
    void OnDestroy() override;

    // The screen stack on this object, looked up on first use; null when the object has none.
    ScreenManager* GetScreenManager();

    // Background 1 is active exactly when `show` and index 1, background 2 when `show` and index 2.
    void ShowDialogBg(int index, bool show);
    // Showing activates every fire whose object is not active in the hierarchy; hiding deactivates
    // every playing fire whose object name does not begin with "splash".
    void ShowFires(bool show);
    // The city objective line is not shown on this layer: no effect.
    void ShowCityObjective(const std::string&) {}
    void ShowCityObjective(bool) {}

    // Plays a rewarded video; watched to the end, the player gets kAdRewardMoney money and
    // kAdRewardGold gold and the record is saved.
    void OnAdButton();
    // The reward itself, on the run-wide game's record (nothing without a game, logged).
    static void GiveAdReward();

private:
    static inline Ref<EUIManager> s_Instance;
    Ref<ScreenManager> m_ScreenManager;
};

}  // namespace game
