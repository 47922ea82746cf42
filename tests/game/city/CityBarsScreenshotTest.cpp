// The city map's two bars drawn by the OpenGL renderer: the top bar with gold, money, chips and the
// rank with its progress bar, the bottom bar with the buttons of the screens the city has, and the
// map dragged under them by a scripted finger. Skipped without a display; CTest's
// city_bars_screenshot runs it under Xvfb and keeps the pictures (KORVANTH_CITY_BARS_SCREENSHOTS
// names the folder).
#include <gtest/gtest.h>

#include <vector>

#include "CityFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/city/CityInput.h"
#include "game/city/CityManager.h"
#include "game/city/StatusBar.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

constexpr char kPictures[] = "KORVANTH_CITY_BARS_SCREENSHOTS";
constexpr int kSettleFrames = 150;  // the camera has glided to the most important offer
// The rank bar on the 1280 x 720 screen: the top bar's middle row, its track 120 pixels wide from
// x 976 (its filled part 116 wide from 978).
constexpr int kBarRow = 720 - 32;
constexpr int kFillLeft = 978;
constexpr int kFillWidth = 116;

using CityBarsScreenshotTest = test::ScreenshotTest<test::CityTest, kPictures>;

TEST_F(CityBarsScreenshotTest, TheBarsFrameTheMapAndTheMapMovesUnderTheFinger) {
    MakeGame(1, 0);
    engine::Preferences::SetInt("intro_video", 1);
    ASSERT_TRUE(LoadStartedCity()) << log.Text();
    Step();  // the run-wide game has read the record from the preferences
    game::PlayerPersistantInfo& record = game::Game::Instance()->PlayerPersistentInfo();
    record.PlayerData.Params.Gold = 250;
    record.PlayerData.Params.Money = 12345;
    record.PlayerData.Params.Tickets = 3;
    const int low = game::PlayerPersistantInfo::GetPlayerMinExperienceForRank(2);
    const int high = game::PlayerPersistantInfo::GetPlayerMaxExperienceForRank(2);
    record.PlayerData.Params.Experience = low + (high - low) * 6 / 10;  // 60 % through rank 2
    StepFrames(kSettleFrames);
    const game::StatusBar* bar = game::StatusBar::Instance();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GoldText->GetText(), "250");
    EXPECT_EQ(bar->MoneyText->GetText(), "12345");
    EXPECT_EQ(bar->LevelText->GetText(), "Lv.2");
    EXPECT_EQ(bar->RankProgress->GetText(), "60%");
    const std::vector<Color32> framed = Shoot("city-bars.png");

    // The filled part of the rank bar is amber, the rest of its track dark.
    const Color32 filled = framed[static_cast<size_t>(kBarRow * kWidth + kFillLeft + kFillWidth / 4)];
    const Color32 empty = framed[static_cast<size_t>(kBarRow * kWidth + kFillLeft + kFillWidth * 9 / 10)];
    EXPECT_GT(filled.r, 200);
    EXPECT_LT(filled.b, 120);
    EXPECT_LT(empty.r + empty.g + empty.b, 150);

    // A finger drags the map 240 pixels to the right: the camera goes west and the town moves.
    game::CityManager* city = game::CityManager::Instance();
    ASSERT_NE(city, nullptr);
    const Vector3 before = engine::Camera::Main()->GetTransform().Position();
    const Vector2 presses[] = {{640.f, 250.f}, {400.f, 300.f}, {900.f, 420.f}, {300.f, 500.f}};
    Vector2 at;
    bool onMap = false;
    for (const Vector2 press : presses) {
        input->Touch(0, press, engine::TouchPhase::Began);
        Step();
        if (city->Input()->m_Touching) {
            at = press;
            onMap = true;
            break;
        }
        input->Touch(0, press, engine::TouchPhase::Ended);
        StepFrames(2);
    }
    ASSERT_TRUE(onMap) << "a press reached the map";
    for (int step = 1; step <= 12; ++step) {
        input->Touch(0, {at.x + 20.f * static_cast<float>(step), at.y}, engine::TouchPhase::Moved);
        Step();
    }
    input->Touch(0, {at.x + 240.f, at.y}, engine::TouchPhase::Ended);
    StepFrames(90);  // the glide has ended
    const Vector3 after = engine::Camera::Main()->GetTransform().Position();
    EXPECT_LT(after.x, before.x - 0.5f) << "the camera went west";
    const std::vector<Color32> dragged = Shoot("city-bars-dragged.png");
    EXPECT_GT(Changed(framed, dragged, 0, 80, kWidth, kHeight - 80), kWidth * (kHeight - 160) / 4)
        << "the town moved";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
