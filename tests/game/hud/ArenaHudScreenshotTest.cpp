// The arena score and a tutorial hint drawn by the OpenGL renderer on the shipped mission GUI: the
// score panel at the top centre counted up to 225, and the hint's ring about the fire button.
// Skipped without a display; CTest runs it under Xvfb and keeps the picture arena-hud.png
// (KORVANTH_ARENA_HUD_SCREENSHOTS names the folder).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContestButtonsFixture.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/Window.h"
#include "game/core/Mission.h"
#include "game/gui/GUIBase_Label.h"
#include "game/hud/HudArena.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;

class ArenaHudScreenshotTest : public test::ContestButtonsTest {
protected:
    static void SetUpTestSuite() {
        s_window = test::ScreenshotSupport::OpenWindow(kWidth, kHeight, s_reason);
    }
    static void TearDownTestSuite() { s_window.reset(); }

    void SetUp() override {
        if (!s_window) GTEST_SKIP() << "no display: " << s_reason;
        engine::Screen::SetResolution(kWidth, kHeight);
        gl = &test::ScreenshotSupport::StartRendering(render);
        ASSERT_TRUE(BuildScene(false)) << log.Text();
        // The hub initialised for a mission that never runs (its object stays inactive).
        engine::SceneObject& stub = engine::SceneObject::Create("MissionStub");
        stub.SetActive(false);
        hud->Init(stub.AddComponent<game::Mission>());
        hud->Show();
    }

    // The pixel at screen (x, y), y from the top.
    static Color32 At(const std::vector<Color32>& pixels, int x, int y) {
        return pixels[static_cast<size_t>((kHeight - 1 - y) * kWidth + x)];
    }

    static inline std::unique_ptr<engine::Window> s_window;
    static inline std::string s_reason;
    engine::GlRenderBackend* gl = nullptr;
};

TEST_F(ArenaHudScreenshotTest, TheScorePanelAndAHintShow) {
    game::HudArena* arena = game::GuiHUD::hudArena();
    ASSERT_NE(arena, nullptr);
    arena->Show(true);  // as in arena play
    hud->ShowArenaScore(true);
    hud->SetArenaScore(225);
    hud->ShowTutorial(1, true);
    StepFrames(60);
    ASSERT_EQ(arena->Score().Label()->GetText(), "225");

    int width = 0, height = 0;
    const std::vector<Color32> pixels =
        test::ScreenshotSupport::Shoot(*gl, "KORVANTH_ARENA_HUD_SCREENSHOTS", "arena-hud.png", width, height);
    ASSERT_EQ(width, kWidth);
    ASSERT_EQ(height, kHeight);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    // The background is a dark blue grey; the panel is lighter and the hint's ring yellow.
    const Color32 background = At(pixels, 640, 300);
    const Color32 panel = At(pixels, 560, 83);
    EXPECT_NE(panel.r, background.r) << "the score panel at the top centre";
    const Color32 ring = At(pixels, 1149, 469);
    EXPECT_GT(ring.r, background.r + 40) << "the hint's ring about the fire button";
    EXPECT_GT(ring.g, ring.b);
}

}  // namespace
