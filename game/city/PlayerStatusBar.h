#pragma once
// The own-GUI status bar of the city HUD, bound to the layout "StatusBar" of the city HUD pivot:
// gold, money, chips, the rank and the progress towards the next rank with a filled bar. It follows
// the player's record through its change events and counts its numbers up and down; its direct
// setters also refresh the engine-UI top bar (StatusBar), which is the bar a player sees. Its own
// layout stays hidden: nothing shows it.

#include <string>

#include "game/foundation/Engine.h"
#include "game/gui/AnimatedNumber.h"
#include "game/gui/GUIBase_Layout.h"  // layout() reads the layout

namespace game {

class GUIBase_Pivot;
class GUIBase_Sprite;
class GUIBase_Widget;
class PlayerPersistantInfo;

class PlayerStatusBar {
public:
    static constexpr const char* kLayout = "StatusBar";
    // The name under which a count runs on its label; stopping it by name stops the count.
    static constexpr const char* kCountRoutine = "AnimateNumber";

    PlayerStatusBar() = default;
    PlayerStatusBar(const PlayerStatusBar&) = delete;
    PlayerStatusBar& operator=(const PlayerStatusBar&) = delete;
    ~PlayerStatusBar() { Destroy(); }

    // Takes the layout "StatusBar" of `pivot` (after the layout's initialisation, when its widgets
    // can be found), the labels of "Gold", "$", "Chips", "LevelText" and "ProgressText", the sprites
    // "FullBar" and "EmptyBar", and follows the record's gold, money, chips and experience. Missing
    // pieces are reported by the layout look-ups and left out. Without `record`, the run-wide game's.
    void Init(GUIBase_Pivot* pivot, PlayerPersistantInfo* record = nullptr);
    // Stops following the record.
    void Destroy();
    // The layout's controls on or off (the city input's lock).
    void EnableControls(bool enable);
    // The bar has no news button bound: no effect.
    void FlashNewsButton(bool) {}

    // The record's current gold, money and chips at once, then the rank.
    void InitData();
    // Stop a running count, keep the value, show it at once and refresh the top bar's number.
    void SetGold(int gold);
    void SetMoney(int money);
    void SetChips(int chips);
    // The rank and its progress at once.
    void SetXp();
    // Stop a running count and count from the value shown last to the new one.
    void SetGoldAnimate(int gold);
    void SetMoneyAnimate(int money);
    void SetChipsAnimate(int chips);
    // The rank counts from the previous rank, the progress from the previous percentage (from 0 when
    // the new one is lower: a new rank began).
    void SetXpAnimate();
    // The rank `Level` with `Xp` of the rank's `MinXp`..`MaxXp`: the full bar `a` = width x fraction
    // pixels wide (at least 1), placed from the empty bar's left end; the labels written when
    // `updateGui`; then the top bar's rank line.
    void SetPlayerLevel(int Level, int Xp, int MinXp, int MaxXp, bool updateGui);

    int GoldVal() const { return m_GoldVal; }
    int MoneyVal() const { return m_MoneyVal; }
    int rankProgress() const { return m_RankProgress; }
    int rankVal() const { return m_RankVal; }
    GUIBase_Layout* layout() const { return m_Dialog.Get(); }

private:
    void OnGoldChanged();
    void OnMoneyChanged();
    void OnChipsChanged();
    void OnExperienceChanged();
    static void StopCount(const AnimatedNumber& number);
    static void Count(const AnimatedNumber& number, int from, int to, const std::string& suffix);
    static void Show(const AnimatedNumber& number, const std::string& text);
    GUIBase_Widget* EmptyBarWidget() const;
    GUIBase_Widget* FullBarWidget() const;

    AnimatedNumber m_Chips{nullptr};
    int m_ChipsVal = 0;
    Ref<GUIBase_Layout> m_Dialog;
    Ref<GUIBase_Sprite> m_EmptyBar;  // its width is the bar's full length
    Ref<GUIBase_Sprite> m_FullBar;
    AnimatedNumber m_Gold{nullptr};
    int m_GoldVal = 0;
    AnimatedNumber m_Level{nullptr};
    AnimatedNumber m_LevelProgress{nullptr};
    AnimatedNumber m_Money{nullptr};
    int m_MoneyVal = 0;
    int m_RankProgress = 0;
    int m_RankVal = 0;

    PlayerPersistantInfo* m_Record = nullptr;  // lives for the whole run
    EventToken m_GoldToken, m_MoneyToken, m_ChipsToken, m_ExperienceToken;
};

}  // namespace game
