// The debriefing drawn by the OpenGL renderer over the shipped city map after a won mission: the
// caption, the mission's text and figures, the favourite weapon and gadget, and a rating of four
// stars turned full with the fifth left as not earned. Skipped without a display; CTest's
// mission_result_screenshot runs it under Xvfb and keeps the picture
// (KORVANTH_MISSION_RESULT_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/city/CityManager.h"
#include "game/city/CityMissionInfo.h"
#include "game/city/CitySiteIcon.h"
#include "game/city/CitySiteManager.h"
#include "game/city/MissionResultDialog.h"
#include "game/core/MissionResult.h"
#include "game/gui/EUIManager.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;

constexpr char kPictures[] = "KORVANTH_MISSION_RESULT_SCREENSHOTS";
constexpr int kStarBox = 24;  // pixels either side of a star's centre that are looked at

using MissionResultScreenshotTest = test::ScreenshotTest<test::CityTest, kPictures>;

// Gold pixels (an earned star's face) in the box about `centre`.
int GoldPixels(const std::vector<Color32>& picture, engine::Vector3 centre) {
    int gold = 0;
    for (int y = static_cast<int>(centre.y) - kStarBox; y < static_cast<int>(centre.y) + kStarBox; ++y)
        for (int x = static_cast<int>(centre.x) - kStarBox; x < static_cast<int>(centre.x) + kStarBox; ++x) {
            if (x < 0 || y < 0 || x >= 1280 || y >= 720) continue;
            const Color32 p = picture[static_cast<size_t>(y * 1280 + x)];
            gold += p.r > 200 && p.g > 150 && p.b < 110 ? 1 : 0;
        }
    return gold;
}

TEST_F(MissionResultScreenshotTest, AWonMissionShowsItsFiguresAndFourOfFiveStars) {
    MakeGame(1, 0);
    engine::Preferences::SetInt("intro_video", 1);
    ASSERT_TRUE(LoadStartedCity()) << log.Text();
    StepFrames(20);
    game::CityManager* city = game::CityManager::Instance();
    ASSERT_NE(city, nullptr);
    ASSERT_TRUE(city->guiInitialized());
    game::CitySiteIcon* site = city->siteManager()->SpawnedIcons().front().Get();
    city->SetActiveIcon(site);
    game::MissionResult& result = game::Game::Instance()->MissionResultData;
    result.Clear();
    result.Result = game::MissionResult::Type::SUCCESS;
    result.MissionTime = 185.f;
    result.KilledZombies = 20;
    result.HeadShots = 5;
    result.RemovedLimbs = 3;
    result.Disintegrations = 1;
    result.CollectedMoney = 120;
    result.WastedMoneyBags = 1;
    result.HealthLost = 0.375f;
    for (int shot = 0; shot < 40; ++shot) result.RegisterShot(shot % 4 != 0);
    result.WeaponUsed(game::E_WeaponID::Bren);
    result.ItemUsed(game::E_ItemID::Bandage);
    ASSERT_EQ(site->missionInfo() != nullptr ? game::CityMissionInfo::MissionRating(result) : -1, 4);
    city->ShowMissionResult();
    auto* dialog = dynamic_cast<game::MissionResultDialog*>(game::EUIManager::Instance()->MissionResultDialog.Get());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    StepFrames(60 * 5);  // the stars' three seconds, four stars and a moment

    const std::vector<Color32> picture = Shoot("mission-result.png");
    ASSERT_EQ(picture.size(), static_cast<size_t>(kWidth * kHeight));
    ASSERT_EQ(dialog->Stars.size(), 5u);
    for (size_t i = 0; i < dialog->Stars.size(); ++i) {
        const engine::Image& star = *dialog->Stars[i];
        const bool earned = i < 4;
        EXPECT_EQ(star.GetSprite(), earned ? dialog->starFull() : dialog->starHalf()) << i;
        const int gold = GoldPixels(picture, star.GetTransform().Position());
        if (earned)
            EXPECT_GT(gold, 300) << "star " << i << " is drawn gold";
        else
            EXPECT_LT(gold, 40) << "star " << i << " is not";
    }
    EXPECT_EQ(dialog->Caption->GetText(), game::TextDatabase::GetInstance()->Item(1010110));
    EXPECT_EQ(dialog->MissionTimeVal->GetText(), "03:05");
    EXPECT_EQ(dialog->HealthLostVal->GetText(), "38 %");
    EXPECT_EQ(dialog->FireAccuracyVal->GetText(), "75%");
    EXPECT_TRUE(dialog->WeaponImage->Owner().ActiveInHierarchy());
    EXPECT_NE(dialog->WeaponImage->GetSprite(), nullptr);
    EXPECT_TRUE(dialog->ItemImage->Owner().ActiveInHierarchy());
    EXPECT_NE(dialog->ItemImage->GetSprite(), nullptr);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
