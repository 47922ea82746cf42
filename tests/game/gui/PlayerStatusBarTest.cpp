// The city HUD's own-GUI status bar on a layout "StatusBar" built in the test: it binds its labels
// and bar sprites by name, follows the record's changes with counts that a second change restarts
// from the value reached, and sizes its full bar from the empty bar's width.

#include <gtest/gtest.h>

#include <string>

#include "TextWidgetFixture.h"
#include "engine/core/Time.h"
#include "game/city/PlayerStatusBar.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class PlayerStatusBarTest : public test::TextWidgetTest {
protected:
    static constexpr float kBarWidth = 200.f;  // design pixels
    static constexpr Vector2 kBarAt{400.f, 40.f};

    PlayerStatusBarTest() {
        layout = &MakeLayout(game::PlayerStatusBar::kLayout, pivot->Owner(), 0);
        gold = &MakeLabel("Gold", {100.f, 40.f}, "");
        money = &MakeLabel("$", {200.f, 40.f}, "");
        chips = &MakeLabel("Chips", {300.f, 40.f}, "");
        level = &MakeLabel("LevelText", {500.f, 40.f}, "");
        progress = &MakeLabel("ProgressText", {600.f, 40.f}, "");
        empty = &MakeWidget("EmptyBar", layout->Owner(), kBarAt, kBarWidth, 10.f, 0);
        empty->Owner().AddComponent<game::GUIBase_Sprite>();
        full = &MakeWidget("FullBar", layout->Owner(), kBarAt, 1.f, 10.f, 1);
        full->Owner().AddComponent<game::GUIBase_Sprite>();
        StepFrames(2);  // the layout initialises its widgets
        bar.Init(pivot, &record);
    }

    game::PlayerPersistantInfo record;
    game::PlayerStatusBar bar;
    game::GUIBase_Label *gold = nullptr, *money = nullptr, *chips = nullptr, *level = nullptr, *progress = nullptr;
    game::GUIBase_Widget *empty = nullptr, *full = nullptr;
};

TEST_F(PlayerStatusBarTest, ItBindsItsLayoutAndShowsTheRecordAtOnce) {
    ASSERT_EQ(bar.layout(), layout) << log.Text();
    record.PlayerData.Params.Gold = 12;
    record.PlayerData.Params.Money = 340;
    record.PlayerData.Params.Tickets = 5;
    bar.InitData();
    EXPECT_EQ(gold->GetText(), "12");
    EXPECT_EQ(money->GetText(), "340");
    EXPECT_EQ(chips->GetText(), "5");
    EXPECT_EQ(bar.GoldVal(), 12);
    EXPECT_EQ(bar.MoneyVal(), 340);
    EXPECT_EQ(level->GetText(), std::to_string(record.rank()));
    bar.EnableControls(false);
    EXPECT_FALSE(layout->IsControlEnabled());
    bar.EnableControls(true);
    EXPECT_TRUE(layout->IsControlEnabled());
}

TEST_F(PlayerStatusBarTest, TheFullBarGrowsFromTheEmptyBarsLeftEnd) {
    const struct {
        int xp, minXp, maxXp;
        float width;    // of the full bar, design pixels (its x scale)
        float offset;   // of its centre from the empty bar's left end
        int percent;
    } cases[] = {
        {0, 0, 100, 1.f, 0.f, 0},       // empty: scale 1, at the left end
        {25, 0, 100, 50.f, 25.f, 25},
        {100, 0, 100, 200.f, 100.f, 99},
        {1, 0, 400, 0.f, 0.f, 1},        // 0.5 pixel rounds to the even 0: scale 1
        {3, 0, 400, 2.f, 1.f, 1},        // 1.5 rounds to 2, its half 0.75 to 1
        {5, 5, 5, 1.f, 0.f, 0},          // min = max: empty
    };
    for (const auto& c : cases) {
        bar.SetPlayerLevel(3, c.xp, c.minXp, c.maxXp, true);
        const Vector3 scale = full->GetTransform().LocalScale();
        EXPECT_EQ(scale.x, c.width == 0.f ? 1.f : c.width) << c.xp << "/" << c.maxXp;
        EXPECT_FLOAT_EQ(full->GetTransform().LocalPosition().x, kBarAt.x - kBarWidth / 2.f + c.offset)
            << c.xp << "/" << c.maxXp;
        EXPECT_EQ(bar.rankProgress(), c.percent);
        EXPECT_EQ(progress->GetText(), std::to_string(c.percent) + "%");
        EXPECT_EQ(level->GetText(), "3");
    }
    // Without updating the labels, only the values and the bar change.
    bar.SetPlayerLevel(4, 50, 0, 100, false);
    EXPECT_EQ(bar.rankVal(), 4);
    EXPECT_EQ(level->GetText(), "3");
}

TEST_F(PlayerStatusBarTest, ARecordChangeCountsAndASecondChangeCountsFromTheValueKept) {
    record.PlayerData.Params.Gold = 10;
    bar.InitData();
    record.AddGold(15);
    EXPECT_EQ(bar.GoldVal(), 25) << "the value is kept at once";
    Step();
    EXPECT_NE(gold->GetText(), "10");
    EXPECT_NE(gold->GetText(), "25") << "counting";
    StepFrames(60);
    EXPECT_EQ(gold->GetText(), "25");
    // A second change while a count runs stops it and counts from the value kept (25), not from the
    // one the label has reached.
    record.AddGold(75);  // 25 -> 100: steps of 5
    StepFrames(3);
    ASSERT_NE(gold->GetText(), "100") << "mid-count";
    record.AddGold(10);
    EXPECT_EQ(bar.GoldVal(), 110);
    Step();
    const int shown = std::stoi(gold->GetText());
    EXPECT_GT(shown, 100) << "the new count starts from 100";
    StepFrames(60);
    EXPECT_EQ(gold->GetText(), "110");
}

}  // namespace
