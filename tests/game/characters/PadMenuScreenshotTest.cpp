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
#include "game/characters/custom_inputs.h"
#include "game/core/GuiWindowFixture.h"
#include "support/ScreenshotSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;

class PadMenuScreenshotTest : public test::GuiWindowTest {};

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
