// The loading scene a mission's start shows, drawn by the OpenGL renderer: the black screen with
// the word of loading and, once faded in, a hint drawn from the texts below it. Skipped without a
// display; CTest's loading_hint_screenshot runs it under Xvfb and keeps the picture
// (KORVANTH_LOADING_HINT_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <vector>

#include "UnderpassFixture.h"
#include "game/hud/GuiLoading.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;

constexpr char kPictures[] = "KORVANTH_LOADING_HINT_SCREENSHOTS";

class LoadingHintScreenshotTest : public test::ScreenshotTest<test::UnderpassTest, kPictures> {
protected:
    // Lit pixels (any channel above 120) in a band of rows from the bottom.
    static int Lit(const std::vector<Color32>& picture, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Color32 p = picture[static_cast<size_t>(y * kWidth + x)];
                n += (p.r > 120 || p.g > 120 || p.b > 120) ? 1 : 0;
            }
        return n;
    }
};

TEST_F(LoadingHintScreenshotTest, TheWordOfLoadingAndAHintFadedInBelowIt) {
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("LoadingMission")) << log.Text();
    game::GuiLoading* loading = engine::FindObjectOfType<game::GuiLoading>();
    ASSERT_NE(loading, nullptr);
    for (int i = 0; i < 20; ++i) Step(test::kUnderpassFrame);
    ASSERT_NE(loading->HintShown(), 0);
    EXPECT_FLOAT_EQ(loading->Alpha(), 1.f);
    const std::vector<Color32> picture = Shoot("loading-hint.png");
    // Design rows (y down, 540 high, drawn 720 high): the word at 250, the hint at 470.
    constexpr float kScale = 720.f / 540.f;
    auto band = [&](int designY) {
        const int y = kHeight - static_cast<int>(designY * kScale);
        return Lit(picture, y - 15, y + 15);
    };
    EXPECT_GT(band(250), 300) << "the word of loading";
    EXPECT_GT(band(470), 300) << "the hint";
    EXPECT_LT(Lit(picture, kHeight - 100, kHeight), 10) << "the rest is black";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
