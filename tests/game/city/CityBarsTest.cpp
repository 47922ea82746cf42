// The city's top bar and bottom bar on the shipped city: the numbers follow the player's record,
// the rank line and its bar with the progress rounded up and held at 99 %, the cache that keeps an
// unchanged rank line as it is, the bottom bar's buttons, and the options from either bar.

#include <gtest/gtest.h>

#include "CityFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/CityInput.h"
#include "game/city/CityManager.h"
#include "game/city/CityScreenTracker.h"
#include "game/city/EUICasino.h"
#include "game/city/MainBottom.h"
#include "game/city/StatusBar.h"
#include "game/gui/EUIManager.h"
#include "game/gui/ScreenManager.h"
#include "game/gui/UIScreen.h"

namespace {

using game::PlayerPersistantInfo;
using game::StatusBar;

constexpr int kSettleFrames = 20;

class CityBarsTest : public test::CityTest {
protected:
    CityBarsTest() {
        MakeGame(1, 0);
        engine::Preferences::SetInt("intro_video", 1);
        EXPECT_TRUE(LoadStartedCity()) << log.Text();
        StepFrames(kSettleFrames);
        record = &game::Game::Instance()->PlayerPersistentInfo();
        bar = StatusBar::Instance();
        bottom = game::MainBottom::Instance();
    }

    static std::string Shown(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }

    PlayerPersistantInfo* record = nullptr;
    StatusBar* bar = nullptr;
    game::MainBottom* bottom = nullptr;
};

TEST(CityBarsRules, TheProgressIsRoundedUpAndNeverShowsAFullRank) {
    const struct {
        int xp, minXp, maxXp;
        int percent;
    } cases[] = {
        {100, 100, 199, 0},   {101, 100, 199, 2},  // 1/99 rounds up
        {199, 100, 199, 99},  // the top of a rank
        {150, 100, 200, 50},  {50, 100, 200, 0},   // below the rank: clamped
        {500, 100, 200, 99},  // above it
        {7, 7, 7, 0},         // a rank whose minimum and maximum are equal
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatusBar::ProgressPercent(StatusBar::RankFraction(c.xp, c.minXp, c.maxXp)), c.percent)
            << c.xp << " of " << c.minXp << ".." << c.maxXp;
}

TEST_F(CityBarsTest, TheTopBarFollowsTheRecord) {
    ASSERT_NE(bar, nullptr) << log.Text();
    record->PlayerData.Params.Gold = 25;
    record->PlayerData.Params.Money = 1234;
    record->PlayerData.Params.Tickets = 3;
    const int top = PlayerPersistantInfo::GetPlayerMaxExperienceForRank(1);
    ASSERT_GT(top, 0);
    record->PlayerData.Params.Experience = top;
    Step();
    EXPECT_EQ(Shown(bar->GoldText), "25");
    EXPECT_EQ(Shown(bar->MoneyText), "1234");
    EXPECT_EQ(Shown(bar->ChipsText), "3");
    EXPECT_EQ(Shown(bar->LevelText), "Lv.1");
    EXPECT_EQ(Shown(bar->RankProgress), "99%") << "the top of a rank";
    ASSERT_TRUE(bar->fullBar);
    EXPECT_FLOAT_EQ(bar->fullBar->FillAmount(), 0.99f);

    // The first point of the next rank.
    record->PlayerData.Params.Experience = top + 1;
    Step();
    EXPECT_EQ(Shown(bar->LevelText), "Lv.2");
    EXPECT_EQ(Shown(bar->RankProgress), "0%");
    EXPECT_FLOAT_EQ(bar->fullBar->FillAmount(), 0.f);

    // Unchanged rank and experience: the rank line is not written again.
    bar->LevelText->SetText("kept");
    bar->RankProgress->SetText("kept");
    StepFrames(3);
    EXPECT_EQ(Shown(bar->LevelText), "kept");
    EXPECT_EQ(Shown(bar->RankProgress), "kept");
    record->PlayerData.Params.Experience = top + 2;
    Step();
    EXPECT_EQ(Shown(bar->LevelText), "Lv.2");
}

TEST_F(CityBarsTest, TheBottomBarShowsTheButtonsOfScreensTheCityHas) {
    ASSERT_NE(bottom, nullptr) << log.Text();
    ASSERT_TRUE(bottom->shopBtn && bottom->equipBtn && bottom->casinoBtn && bottom->settingsBtn);
    game::EUIManager* root = game::EUIManager::Instance();
    const struct {
        const char* name;
        engine::Button* button;
        bool shown;
    } buttons[] = {
        {"shop", bottom->shopBtn.Get(), static_cast<bool>(root->shop)},
        {"loadout", bottom->equipBtn.Get(), static_cast<bool>(root->equip)},
        {"casino", bottom->casinoBtn.Get(), static_cast<bool>(root->casino)},
        {"settings", bottom->settingsBtn.Get(), static_cast<bool>(root->mainOption)},
    };
    for (const auto& b : buttons) EXPECT_EQ(b.button->Owner().ActiveSelf(), b.shown) << b.name;
    ASSERT_TRUE(root->shop) << "the city ships its shop";

    // The shop button opens the shop over a locked map; the bar hides while it is open.
    bottom->shopBtn->Press();
    StepFrames(2);
    EXPECT_TRUE(root->shop->isEnabled());
    EXPECT_TRUE(game::CityManager::Instance()->Input()->m_Disabled);
    EXPECT_FALSE(bottom->Owner().ActiveSelf());
}

TEST_F(CityBarsTest, SettingsFromTheBottomBarSuspendTheMapFirstAndFromTheTopBarDoNot) {
    game::EUIManager* root = game::EUIManager::Instance();
    game::CityManager* city = game::CityManager::Instance();
    ASSERT_NE(city, nullptr);
    engine::SceneObject& panel = engine::SceneObject::Create("OptionsPanel");
    panel.SetActive(false);
    root->mainOption = &panel;

    StatusBar::StatusBarOptionsPressed();
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_FALSE(city->Input()->m_Disabled) << "the top bar's options leave the map as it is";
    EXPECT_FALSE(city->ScreenTracker()->AnyScreenActive());

    panel.SetActive(false);
    bottom->OnSettings();
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_TRUE(city->Input()->m_Disabled);
    EXPECT_TRUE(city->ScreenTracker()->AnyScreenActive()) << "a menu over the map";
    city->OnCityMapResume();
    EXPECT_FALSE(city->Input()->m_Disabled);
}

}  // namespace
