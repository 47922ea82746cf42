// The mission start dialog drawn by the OpenGL renderer over the city map, opened by a tap on an
// offer: the caption, the level's preview, the difficulty, objective and description, the
// recommended weapon's picture with its buy button, and the equip and accept buttons. Skipped
// without a display; CTest's briefing_screenshot runs it under Xvfb and keeps the picture
// (KORVANTH_BRIEFING_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/CityManager.h"
#include "game/city/CityMissionInfo.h"
#include "game/city/CitySiteIcon.h"
#include "game/city/CitySiteManager.h"
#include "game/city/MissionStartDialog.h"
#include "game/gui/EUIManager.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;

constexpr char kPictures[] = "KORVANTH_BRIEFING_SCREENSHOTS";
constexpr int kSettleFrames = 20;

class MissionStartScreenshotTest : public test::ScreenshotTest<test::CityTest, kPictures> {
protected:
    // Pixels of the picture inside the rectangle of `image` that differ from `background` by more
    // than a little in any channel.
    static int Drawn(const std::vector<Color32>& picture, const engine::Image& image, Color32 background) {
        const engine::Vector3 centre = image.GetTransform().Position();
        const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
        int drawn = 0;
        for (int y = cy - 30; y < cy + 30; ++y)
            for (int x = cx - 60; x < cx + 60; ++x) {
                if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
                const Color32 p = picture[static_cast<size_t>(y * kWidth + x)];
                const auto far = [](int a, int b) { return a > b + 40 || b > a + 40; };
                drawn += far(p.r, background.r) || far(p.g, background.g) || far(p.b, background.b) ? 1 : 0;
            }
        return drawn;
    }
};

TEST_F(MissionStartScreenshotTest, ABriefingShowsItsPreviewWeaponTextsAndButtonsOverTheMap) {
    game::Game& made = MakeGame(1, 0);
    engine::Preferences::SetInt("intro_video", 1);
    ASSERT_TRUE(LoadStartedCity()) << log.Text();
    StepFrames(kSettleFrames);
    game::CityManager* city = game::CityManager::Instance();
    ASSERT_NE(city, nullptr);
    game::CitySiteIcon* site = nullptr;
    for (const engine::Ref<game::CitySiteIcon>& icon : city->siteManager()->SpawnedIcons())
        if (site == nullptr && icon && icon->missionInfo() != nullptr) site = icon.Get();
    ASSERT_NE(site, nullptr);
    // A weapon the player does not own yet: its picture and the buy button show.
    game::PlayerLevelData::PlayerLevelInfo row;
    row.recommendedWeapon = game::E_WeaponID::Uzi;
    site->missionInfo()->AssignPlayerLevelInfo(&row);
    ASSERT_FALSE(made.PlayerPersistentInfo().InventoryList.ContainsWeapon(game::E_WeaponID::Uzi));

    city->OnClickIcon(site);
    StepFrames(kSettleFrames);
    auto* dialog = dynamic_cast<game::MissionStartDialog*>(game::EUIManager::Instance()->MissionStartDialog.Get());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->Owner().ActiveInHierarchy());
    const std::vector<Color32> picture = Shoot("briefing.png");
    ASSERT_EQ(picture.size(), static_cast<size_t>(kWidth * kHeight));

    EXPECT_FALSE(dialog->Caption->GetText().empty());
    EXPECT_FALSE(dialog->Content->GetText().empty());
    EXPECT_TRUE(dialog->BuyButton->Owner().ActiveSelf());
    EXPECT_FALSE(dialog->AcceptMask->ActiveSelf()) << "the new player's weapon is equipped";
    // The preview and the weapon's picture are drawn over the dark panel.
    const Color32 panel(20, 28, 40, 255);
    EXPECT_GT(Drawn(picture, *dialog->PrevImg, panel), 2000) << "the level's preview";
    EXPECT_GT(Drawn(picture, *dialog->weaponImage, panel), 300) << "the weapon's picture";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
