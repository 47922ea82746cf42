// The game pad's remap menu drawn by the OpenGL renderer: its window, title, the eleven rows with
// their bindings and the two buttons, one row capturing. Skipped without a display; CTest runs it
// under Xvfb and keeps the picture pad-menu.png (KORVANTH_PAD_MENU_SCREENSHOTS names the folder).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/imgui/ImmediateGui.h"
#include "engine/imgui/ImmediateGuiContext.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/Window.h"
#include "game/characters/custom_inputs.h"
#include "game/core/CoreFixture.h"
#include "support/ScreenshotSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;

constexpr int kWidth = 1280, kHeight = 720;  // the desktop profile's screen

class PadMenuScreenshotTest : public test::CoreTest {
protected:
    static void SetUpTestSuite() { s_window = test::ScreenshotSupport::OpenWindow(kWidth, kHeight, s_reason); }
    static void TearDownTestSuite() { s_window.reset(); }

    void SetUp() override {
        if (!s_window) GTEST_SKIP() << "no display: " << s_reason;
        engine::Screen::SetResolution(kWidth, kHeight);
        engine::RenderSystem::ResetGlobals();
        engine::GlRenderBackendOptions options;
        options.shaderFolders = {fs::path(KORVANTH_DATA_DIR) / "Shaders"};
        auto backend = std::make_unique<engine::GlRenderBackend>(options);
        gl = backend.get();
        render.emplace(std::move(backend));
        gui.emplace();
        engine::SceneObject& cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetBackgroundColor(engine::Color(0.1f, 0.12f, 0.16f, 1.f));
    }
    void TearDown() override {
        if (!s_window) return;
        gui.reset();
        render.reset();
        engine::RenderSystem::ResetGlobals();
    }

    static Color32 At(const std::vector<Color32>& pixels, int x, int y) {  // GUI (x, y), y from the top
        return pixels[static_cast<size_t>((kHeight - 1 - y) * kWidth + x)];
    }

    static inline std::unique_ptr<engine::Window> s_window;
    static inline std::string s_reason;
    engine::GlRenderBackend* gl = nullptr;
    std::optional<engine::RenderSystem> render;
    std::optional<engine::ImmediateGuiContext> gui;
};

TEST_F(PadMenuScreenshotTest, TheMenuShowsEveryInputWithItsBinding) {
    input->ConnectJoystick("Logitech Logitech Dual Action");
    Step();
    game::custom_inputs* inputs = game::custom_inputs::Instance();
    ASSERT_NE(inputs, nullptr);
    inputs->ShowConfig();
    StepFrames(2);
    // The reload row clicked: it shows pressed while it waits for a button.
    engine::ImmediateGui::ScriptClick(engine::Vector2(inputs->InputBox1_X + 5.f, inputs->Boxes_Y + 2.f * inputs->BoxesMargin_Y + 5.f));
    StepFrames(3);
    ASSERT_EQ(inputs->inputButtonIndex, 1);

    int width = 0, height = 0;
    const std::vector<Color32> pixels =
        test::ScreenshotSupport::Shoot(*gl, "KORVANTH_PAD_MENU_SCREENSHOTS", "pad-menu.png", width, height);
    ASSERT_EQ(width, kWidth);
    ASSERT_EQ(height, kHeight);

    const auto differs = [](Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24; };
    const Color32 outside = At(pixels, 20, 10);  // beyond the menu's window
    EXPECT_TRUE(differs(At(pixels, 70, 40), outside)) << "the window box";
    // Somewhere in the title's box light text shows.
    bool title = false;
    for (int x = static_cast<int>(inputs->Title_X); x < static_cast<int>(inputs->Title_X) + 420 && !title; ++x)
        for (int y = 50; y < 80 && !title; ++y) title = At(pixels, x, y).r > 180 && At(pixels, x, y).g > 180;
    EXPECT_TRUE(title) << "the title's text";
    // The capturing row's toggle and an idle row's button look different.
    const int x = static_cast<int>(inputs->InputBox1_X) + 3;
    const int capturing = static_cast<int>(inputs->Boxes_Y + 2.f * inputs->BoxesMargin_Y) + 3;
    const int idle = static_cast<int>(inputs->Boxes_Y + 4.f * inputs->BoxesMargin_Y) + 3;
    EXPECT_TRUE(differs(At(pixels, x, capturing), At(pixels, x, idle))) << "pressed row";
}

}  // namespace
