// The test menu drawn by the OpenGL renderer: the screen with its buttons and item strip, then with
// the message box over it. Skipped without a display; scripts/gui-screenshot-test runs it under
// Xvfb and keeps the pictures (KORVANTH_GUI_SCREENSHOTS names the folder).
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GuiMenuScene.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/Window.h"
#include "support/ScreenshotSupport.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using engine::Color32;
using engine::TouchPhase;
using engine::Vector2;

class GuiScreenshotTest : public GuiTest {
protected:
    static void SetUpTestSuite() { s_window = ScreenshotSupport::OpenWindow(960, 540, s_reason); }
    static void TearDownTestSuite() { s_window.reset(); }

    void SetUp() override {
        if (!s_window) GTEST_SKIP() << "no display: " << s_reason;
        render.reset();
        engine::RenderSystem::ResetGlobals();
        engine::GlRenderBackendOptions options;
        options.shaderFolders = {fs::path(KORVANTH_DATA_DIR) / "Shaders"};
        auto backend = std::make_unique<engine::GlRenderBackend>(options);
        gl = backend.get();
        render.emplace(std::move(backend));
    }
    void TearDown() override {
        if (!s_window) return;
        render.reset();
        engine::RenderSystem::ResetGlobals();
    }

    // The last frame as a PNG in the pictures folder; the pixels, bottom row first.
    std::vector<Color32> Shoot(const std::string& name) {
        int width = 0, height = 0;
        std::vector<Color32> pixels = ScreenshotSupport::Shoot(*gl, "KORVANTH_GUI_SCREENSHOTS", name, width, height);
        EXPECT_EQ(width, 960);
        EXPECT_EQ(height, 540);
        return pixels;
    }
    // The pixel at GUI (x, y), y from the top.
    static Color32 At(const std::vector<Color32>& pixels, int x, int y) {
        return pixels[static_cast<size_t>((539 - y) * 960 + x)];
    }
    static bool Bluish(Color32 c) { return c.b > c.r + 40 && c.b > 80; }
    static bool Greyish(Color32 c) {
        return std::abs(c.r - c.g) < 16 && std::abs(c.g - c.b) < 16 && c.r > 60 && c.r < 200;
    }

    static inline std::unique_ptr<engine::Window> s_window;
    static inline std::string s_reason;
    engine::GlRenderBackend* gl = nullptr;
};

TEST_F(GuiScreenshotTest, TheScreenShowsItsButtonsAndThePopupCoversIt) {
    ASSERT_TRUE(GuiMenuScene::Load()) << log.Text();
    StepFrames(5);
    ASSERT_EQ(log.ErrorCount(), 0) << log.Text();
    const std::vector<Color32> screen = Shoot("gui-menu.png");
    const Color32 backdrop = At(screen, 30, 420);
    EXPECT_NEAR(backdrop.r, 23, 6);
    EXPECT_NEAR(backdrop.g, 31, 6);
    EXPECT_NEAR(backdrop.b, 41, 6);
    EXPECT_TRUE(Bluish(At(screen, 390, 470))) << "Info button";
    EXPECT_TRUE(Bluish(At(screen, 690, 470))) << "Exit button";
    EXPECT_TRUE(Greyish(At(screen, 90, 470))) << "Play button, disabled";
    // Somewhere on the Info button's caption the white text shows.
    bool caption = false;
    for (int x = 455; x <= 505 && !caption; ++x)
        for (int y = 460; y <= 480 && !caption; ++y) caption = At(screen, x, y).r > 200 && At(screen, x, y).g > 200;
    EXPECT_TRUE(caption) << "Info caption";
    // The gold number's digits (1250 in a strip of five, right-aligned at x 920): lit segments in
    // the four right cells, none in the leading one.
    const auto lit = [&](int x0, int x1) {
        for (int x = x0; x < x1; ++x)
            for (int y = 30; y < 66; ++y)
                if (At(screen, x, y).r > 200) return true;
        return false;
    };
    EXPECT_FALSE(lit(800, 824)) << "leading digit cell";
    EXPECT_TRUE(lit(824, 920)) << "digits 1250";

    Touch(0, Vector2(480.f, 470.f), TouchPhase::Began);
    Step();
    Touch(0, Vector2(480.f, 470.f), TouchPhase::Ended);
    StepFrames(3);
    const std::vector<Color32> popup = Shoot("gui-menu-popup.png");
    EXPECT_TRUE(Bluish(At(popup, 400, 372))) << "the message box's OK button";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
}  // namespace test
