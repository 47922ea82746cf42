// The city HUD's own-GUI status bar on the shipped city: bound to the layout "StatusBar" of the
// pivot "CityScreens" at the controller's late initialisation, it shows the record's numbers once
// the city has loaded, counts to a changed value, goes off and on with the city's input lock, and
// stops following the record when the city goes.

#include <gtest/gtest.h>

#include "CityFixture.h"
#include "engine/data/SceneLoader.h"
#include "game/city/CityGUIResources.h"
#include "game/city/CityInput.h"
#include "game/city/CityManager.h"
#include "game/city/PlayerStatusBar.h"
#include "game/city/StatusBar.h"
#include "game/gui/EUIManager.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Widget.h"

namespace {

using game::PlayerPersistantInfo;

constexpr int kSettleFrames = 20;
constexpr int kCountFrames = 60;  // a count takes at most 15 steps of 0.033 s and a 0.15 s wait

class CityHudStatusBarTest : public test::CityTest {
protected:
    CityHudStatusBarTest() {
        record = &MakeGame(1, 0).PlayerPersistentInfo();
        engine::Preferences::SetInt("intro_video", 1);
        EXPECT_TRUE(engine::SceneLoader::LoadSceneNow("City")) << log.Text();
        Step();  // the game has read the stored record; the city's late initialisation is still due
        record->PlayerData.Params.Gold = 37;
        record->PlayerData.Params.Money = 4321;
        record->PlayerData.Params.Tickets = 2;
        StepFrames(kSettleFrames);
        city = game::CityManager::Instance();
        if (city != nullptr && city->guiResources() != nullptr) bar = &city->guiResources()->statusBar();
    }

    std::string Label(const char* widget) const {
        game::GUIBase_Layout* layout = bar != nullptr ? bar->layout() : nullptr;
        game::GUIBase_Widget* found = layout != nullptr ? layout->GetWidget(widget) : nullptr;
        game::GUIBase_Label* label = found != nullptr ? found->GetComponentInChildren<game::GUIBase_Label>(true) : nullptr;
        return label != nullptr ? label->GetText() : "<none>";
    }

    PlayerPersistantInfo* record = nullptr;
    game::CityManager* city = nullptr;
    game::PlayerStatusBar* bar = nullptr;
};

TEST_F(CityHudStatusBarTest, ItShowsTheRecordOnceTheCityHasLoadedAndCountsToAChange) {
    ASSERT_NE(bar, nullptr) << log.Text();
    ASSERT_NE(bar->layout(), nullptr) << "the layout \"StatusBar\" of the city's pivot\n" << log.Text();
    EXPECT_EQ(bar->layout()->Owner().Name(), game::PlayerStatusBar::kLayout);
    EXPECT_EQ(Label("Gold"), "37");
    EXPECT_EQ(Label("$"), "4321");
    EXPECT_EQ(Label("Chips"), "2");
    EXPECT_EQ(Label("LevelText"), std::to_string(record->rank()));
    EXPECT_EQ(bar->GoldVal(), 37);
    EXPECT_EQ(bar->MoneyVal(), 4321);

    record->AddGold(15);
    record->AddMoney(1000);
    EXPECT_EQ(bar->GoldVal(), 52) << "the value is kept at once";
    EXPECT_EQ(bar->MoneyVal(), 5321);
    Step();
    EXPECT_NE(Label("$"), "5321") << "the money counts up rather than jumping";
    StepFrames(kCountFrames);
    EXPECT_EQ(Label("Gold"), "52");
    EXPECT_EQ(Label("$"), "5321");
    // The visible top bar shows the same numbers.
    ASSERT_NE(game::StatusBar::Instance(), nullptr);
    EXPECT_EQ(game::StatusBar::Instance()->GoldText->GetText(), "52");
    EXPECT_EQ(game::StatusBar::Instance()->MoneyText->GetText(), "5321");
}

TEST_F(CityHudStatusBarTest, ItsControlsFollowTheCitysInputLock) {
    ASSERT_NE(bar, nullptr) << log.Text();
    game::GUIBase_Layout* layout = bar->layout();
    ASSERT_NE(layout, nullptr) << log.Text();
    const struct {
        const char* step;
        void (*call)(game::CityManager&);
        bool enabled;
    } steps[] = {
        {"DisableInput", [](game::CityManager& c) { c.DisableInput(); }, false},
        {"EnableInput", [](game::CityManager& c) { c.EnableInput(); }, true},
        {"DisableInputAndIndicators", [](game::CityManager& c) { c.DisableInputAndIndicators(); }, false},
        {"EnableInputAndIndicators", [](game::CityManager& c) { c.EnableInputAndIndicators(); }, true},
        {"OnCityMapSuspend", [](game::CityManager& c) { c.OnCityMapSuspend(); }, false},
        {"OnCityMapResume", [](game::CityManager& c) { c.OnCityMapResume(); }, true},
    };
    ASSERT_NE(city, nullptr);
    for (const auto& s : steps) {
        s.call(*city);
        EXPECT_EQ(layout->IsControlEnabled(), s.enabled) << s.step;
        EXPECT_EQ(city->Input()->m_Disabled, !s.enabled) << s.step;
    }
}

TEST_F(CityHudStatusBarTest, ItStopsFollowingTheRecordWhenTheCityGoes) {
    ASSERT_NE(bar, nullptr) << log.Text();
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("empty")) << log.Text();
    Step();
    EXPECT_EQ(game::CityManager::Instance(), nullptr);
    // A change after the city has gone reaches no bar (a freed one would be read here).
    record->AddGold(5);
    record->AddMoney(5);
    record->AddTicket(1);
    record->AddExperience(1);
    EXPECT_EQ(record->gold(), 42);
}

}  // namespace
