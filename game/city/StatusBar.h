#pragma once
// The city's top bar under the engine-UI root (EUIManager::statusBar): gold, money, casino chips,
// the rank ("Lv." and the number) with the progress towards the next rank as a percentage and a
// filled bar, an options button and a back button. It refreshes itself every frame from the
// player's record, writing a text only when its number changed and recomputing the rank line only
// when the rank or the experience changed. The screen stack rebinds the back button: on the bare map
// it asks whether to quit, over a screen it closes that screen.

#include <functional>
#include <string>

#include "game/foundation/Engine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class StatusBar : public Component {
public:
    // The progress percentage shown for a fraction 0..1 of a rank: rounded up, 100 shown as 99.
    static int ProgressPercent(float fraction);
    // The fraction 0..1 of the way from `minXp` to `maxXp`; 0 when they are equal.
    static float RankFraction(int xp, int minXp, int maxXp);

    // ----- Data (set in the scene) -----
    Ref<engine::Text> GoldText;
    Ref<engine::Text> MoneyText;
    Ref<engine::Text> ChipsText;
    Ref<engine::Text> LevelText;
    Ref<engine::Text> RankProgress;
    Ref<engine::Image> fullBar;  // its fill amount shows the progress
    Ref<engine::Button> OptionButton;
    Ref<engine::Button> BackButton;

    int currenLevel = 0;  // rank shown by the last level refresh
    int currentXp = 0;    // experience shown by the last level refresh

    // Set when the component is created, cleared when it is destroyed and at every scene change (a
    // reloaded city has its own bar).
    static StatusBar* Instance();
    static void ClearInstance() { s_Instance = nullptr; }

    // Binds the back button to showing the exit question (EUIManager::ExitDialog).
    void Awake() override;
    // With a city controller, the options button opens the options.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // SetGold, SetMoney, SetChips and SetLevel, in that order.
    void UpdateStates();
    // The texts take the record's gold, money and chips when they differ from what they show.
    void SetGold();
    void SetMoney();
    void SetChips();
    // The rank line, the percentage and the bar, when the rank or the experience changed.
    void SetLevel();

    // Shows the bar (its object active).
    void Show();
    // The options button takes clicks again.
    void Enable();
    // Nothing: the bar stays as it is while a screen is in front.
    void Disable() {}
    // Shows or hides the back button, drops all its listeners and makes `action` (may be empty) the
    // only one.
    void ShowBackButton(bool show, std::function<void()> action);
    // The options: an interstitial advertisement, the options read again from the preferences and
    // the options panel (EUIManager::mainOption) shown. Nothing without the engine-UI root.
    static void StatusBarOptionsPressed();

private:
    static inline Ref<StatusBar> s_Instance;
};

}  // namespace game
