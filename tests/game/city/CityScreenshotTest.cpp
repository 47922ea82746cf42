// The shipped city map drawn by the OpenGL renderer as the game starts on it: the town from above
// with the five offers of chapter 1 on their slots, each a flat 3D icon with its screen icon over
// it, and the shop, equipment store and casino with their labels. Each offer is checked where it
// stands by drawing the same frame again without the offers' icons (time stopped) and finding the
// pixels where they were drawn. Skipped without a display; CTest's city_screenshot runs it under
// Xvfb and keeps the pictures (KORVANTH_CITY_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "CityFixture.h"
#include "engine/core/SceneObjectTemplates.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/city/CityManager.h"
#include "game/city/CitySiteIcon.h"
#include "game/city/CitySiteManager.h"
#include "game/city/CityStoryMissionIcon.h"
#include "game/city/EUISpecialIcon.h"
#include "game/city/EUIStoryMissionIcon.h"
#include "game/gui/EUIManager.h"
#include "game/gui/ExitDialog.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;
using engine::Vector3;

constexpr char kPictures[] = "KORVANTH_CITY_SCREENSHOTS";
constexpr int kOffers = 5;          // chapter 1 fills five slots
constexpr int kSettleFrames = 150;  // the camera has glided to the most important offer
constexpr int kIconBox = 24;        // pixels either side of an icon's screen point
constexpr int kLabelBox = 60;       // pixels above an icon's screen point where its screen icon stands

class CityScreenshotTest : public test::ScreenshotTest<test::CityTest, kPictures> {
protected:
    // Draws or hides a site's 3D icon and its screen icon.
    static void Show(game::CitySiteIcon& icon, bool show) {
        for (engine::Renderer* renderer : icon.Owner().GetComponentsInChildren<engine::Renderer>(true))
            renderer->SetEnabled(show);
        if (auto* mark = icon.GetComponent<game::CityStoryMissionIcon>(); mark && mark->storymissionicon())
            for (engine::Graphic* graphic :
                 mark->storymissionicon()->Owner().GetComponentsInChildren<engine::Graphic>(true))
                graphic->SetEnabled(show);
    }
};

TEST_F(CityScreenshotTest, TheOffersLieOnTheirSlotsWithTheirScreenIconsAndTheSpecialBuildingsAreNamed) {
    MakeGame(0, 0);                                 // a new player: the city starts the story
    engine::Preferences::SetInt("intro_video", 1);  // not the very first start
    ASSERT_TRUE(LoadStartedCity()) << log.Text();
    StepFrames(kSettleFrames);
    game::CityManager* city = game::CityManager::Instance();
    ASSERT_NE(city, nullptr);
    ASSERT_TRUE(city->guiInitialized());
    ASSERT_NE(city->siteManager(), nullptr);
    std::vector<game::CitySiteIcon*> icons;
    for (const engine::Ref<game::CitySiteIcon>& ref : city->siteManager()->SpawnedIcons())
        icons.push_back(ref.Get());
    ASSERT_EQ(static_cast<int>(icons.size()), kOffers) << log.Text();

    engine::Time::SetTimeScale(0.f);
    Step();
    const std::vector<Color32> city1 = Shoot("city.png");
    for (game::CitySiteIcon* icon : icons) Show(*icon, false);
    Step();
    const std::vector<Color32> bare = Shoot("city-without-offers.png");
    for (game::CitySiteIcon* icon : icons) Show(*icon, true);
    engine::Time::SetTimeScale(1.f);

    int onScreen = 0;
    for (game::CitySiteIcon* icon : icons) {
        SCOPED_TRACE(icon->Owner().FullName());
        const Vector3 at = engine::Camera::Main()->WorldToScreenPoint(icon->GetTransform().Position());
        if (at.z <= 0.f || at.x < kIconBox || at.x > kWidth - kIconBox || at.y < kIconBox ||
            at.y > kHeight - kLabelBox)
            continue;  // off the picture: the camera shows the most important offers, not all
        ++onScreen;
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        EXPECT_GT(Changed(city1, bare, x - kIconBox, y - kIconBox, x + kIconBox, y + kIconBox),
                  kIconBox * kIconBox)
            << "the 3D icon lies on its slot at (" << x << ", " << y << ")";
        EXPECT_GT(Changed(city1, bare, x - kLabelBox, y + kIconBox, x + kLabelBox, y + 2 * kLabelBox),
                  kLabelBox * 10)
            << "its screen icon stands over it";
    }
    EXPECT_GE(onScreen, 3) << "most offers in the picture";

    // The three special buildings' labels are on the picture, named.
    int labels = 0;
    for (game::EUISpecialIcon* label : engine::FindObjectsOfType<game::EUISpecialIcon>(false)) {
        if (!label->Owner().ActiveInHierarchy() || label->Caption.IsNull()) continue;
        ++labels;
        EXPECT_FALSE(label->Caption.Get()->GetText().empty());
    }
    EXPECT_EQ(labels, 3);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(CityScreenshotTest, TheExitDialogAsksOverTheDimmedMapWithItsTwoButtons) {
    MakeGame(1, 0);
    engine::Preferences::SetInt("intro_video", 1);
    ASSERT_TRUE(LoadStartedCity()) << log.Text();
    StepFrames(kSettleFrames);
    const std::vector<Color32> map = Shoot("city-before-exit-dialog.png");
    game::EUIManager* ui = game::EUIManager::Instance();
    ASSERT_NE(ui, nullptr);
    game::ExitDialog* dialog = ui->ExitDialog.Get();
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    StepFrames(2);
    EXPECT_TRUE(dialog->Owner().ActiveInHierarchy());
    const std::vector<Color32> asked = Shoot("city-exit-dialog.png");
    // The whole map is dimmed, and the panel in the middle stands out of it.
    EXPECT_GT(Changed(map, asked, 0, 0, kWidth, kHeight), kWidth * kHeight * 3 / 4);
    const Color32 corner = asked[static_cast<size_t>(40 * kWidth + 40)],
                  centre = asked[static_cast<size_t>(360 * kWidth + 640)];
    EXPECT_LT(corner.r + corner.g + corner.b, map[static_cast<size_t>(40 * kWidth + 40)].r +
                                                  map[static_cast<size_t>(40 * kWidth + 40)].g +
                                                  map[static_cast<size_t>(40 * kWidth + 40)].b)
        << "dimmed";
    EXPECT_NE(centre.r + centre.g + centre.b, corner.r + corner.g + corner.b) << "the panel";
    // Its caption, question and buttons carry the texts of the current language.
    for (engine::Text* text : dialog->Owner().GetComponentsInChildren<engine::Text>(false))
        EXPECT_FALSE(text->GetText().empty()) << text->Owner().FullName();
    ASSERT_NE(dialog->OkButton.Get(), nullptr);
    ASSERT_NE(dialog->CancelButton.Get(), nullptr);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
