// The buy panel drawn by the OpenGL renderer: the wounded player stands at a health station and
// looks at it; the panel over the right half of the screen shows the station's picture, what it
// sells, the price, the player's money and the buy button. Skipped without a display; CTest runs it
// under Xvfb and keeps the picture ingame-buy.png (KORVANTH_INGAME_BUY_SCREENSHOTS names the folder).

#include <gtest/gtest.h>

#include <vector>

#include "IngameBuyFixture.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "support/ScreenshotSupport.h"

namespace {

constexpr char kFolder[] = "KORVANTH_INGAME_BUY_SCREENSHOTS";

class IngameBuyScreenshotTest : public test::ScreenshotTest<test::IngameBuyTest, kFolder> {
protected:
    // A pixel of the panel's parchment-light text or its steel-blue button.
    static bool Bright(engine::Color32 c) { return c.r > 200 && c.g > 200 && c.b > 180; }
    static bool SteelBlue(engine::Color32 c) { return c.b > 120 && c.b > c.r + 30; }
};

TEST_F(IngameBuyScreenshotTest, ThePanelShowsTheOfferAtAHealthStation) {
    Build();
    ASSERT_TRUE(built) << log.Text();
    world->SetClearFlags(engine::CameraClearFlags::SolidColor);
    world->SetBackgroundColor(engine::Color(0.25f, 0.27f, 0.3f, 1.f));
    agent->BlackBoard.Health = 0.4f * MaxHealth();
    game::IngameBuy& station = Station(game::IngameBuyType::RestoreHealth);
    StepFrames(50);
    Enter(station);
    StepFrames(20);  // grown in
    ASSERT_TRUE(station.PanelOpen());
    ASSERT_TRUE(Panel().Dialog()->IsVisible());
    ASSERT_EQ(Panel().CostLabel()->GetText(), "12 $");

    const std::vector<engine::Color32> pixels = Shoot("ingame-buy.png");
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    // The panel (design 515..845 x 126..318, 4/3 screen pixels each) against the empty ground
    // between the move pad and the crosshair.
    int bright = 0, blue = 0, brightLeft = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const engine::Color32 c = pixels[static_cast<size_t>((kHeight - 1 - y) * kWidth + x)];
            const bool inPanel = x >= 690 && x < 1125 && y >= 170 && y < 420;
            if (inPanel) {
                bright += Bright(c);
                blue += SteelBlue(c);
            } else if (x >= 280 && x < 580 && y >= 180 && y < 440) {
                brightLeft += Bright(c);
            }
        }
    EXPECT_GT(bright, 400) << "the panel's texts";
    EXPECT_GT(blue, 2000) << "the buy button";
    EXPECT_LT(brightLeft, 50) << "nothing but the backdrop left of the crosshair";
}

}  // namespace
