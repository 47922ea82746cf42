// The publisher's panels as a player sees them, drawn by the OpenGL renderer from the shipped
// template: the quit panel over the mask after the back key, the list of promoted games, and the
// house advertisement on its first and second page. Skipped without a display; CTest runs it under
// Xvfb and keeps the pictures (publisher-*.png) in the folder KORVANTH_PUBLISHER_SCREENSHOTS names.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/data/DataPath.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "game/online/MoreGames.h"
#include "game/online/PavlixSdk.h"
#include "game/online/UISdkInterstitial.h"
#include "support/EngineFixture.h"
#include "support/ScreenshotSupport.h"

namespace {

constexpr char kFolder[] = "KORVANTH_PUBLISHER_SCREENSHOTS";

class PublisherPanelsScreenshotTest : public test::ScreenshotTest<test::EngineTest, kFolder> {
protected:
    // Pixels of the box (from the bottom left) for which `pick` holds.
    template <class Pick>
    static int Count(const std::vector<engine::Color32>& pixels, int x0, int y0, int x1, int y1, Pick pick) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pick(pixels[static_cast<size_t>(y * kWidth + x)]) ? 1 : 0;
        return n;
    }
};

TEST_F(PublisherPanelsScreenshotTest, TheQuitPanelTheListAndTheHouseAdvertisement) {
    const std::filesystem::path previousRoot = engine::DataPath::Root();
    engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
    struct RestoreRoot {
        std::filesystem::path root;
        ~RestoreRoot() { engine::DataPath::SetRoot(root); }
    } restore{previousRoot};
    for (int i = 0; i < 3; ++i) engine::Preferences::DeleteKey("url_" + std::to_string(i));
    engine::SceneObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    game::PavlixSdk& sdk = engine::SceneObject::Create("Ads").AddComponent<game::PavlixSdk>();
    sdk.moregameObj = engine::Resources::Load<engine::Prefab>("Publisher/MoreGamesPanels");
    ASSERT_NE(sdk.moregameObj, nullptr);
    Step();
    game::MoreGames* games = game::MoreGames::Instance();
    ASSERT_NE(games, nullptr);
    ASSERT_EQ(game::MoreGames::count(), 3);

    engine::ScriptedInput& keys = engine::ScriptedInput::Install();
    keys.KeyDown(engine::KeyCode::Escape);
    Step();
    keys.KeyUp(engine::KeyCode::Escape);
    StepFrames(2);
    ASSERT_TRUE(games->quitGameObj.Get()->ActiveSelf());
    const std::vector<engine::Color32> quit = Shoot("publisher-quit.png");
    // The green rate, blue more-games and red quit buttons in a row across the panel's middle.
    auto green = [](engine::Color32 c) { return c.g > 120 && c.g > c.r + 40 && c.g > c.b + 40; };
    auto blue = [](engine::Color32 c) { return c.b > 150 && c.b > c.r + 60; };
    auto red = [](engine::Color32 c) { return c.r > 150 && c.r > c.g + 60 && c.r > c.b + 60; };
    EXPECT_GT(Count(quit, 340, 290, 540, 360, green), 4000);
    EXPECT_GT(Count(quit, 540, 290, 740, 360, blue), 4000);
    EXPECT_GT(Count(quit, 740, 290, 940, 360, red), 4000);
    // The mask darkens the corners.
    EXPECT_EQ(Count(quit, 0, 0, 100, 100, [](engine::Color32 c) { return c.r + c.g + c.b > 200; }), 0);

    games->HideAllObjs();
    games->moreGameObj.Get()->SetActive(true);
    StepFrames(2);
    const std::vector<engine::Color32> list = Shoot("publisher-list.png");
    // The three icons: the harbour's sea blue, the tower's plum, the garden's sky blue.
    auto sea = [](engine::Color32 c) { return c.b > 90 && c.b > c.r + 60; };
    EXPECT_GT(Count(list, 280, 390, 400, 500, sea), 2000) << "the first game's icon";

    games->HideAllObjs();
    games->ShowLocalAd();
    StepFrames(12);  // the pictures after 0.1 s
    ASSERT_TRUE(games->popAdObj.Get()->ActiveSelf());
    const std::vector<engine::Color32> first = Shoot("publisher-house-ad.png");
    auto sand = [](engine::Color32 c) { return c.r > 200 && c.g > 150 && c.b < 120; };
    EXPECT_GT(Count(first, 200, 260, 1080, 380, sand), 20000) << "the harbour's waves on the first page";
    StepFrames(220);  // past 3 s: the second page
    EXPECT_EQ(game::UISdkInterstitial::_index(), 1);
    const std::vector<engine::Color32> second = Shoot("publisher-house-ad-page2.png");
    EXPECT_LT(Count(second, 200, 260, 1080, 380, sand), 2000);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
