// The casino's screens in the shipped city: opened from the bottom bar it switches to the casino's
// camera over the slot machine and shows the jackpot, the spin button and, out of chips, the buy
// panel; a winning spin shows the prize dialog half a second after the reels' clip, and the prize
// is in the saved record from the spin on, even when the casino is left before the reveal.

#include <gtest/gtest.h>

#include <memory>

#include "CityFixture.h"
#include "engine/core/Random.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/city/Casino.h"
#include "game/city/CasinoRewardDialog.h"
#include "game/city/CasinoSlotMachine.h"
#include "game/city/CityInput.h"
#include "game/city/CityManager.h"
#include "game/city/EUICasino.h"
#include "game/city/MainBottom.h"
#include "game/city/StatusBar.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/gui/EUIManager.h"
#include "game/gui/UIScreen.h"
#include "game/playerdata/PPIDateTime.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

// Plays the casino the way a player does, through its buttons, then reads the result back from the
// screen's widgets, the machine's reel symbols and the player record. The tests set chips and gold
// in the live record, open the casino from the bottom bar, press a button and step frames until
// the effect can be seen. The bottom bar is inactive while the casino is shown, so a test has to
// leave the casino before it can open it again. Both random seeds are fixed, which makes the spins
// repeat from run to run.
constexpr float kFrame = 1.f / 60.f;  // seconds

class CasinoScreenTest : public test::CityTest {
protected:
    CasinoScreenTest() {
        // Seeded before the game is made, so that draws during loading repeat too; the casino
        // takes a seed of its own further down.
        engine::Random::Seed(3);
        MakeGame(1, 0);
        engine::Preferences::SetInt("intro_video", 1);  // not the very first start
        // A fatal ASSERT cannot be used in a constructor, so a failed load carries on from here.
        // That is why the lookups below tolerate null and the tests assert their pointers first.
        EXPECT_TRUE(LoadStartedCity()) << log.Text();
        StepFrames(10);
        city = game::CityManager::Instance();
        root = game::EUIManager::Instance();
        casino = game::Casino::Instance();
        screen = root != nullptr ? root->casino.Get() : nullptr;
        if (casino != nullptr) casino->SeedRandom(5);
    }

    game::PlayerPersistantInfo& Record() { return game::Game::Instance()->PlayerPersistentInfo(); }
    // Loads a second record from the stored player data, so a test sees what was really saved and
    // not just the live record in memory.
    static std::unique_ptr<game::PlayerPersistantInfo> StoredRecord() {
        auto stored = std::make_unique<game::PlayerPersistantInfo>();
        stored->Load(*game::GameSaveLoadUtl::OpenReadPlayerData());
        return stored;
    }
    // A missing widget counts as not shown, so an EXPECT_FALSE on this alone would also pass for a
    // widget the scene lacks; each one is expected to be shown in some other state.
    static bool Shown(const engine::Ref<engine::Button>& button) { return button && button->Owner().ActiveInHierarchy(); }
    static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->ActiveInHierarchy(); }
    // Presses nothing and returns false when the casino button is missing or hidden.
    bool Open() {
        game::MainBottom* bottom = game::MainBottom::Instance();
        if (bottom == nullptr || !Shown(bottom->casinoBtn)) return false;
        bottom->casinoBtn->Press();
        Step();
        return true;
    }
    // Frames until the machine is idle again; the seconds that took.
    float Settle() {
        float waited = 0.f;
        // At most 600 frames, ten seconds, so a machine that never becomes idle fails the
        // expectations that follow and does not hang the test.
        for (int i = 0; i < 600 && !casino->SpinEnabled(); ++i, waited += kFrame) Step(kFrame);
        // One more frame lets the screen react to the idle machine; it is not part of the returned
        // time.
        Step(kFrame);
        return waited;
    }

    // Looked up once after the city has loaded and not owned here; null when the scene lacks the
    // object.
    game::CityManager* city = nullptr;
    game::EUIManager* root = nullptr;
    game::Casino* casino = nullptr;
    game::EUICasino* screen = nullptr;
};

TEST_F(CasinoScreenTest, TheBottomBarOpensTheCasinoOverTheMachineAndItsCloseGivesTheMapBack) {
    ASSERT_NE(city, nullptr) << log.Text();
    ASSERT_NE(screen, nullptr) << "the city ships its casino screen";
    game::CasinoSlotMachine* machine = casino->slotMachine();
    ASSERT_NE(machine, nullptr) << "the city ships its slot machine";
    // Its sounds and its reels' clip are the scene's, not the stand-ins of a machine without them.
    EXPECT_TRUE(machine->m_SpinWin && machine->m_SpinLost);
    EXPECT_FLOAT_EQ(machine->ReelsLength(), 1.2f);
    EXPECT_GT(machine->ReelsLength(), game::CasinoSlotMachine::kBlurDelay + game::CasinoSlotMachine::kFinalLineDelay)
        << "the final line stands before the lights start";
    engine::Camera* cityCamera = city->m_CityCameraObject->GetComponent<engine::Camera>();
    engine::Camera* casinoCamera = city->m_CasinoCameraObject->GetComponent<engine::Camera>();
    ASSERT_TRUE(cityCamera && casinoCamera);
    // With chips in hand the spin button is expected and the buy panel is not.
    Record().PlayerData.Params.Tickets = 3;
    ASSERT_TRUE(Open()) << "the bottom bar shows its casino button";

    EXPECT_TRUE(screen->IsShown());
    EXPECT_TRUE(casinoCamera->Enabled());
    EXPECT_FALSE(cityCamera->Enabled());
    EXPECT_FALSE(game::MainBottom::Instance()->Owner().ActiveSelf());
    EXPECT_EQ(screen->ItemCount->GetText(), "+200");
    EXPECT_EQ(screen->ItemName->GetText(), "Gold");
    EXPECT_TRUE(Shown(screen->SpinButton));
    EXPECT_FALSE(Shown(screen->DisSpinButton));
    EXPECT_FALSE(Shown(screen->BuyChips));
    EXPECT_FALSE(Shown(screen->OutOfChips));

    // The status bar's back button leaves the casino as its close button does.
    game::StatusBar::Instance()->BackButton->Press();
    Step();
    EXPECT_FALSE(screen->IsShown());
    EXPECT_FALSE(casino->m_IsVisible);
    EXPECT_TRUE(cityCamera->Enabled());
    EXPECT_FALSE(casinoCamera->Enabled());
    EXPECT_TRUE(game::MainBottom::Instance()->Owner().ActiveSelf());
    EXPECT_FALSE(city->Input()->m_Disabled);

    // Opening again also proves that the back button restored the bottom bar; this time the close
    // button is used to leave.
    ASSERT_TRUE(Open());
    screen->CloseButton->Press();
    Step();
    EXPECT_FALSE(screen->IsShown());
    EXPECT_TRUE(cityCamera->Enabled());
}

TEST_F(CasinoScreenTest, OutOfChipsTheBuyPanelShowsOnceIdleAndBuyingEnablesTheSpinAgain) {
    ASSERT_NE(screen, nullptr) << log.Text();
    struct Case {
        int gold;
        bool buyButton;
    };
    // Five chips cost five gold: with 5 the purchase is offered, with 4 the panel still shows but
    // without its button.
    for (const Case& c : {Case{5, true}, Case{4, false}}) {
        SCOPED_TRACE(c.gold);
        Record().PlayerData.Params.Tickets = 1;
        Record().PlayerData.Params.Gold = c.gold;
        // Keeps the guaranteed first win out of this test, since a prize paid in chips would
        // refill the record and the buy panel would stay away.
        casino->m_PlaysFirstTime = false;
        ASSERT_TRUE(Open());
        screen->SpinButton->Press();  // the last chip
        Step();
        EXPECT_TRUE(Shown(screen->DisSpinButton));
        EXPECT_FALSE(Shown(screen->SpinButton));
        EXPECT_FALSE(Shown(screen->BuyChips)) << "not while the reels turn";
        Settle();
        EXPECT_TRUE(Shown(screen->DisSpinButton));
        EXPECT_TRUE(Shown(screen->BuyChips));
        EXPECT_TRUE(Shown(screen->OutOfChips));
        EXPECT_EQ(Shown(screen->BuyButton), c.buyButton);
        if (c.buyButton) {
            screen->BuyButton->Press();
            Step();
            // The spin took the only chip, so 0 + 5 = 5 chips, and 5 - 5 = 0 gold.
            EXPECT_EQ(Record().numTickets(), 5);
            EXPECT_EQ(Record().gold(), 0);
            EXPECT_FALSE(Shown(screen->BuyChips));
            EXPECT_FALSE(Shown(screen->OutOfChips));
            EXPECT_TRUE(Shown(screen->SpinButton));
            EXPECT_FALSE(Shown(screen->DisSpinButton));
        }
        screen->CloseButton->Press();
        Step();
    }
}

TEST_F(CasinoScreenTest, AWinShowsItsPrizeHalfASecondAfterTheReelsAndIsSavedFromTheSpinOn) {
    ASSERT_NE(screen, nullptr) << log.Text();
    game::CasinoSlotMachine* machine = casino->slotMachine();
    ASSERT_NE(machine, nullptr);
    for (const bool leaveEarly : {false, true}) {
        SCOPED_TRACE(leaveEarly ? "the casino left before the reveal" : "the prize tapped away");
        Record().PlayerData.Params.Tickets = 2;
        casino->m_PlaysFirstTime = true;  // the first spin ever wins
        ASSERT_TRUE(Open());
        screen->SpinButton->Press();
        // Checked with no frame stepped since the press: the outcome is drawn at once and the
        // reels only play it out.
        ASSERT_TRUE(casino->m_Winning.has_value());
        const game::Casino::Prize prize = *casino->m_Winning;
        // Paid and saved with the chip at the spin.
        const std::unique_ptr<game::PlayerPersistantInfo> stored = StoredRecord();
        // Two chips less the one spent leaves 1; a prize of 3 chips, for instance, would make it
        // 4, while any other prize leaves it at 1.
        const int chipsAfter = 1 + (prize.m_PrizeType == game::Casino::PrizeType::Chip ? prize.m_Amount : 0);
        EXPECT_EQ(stored->numTickets(), chipsAfter);
        EXPECT_EQ(Record().numTickets(), chipsAfter);
        if (leaveEarly) {
            StepFrames(20, kFrame);  // the blur strips are up, the line not yet set
            game::StatusBar::Instance()->BackButton->Press();
            Step();
            // Three seconds, well past the 1.2 second clip and the reveal delay, so a reveal still
            // pending would have shown its dialog by now.
            StepFrames(180, kFrame);
            EXPECT_FALSE(screen->RewardDialog->IsShown());
            EXPECT_FALSE(machine->IsBusy());
            // Row 1 is the line that decides a win, the same one compared with the prize below.
            const int left = machine->Shown(0, 1), centre = machine->Shown(1, 1), right = machine->Shown(2, 1);
            EXPECT_FALSE(left == centre && centre == right) << "a losing line after the reset";
            EXPECT_EQ(StoredRecord()->numTickets(), chipsAfter);
            continue;
        }
        float seconds = 0.f;
        while (!screen->RewardDialog->IsShown() && seconds < 5.f) {
            Step(kFrame);
            seconds += kFrame;
        }
        ASSERT_TRUE(screen->RewardDialog->IsShown());
        // About 1.2 + 0.5 = 1.7 seconds, with three frames (0.05 seconds) allowed for stepping in
        // whole frames.
        EXPECT_NEAR(seconds, machine->ReelsLength() + game::CasinoSlotMachine::kRevealDelay, 3 * kFrame);
        for (int reel = 0; reel < 3; ++reel) EXPECT_EQ(machine->Shown(reel, 1), prize.m_Id);
        EXPECT_EQ(screen->RewardDialog->Amount->GetText(), "+" + std::to_string(prize.m_Amount));
        EXPECT_FALSE(screen->RewardDialog->ItemNmae->GetText().empty());
        screen->RewardDialog->FullScreenButton->Press();
        Step();
        EXPECT_FALSE(screen->RewardDialog->IsShown());
        EXPECT_EQ(Record().numTickets(), chipsAfter) << "closing the dialog pays nothing more";
        // The machine has to be idle before the casino closes, so that the next pass starts with a
        // spin button that can be pressed.
        Settle();
        screen->CloseButton->Press();
        Step();
    }
}

TEST_F(CasinoScreenTest, ANewDayWhileTheCasinoIsOpenShowsTheDailyRewardOnceTheCasinoIsLeft) {
    ASSERT_NE(screen, nullptr) << log.Text();
    // The daily reward needs this story chapter; without it the dialog would stay hidden for the
    // wrong reason.
    Record().PlayerData.Params.m_StoryId = game::CityManager::DAILY_BONUS_UNLOCK_CHAPTER;
    Record().PlayerData.Params.LastBonusTime = game::PPIDateTime::Today();  // taken today
    Record().PlayerData.Params.Tickets = 1;
    StepFrames(2);
    ASSERT_TRUE(Open());
    // Moves the clock on by 86400 seconds, exactly one day, so the bonus taken today becomes due
    // while the casino is on screen.
    engine::Time::SetWallClock(std::make_shared<engine::FixedWallClock>(test::CityTest::kWallClock + 86400));
    StepFrames(3);
    game::UIScreen* daily = root->DailyRewardDialog.Get();
    ASSERT_NE(daily, nullptr);
    EXPECT_FALSE(daily->isVisible()) << "not over the casino";
    EXPECT_TRUE(screen->IsShown());
    screen->CloseButton->Press();
    StepFrames(2);
    EXPECT_TRUE(daily->isVisible());
    EXPECT_FALSE(screen->IsShown());
}

}  // namespace
