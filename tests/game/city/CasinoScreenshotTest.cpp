// The casino drawn by the OpenGL renderer in the shipped city: opened from the bottom bar, the
// casino's camera looks at the slot machine (its reels in the middle of the screen), with the
// jackpot panel at the left and the spin button at the right; a winning spin ends on three equal
// symbols and shows the prize dialog. Skipped without a display; CTest's casino_screenshot runs it
// under Xvfb and keeps the pictures (KORVANTH_CASINO_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <vector>

#include "CityFixture.h"
#include "engine/core/Random.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "game/city/Casino.h"
#include "game/city/CasinoRewardDialog.h"
#include "game/city/CasinoSlotMachine.h"
#include "game/city/EUICasino.h"
#include "game/city/MainBottom.h"
#include "game/gui/EUIManager.h"
#include "game/playerdata/PlayerPersistantInfo.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;

constexpr char kPictures[] = "KORVANTH_CASINO_SCREENSHOTS";
constexpr int kSettleFrames = 30;
// The reels' window: the middle of the screen, pixels from the bottom left.
constexpr int kReelsX0 = 500, kReelsX1 = 780, kReelsY0 = 230, kReelsY1 = 500;
// The jackpot panel (left) and the spin button (right).
constexpr int kJackpotX0 = 70, kJackpotX1 = 330, kJackpotY0 = 250, kJackpotY1 = 480;
constexpr int kSpinX0 = 960, kSpinX1 = 1140, kSpinY0 = 170, kSpinY1 = 250;

class CasinoScreenshotTest : public test::ScreenshotTest<test::CityTest, kPictures> {};

TEST_F(CasinoScreenshotTest, TheCasinoShowsTheReelsTheJackpotAndTheSpinButtonAndAWinItsPrize) {
    engine::Random::Seed(3);
    MakeGame(1, 0);
    engine::Preferences::SetInt("intro_video", 1);  // not the very first start
    ASSERT_TRUE(LoadStartedCity()) << log.Text();
    StepFrames(kSettleFrames);
    game::Game::Instance()->PlayerPersistentInfo().PlayerData.Params.Tickets = 3;
    const std::vector<Color32> map = Shoot("casino-map.png");

    game::MainBottom* bottom = game::MainBottom::Instance();
    ASSERT_TRUE(bottom != nullptr && bottom->casinoBtn) << log.Text();
    bottom->casinoBtn->Press();
    StepFrames(5);
    game::EUICasino* screen = game::EUIManager::Instance()->casino.Get();
    game::Casino* casino = game::Casino::Instance();
    ASSERT_TRUE(screen != nullptr && casino != nullptr && casino->slotMachine() != nullptr);
    ASSERT_TRUE(screen->IsShown());
    const std::vector<Color32> open = Shoot("casino.png");
    // The reels, the jackpot panel and the spin button stand where the map was.
    EXPECT_GT(Changed(map, open, kReelsX0, kReelsY0, kReelsX1, kReelsY1), (kReelsX1 - kReelsX0) * (kReelsY1 - kReelsY0) / 2);
    EXPECT_GT(Changed(map, open, kJackpotX0, kJackpotY0, kJackpotX1, kJackpotY1), 5000);
    EXPECT_GT(Changed(map, open, kSpinX0, kSpinY0, kSpinX1, kSpinY1), 5000);

    // A first spin wins: the reels blur, then stop on three equal symbols and the prize shows.
    casino->SeedRandom(5);
    casino->m_PlaysFirstTime = true;
    screen->SpinButton->Press();
    StepFrames(20);
    const std::vector<Color32> spinning = Shoot("casino-spinning.png");
    EXPECT_GT(Changed(open, spinning, kReelsX0, kReelsY0, kReelsX1, kReelsY1), 1000) << "the blur strips";
    for (int i = 0; i < 300 && !screen->RewardDialog->IsShown(); ++i) Step();
    ASSERT_TRUE(screen->RewardDialog->IsShown());
    game::CasinoSlotMachine* machine = casino->slotMachine();
    EXPECT_EQ(machine->Shown(0, 1), machine->Shown(1, 1));
    EXPECT_EQ(machine->Shown(1, 1), machine->Shown(2, 1));
    Step();
    Shoot("casino-prize.png");
    screen->RewardDialog->FullScreenButton->Press();
    Step();
    const std::vector<Color32> won = Shoot("casino-won.png");
    EXPECT_GT(Changed(spinning, won, kReelsX0, kReelsY0, kReelsX1, kReelsY1), 1000) << "the final line";
}

}  // namespace
