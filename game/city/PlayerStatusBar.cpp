/*
 * Mirrors the player's record into labels and a progress bar. Init finds the widgets and
 * subscribes to the record; InitData then writes the starting values, and from there each change
 * event runs the matching animated setter. The stored values are the starting points of the next
 * count, so every setter updates them along with the label. Gold, money and chips reach the
 * engine-UI top bar only through the direct setters, while the rank reaches it on both paths,
 * through SetPlayerLevel.
 */
#include "game/city/PlayerStatusBar.h"

#include <cmath>

#include "game/city/CityGUIResources.h"
#include "game/city/StatusBar.h"
#include "game/core/Game.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

// The label may sit on a child of the named widget, whereas SpriteIn below accepts a sprite only
// on the widget itself. Both return null when the widget is not found.
GUIBase_Label* LabelIn(const GUIBase_Layout& layout, const std::string& name) {
    GUIBase_Widget* widget = layout.GetWidget(name);
    return widget != nullptr ? widget->GetComponentInChildren<GUIBase_Label>(true) : nullptr;
}

GUIBase_Sprite* SpriteIn(const GUIBase_Layout& layout, const std::string& name) {
    GUIBase_Widget* widget = layout.GetWidget(name);
    return widget != nullptr ? widget->GetComponent<GUIBase_Sprite>() : nullptr;
}

// A half to the even neighbour, as the rest of the city rounds.
float RoundEven(float value) { return std::nearbyint(value); }

}  // namespace

void PlayerStatusBar::Init(GUIBase_Pivot* pivot, PlayerPersistantInfo* record) {
    // Drops the earlier subscriptions first: the tokens are overwritten below, and without them
    // the old handlers could no longer be removed.
    Destroy();
    if (record == nullptr)
        if (Game* game = Game::Instance()) record = &game->PlayerPersistentInfo();
    GUIBase_Layout* layout = pivot != nullptr ? pivot->GetLayout(kLayout) : nullptr;
    m_Dialog = layout;
    if (layout != nullptr) {
        m_Gold = AnimatedNumber(LabelIn(*layout, "Gold"));
        m_Money = AnimatedNumber(LabelIn(*layout, "$"));
        m_Chips = AnimatedNumber(LabelIn(*layout, "Chips"));
        m_Level = AnimatedNumber(LabelIn(*layout, "LevelText"));
        m_LevelProgress = AnimatedNumber(LabelIn(*layout, "ProgressText"));
        m_FullBar = SpriteIn(*layout, "FullBar");
        m_EmptyBar = SpriteIn(*layout, "EmptyBar");
    }
    m_Record = record;
    if (m_Record == nullptr) return;
    // The handlers capture this, so they must be removed before the bar goes away; the destructor
    // does it through Destroy. They are added even when no layout was found.
    m_GoldToken = m_Record->OnGoldChanged.Add([this] { OnGoldChanged(); });
    m_MoneyToken = m_Record->OnMoneyChanged.Add([this] { OnMoneyChanged(); });
    m_ChipsToken = m_Record->OnTicketChanged.Add([this] { OnChipsChanged(); });
    m_ExperienceToken = m_Record->OnExperienceChanged.Add([this] { OnExperienceChanged(); });
}

void PlayerStatusBar::Destroy() {
    // A null record means nothing is subscribed, which makes a repeated call harmless. Otherwise
    // the record must still be alive here.
    if (m_Record == nullptr) return;
    m_Record->OnGoldChanged.Remove(m_GoldToken);
    m_Record->OnMoneyChanged.Remove(m_MoneyToken);
    m_Record->OnTicketChanged.Remove(m_ChipsToken);
    m_Record->OnExperienceChanged.Remove(m_ExperienceToken);
    m_Record = nullptr;
}

void PlayerStatusBar::EnableControls(bool enable) {
    if (GUIBase_Layout* layout = m_Dialog.Get()) layout->EnableControls(enable);
}

// ----- Showing the numbers -----

void PlayerStatusBar::StopCount(const AnimatedNumber& number) {
    if (GUIBase_Label* label = number.Label()) label->StopRoutine(kCountRoutine);
}

void PlayerStatusBar::Show(const AnimatedNumber& number, const std::string& text) {
    if (GUIBase_Label* label = number.Label()) label->SetNewText(text);
}

// Starts a count without ending one already running on the label; callers run StopCount first so
// that two counts don't write to the same label.
void PlayerStatusBar::Count(const AnimatedNumber& number, int from, int to, const std::string& suffix) {
    if (GUIBase_Label* label = number.Label())
        label->StartRoutine(CityGUIResources::AnimateNumber(from, to, number, suffix), kCountRoutine);
}

// Needs Init first. Until this has run the stored values are 0, so an animated change would count
// up from 0.
void PlayerStatusBar::InitData() {
    if (m_Record == nullptr) return;
    SetGold(m_Record->gold());
    SetMoney(m_Record->money());
    SetChips(m_Record->numTickets());
    SetXp();
}

void PlayerStatusBar::SetGold(int gold) {
    // A count still running would write over the text set below.
    StopCount(m_Gold);
    m_GoldVal = gold;
    Show(m_Gold, std::to_string(gold));
    if (StatusBar* bar = StatusBar::Instance()) bar->SetGold();
}

void PlayerStatusBar::SetMoney(int money) {
    StopCount(m_Money);
    m_MoneyVal = money;
    Show(m_Money, std::to_string(money));
    if (StatusBar* bar = StatusBar::Instance()) bar->SetMoney();
}

void PlayerStatusBar::SetChips(int chips) {
    StopCount(m_Chips);
    m_ChipsVal = chips;
    Show(m_Chips, std::to_string(chips));
    if (StatusBar* bar = StatusBar::Instance()) bar->SetChips();
}

void PlayerStatusBar::SetXp() {
    if (m_Record == nullptr) return;
    StopCount(m_Level);
    StopCount(m_LevelProgress);
    const int rank = m_Record->rank();
    SetPlayerLevel(rank, m_Record->experience(), PlayerPersistantInfo::GetPlayerMinExperienceForRank(rank),
                   PlayerPersistantInfo::GetPlayerMaxExperienceForRank(rank), true);
}

void PlayerStatusBar::SetGoldAnimate(int gold) {
    StopCount(m_Gold);
    // Count has to read the old value before the next line replaces it. The target is stored at
    // once, not when the count ends: if 100 to 150 is interrupted by 180, the new count starts at
    // 150, whatever the label shows by then.
    Count(m_Gold, m_GoldVal, gold, "");
    m_GoldVal = gold;
}

void PlayerStatusBar::SetMoneyAnimate(int money) {
    StopCount(m_Money);
    Count(m_Money, m_MoneyVal, money, "");
    m_MoneyVal = money;
}

void PlayerStatusBar::SetChipsAnimate(int chips) {
    StopCount(m_Chips);
    Count(m_Chips, m_ChipsVal, chips, "");
    m_ChipsVal = chips;
}

void PlayerStatusBar::SetXpAnimate() {
    if (m_Record == nullptr) return;
    StopCount(m_Level);
    StopCount(m_LevelProgress);
    // Taken before SetPlayerLevel overwrites both fields; they are where the counts start.
    const int previousProgress = m_RankProgress;
    const int previousRank = m_RankVal;
    const int rank = m_Record->rank();
    // With false the labels are left to the counts below, but the filled bar jumps to its new
    // length right away.
    SetPlayerLevel(rank, m_Record->experience(), PlayerPersistantInfo::GetPlayerMinExperienceForRank(rank),
                   PlayerPersistantInfo::GetPlayerMaxExperienceForRank(rank), false);
    Count(m_Level, previousRank, m_RankVal, "");
    // From 40 to 65 the label counts 40 to 65; from 80 to 15 it counts 0 to 15 instead of running
    // backwards.
    Count(m_LevelProgress, m_RankProgress < previousProgress ? 0 : previousProgress, m_RankProgress, "%");
}

GUIBase_Widget* PlayerStatusBar::EmptyBarWidget() const {
    const GUIBase_Sprite* sprite = m_EmptyBar.Get();
    return sprite != nullptr ? sprite->Widget() : nullptr;
}

GUIBase_Widget* PlayerStatusBar::FullBarWidget() const {
    const GUIBase_Sprite* sprite = m_FullBar.Get();
    return sprite != nullptr ? sprite->Widget() : nullptr;
}

void PlayerStatusBar::SetPlayerLevel(int Level, int Xp, int MinXp, int MaxXp, bool updateGui) {
    const float fraction = StatusBar::RankFraction(Xp, MinXp, MaxXp);
    m_RankVal = Level;
    m_RankProgress = StatusBar::ProgressPercent(fraction);
    if (updateGui) {
        Show(m_Level, std::to_string(Level));
        Show(m_LevelProgress, std::to_string(m_RankProgress) + "%");
    }
    const GUIBase_Widget* empty = EmptyBarWidget();
    GUIBase_Widget* full = FullBarWidget();
    // Without both sprites only the bar's drawing is skipped; the stored values and the top bar
    // are still updated.
    if (empty != nullptr && full != nullptr) {
        const float width = empty->GetWidth();
        const Vector3 p = empty->GetTransform().LocalPosition();
        const float a = RoundEven(width * fraction);
        // Half the filled length, since the position set below is the filled bar's centre. With
        // width 200 and fraction 0.25, a is 50 and b is 25, so the centre lies at p.x - 75 and the
        // fill spans p.x - 100 to p.x - 50, starting at the empty bar's left end.
        const float b = RoundEven(width * fraction * 0.5f);
        full->GetTransform().SetLocalPosition(Vector3(p.x + b - width / 2.f, p.y, p.z));
        // The x scale is the length in pixels; a length rounded to 0 becomes 1, so the scale never
        // collapses to zero.
        full->GetTransform().SetLocalScale(a != 0.f ? Vector3(a, 1.f, 1.f) : Vector3(1.f, 1.f, 1.f));
        full->SetModify();
    }
    if (StatusBar* bar = StatusBar::Instance()) bar->SetLevel();
}

// ----- The record's change events -----

void PlayerStatusBar::OnGoldChanged() {
    if (m_Record != nullptr) SetGoldAnimate(m_Record->gold());
}

void PlayerStatusBar::OnMoneyChanged() {
    if (m_Record != nullptr) SetMoneyAnimate(m_Record->money());
}

void PlayerStatusBar::OnChipsChanged() {
    if (m_Record != nullptr) SetChipsAnimate(m_Record->numTickets());
}

// Needs no record check of its own, as SetXpAnimate makes it.
void PlayerStatusBar::OnExperienceChanged() { SetXpAnimate(); }

}  // namespace game
