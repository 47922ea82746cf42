// The diagnostic components in a window: the Hiragana test box drawn by the OpenGL renderer with
// the shipped Japanese font (subtitles.png), and the movie recorder saving the frames it records
// as enlarged pictures. Skipped without a display; CTest runs it under Xvfb and keeps the pictures
// (KORVANTH_DIAGNOSTIC_SCREENSHOTS names the folder).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/imgui/ImmediateGui.h"
#include "engine/render/ImageDecoder.h"
#include "game/core/GuiWindowFixture.h"
#include "game/foundation/ScreenShotMovie.h"
#include "game/foundation/Subtitles.h"
#include "support/ScreenshotSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;

class DiagnosticScreenshotTest : public test::GuiWindowTest {
protected:
    static fs::path PicturesFolder() {
        const char* folder = std::getenv("KORVANTH_DIAGNOSTIC_SCREENSHOTS");
        return folder != nullptr && *folder != '\0' ? fs::path(folder) : fs::temp_directory_path();
    }
};

TEST_F(DiagnosticScreenshotTest, TheTestBoxShowsHiraganaUnderTheBigButton) {
    auto& box = engine::SceneObject::Create("Subtitles").AddComponent<game::Subtitles>();
    box.m_TextColor = engine::Color(1.f, 0.9f, 0.3f, 1.f);
    StepFrames(3);
    ASSERT_GT(box.FontId(), 0) << log.Text();
    int width = 0, height = 0;
    const std::vector<Color32> pixels =
        test::ScreenshotSupport::Shoot(*gl, "KORVANTH_DIAGNOSTIC_SCREENSHOTS", "subtitles.png", width, height);
    ASSERT_EQ(width, kWidth);
    ASSERT_EQ(height, kHeight);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    // Yellow text across the box (scaled twice about (640, 576): 128..1152 across, 504.. down),
    // in more than one line's worth of columns.
    const auto yellow = [](Color32 c) { return c.r > 150 && c.g > 130 && c.b < 120; };
    int columns = 0;
    for (int x = 128; x < 1152; x += 2) {
        bool lit = false;
        for (int y = 504; y < 648 && !lit; ++y) lit = yellow(At(pixels, x, y));
        columns += lit ? 1 : 0;
    }
    EXPECT_GT(columns, 150) << "glyphs across the box";
    // Nothing yellow above the box but the button's grey.
    const Color32 background = At(pixels, 100, 100);
    EXPECT_FALSE(yellow(background));
    const Color32 button = At(pixels, 620, 340);
    EXPECT_GT(std::abs(button.r - background.r) + std::abs(button.g - background.g) + std::abs(button.b - background.b), 24)
        << "the Big! button";
}

TEST_F(DiagnosticScreenshotTest, TheRecorderSavesEachRecordedFrameEnlarged) {
    const fs::path previous = fs::current_path();
    const fs::path scratch = PicturesFolder() / "movie";
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    fs::current_path(scratch);
    auto& movie = engine::SceneObject::Create("Movie").AddComponent<game::ScreenShotMovie>();
    movie.m_SuperSize = 2;
    engine::SceneObject& actor = engine::SceneObject::Create("Actor");
    actor.GetTransform().SetParent(&movie.GetTransform(), false);
    actor.AddComponent<engine::Animation>().SetClip(engine::AnimationClip::Create("Walk", 1.f));
    Step();
    ASSERT_EQ(movie.m_RealFolder, game::ScreenShotMovie::DefaultFolderName);
    input->KeyDown(engine::KeyCode::Space);
    Step();
    input->KeyUp(engine::KeyCode::Space);
    Step();
    const int lastFrame = engine::Time::FrameCount();
    input->KeyDown(engine::KeyCode::Space);
    Step();  // this frame is not saved: recording stopped in its update
    input->KeyUp(engine::KeyCode::Space);
    EXPECT_EQ(movie.SavedFrames(), 2);
    const std::string last = movie.FramePath(lastFrame);
    std::ifstream file(last, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::optional<engine::DecodedImage> image = engine::ImageDecoder::Decode(bytes.str());
    fs::current_path(previous);
    ASSERT_TRUE(image.has_value()) << last;
    EXPECT_EQ(image->width, 2 * kWidth);
    EXPECT_EQ(image->height, 2 * kHeight);
    EXPECT_FALSE(fs::exists(scratch / movie.FramePath(lastFrame + 1)));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
