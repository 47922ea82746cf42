// The demo level menu drawn by the OpenGL renderer over its fly-through of the underpass: the six
// level buttons, those of the levels not shipped yet in their disabled look. Skipped without a
// display; CTest's demo_menu_screenshot runs it under Xvfb and keeps the picture
// (KORVANTH_DEMO_MENU_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "UnderpassFixture.h"
#include "game/hud/GuiDemoMenu.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;

constexpr char kPictures[] = "KORVANTH_DEMO_MENU_SCREENSHOTS";

class DemoMenuScreenshotTest : public test::ScreenshotTest<test::UnderpassTest, kPictures> {};

TEST_F(DemoMenuScreenshotTest, TheLevelButtonsOverTheFlyThroughWithUnshippedLevelsDisabled) {
    game::Game::SetMainMenuLevelName("DemoMenu");
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("Start")) << log.Text();
    engine::FindObjectOfType<game::Loader>(true)->m_FirstLevel = "DemoMenu";
    ASSERT_TRUE(StepUntil(
        [] {
            return game::GuiDemoMenu::Instance() != nullptr && game::GuiDemoMenu::Instance()->IsInitialized();
        },
        10.f));
    for (int i = 0; i < 75; ++i) Step(test::kUnderpassFrame);  // the first fade is over
    const std::vector<Color32> picture = Shoot("demo-menu.png");

    // Each button's face left of its label (design 960 x 540 drawn at 1280 x 720, y up).
    constexpr float kScale = 1280.f / 960.f;
    auto face = [&](size_t i) {
        const int column = static_cast<int>(i / 3), row = static_cast<int>(i % 3);
        const int x = static_cast<int>((300 + 360 * column - 145) * kScale);
        const int y = kHeight - static_cast<int>((220 + 80 * row) * kScale);
        return picture[static_cast<size_t>(y * kWidth + x)];
    };
    // The enabled look is blue, the disabled one grey.
    auto blueness = [](Color32 c) { return static_cast<int>(c.b) - static_cast<int>(c.r); };
    int enabled = 0, disabled = 0;
    for (size_t i = 0; i < game::GuiDemoMenu::kLevels.size(); ++i)
        (game::GuiDemoMenu::LevelShipped(game::GuiDemoMenu::kLevels[i].level) ? enabled : disabled) += 1;
    ASSERT_EQ(enabled, 6);  // the underpass's two, the alley's two and the mall's two
    for (size_t i = 0; i < game::GuiDemoMenu::kLevels.size(); ++i) {
        SCOPED_TRACE(std::string(game::GuiDemoMenu::kLevels[i].button));
        const Color32 c = face(i);
        if (game::GuiDemoMenu::LevelShipped(game::GuiDemoMenu::kLevels[i].level))
            EXPECT_GT(blueness(c), 50) << int(c.r) << " " << int(c.g) << " " << int(c.b);
        else
            EXPECT_LT(std::abs(blueness(c)), 25)
                << "the disabled look: " << int(c.r) << " " << int(c.g) << " " << int(c.b);
    }
    game::Game::SetMainMenuLevelName({});
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
