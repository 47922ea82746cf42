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

// Each saved picture is the frame just drawn: the backdrop changes colour from frame to frame and
// every picture shows its own frame's colour.
TEST_F(DiagnosticScreenshotTest, TheRecorderSavesEachRecordedFrameEnlarged) {
    const fs::path scratch = PicturesFolder() / "movie";
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    struct WorkingDirectory {  // the recorder's folder goes in the scratch folder; put back after
        fs::path previous = fs::current_path();
        explicit WorkingDirectory(const fs::path& to) { fs::current_path(to); }
        ~WorkingDirectory() { fs::current_path(previous); }
    } inScratch(scratch);
    auto& movie = engine::SceneObject::Create("Movie").AddComponent<game::ScreenShotMovie>();
    movie.m_SuperSize = 2;
    engine::SceneObject& actor = engine::SceneObject::Create("Actor");
    actor.GetTransform().SetParent(&movie.GetTransform(), false);
    actor.AddComponent<engine::Animation>().SetClip(engine::AnimationClip::Create("Walk", 1.f));
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    Step();
    ASSERT_EQ(movie.m_RealFolder, game::ScreenShotMovie::DefaultFolderName);

    const engine::Color backdrops[] = {{1.f, 0.f, 0.f, 1.f}, {0.f, 1.f, 0.f, 1.f}};
    std::vector<int> frames;
    input->KeyDown(engine::KeyCode::Space);
    for (const engine::Color& backdrop : backdrops) {
        camera->SetBackgroundColor(backdrop);
        Step();
        input->KeyUp(engine::KeyCode::Space);
        frames.push_back(engine::Time::FrameCount());
    }
    input->KeyDown(engine::KeyCode::Space);
    Step();  // this frame is not saved: recording stopped in its update
    input->KeyUp(engine::KeyCode::Space);
    EXPECT_EQ(movie.SavedFrames(), 2);
    EXPECT_FALSE(fs::exists(movie.FramePath(engine::Time::FrameCount())));

    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string path = movie.FramePath(frames[i]);
        std::ifstream file(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        const std::optional<engine::DecodedImage> image = engine::ImageDecoder::Decode(bytes.str());
        ASSERT_TRUE(image.has_value()) << path;
        EXPECT_EQ(image->width, 2 * kWidth);
        EXPECT_EQ(image->height, 2 * kHeight);
        const Color32 centre = image->pixels[static_cast<size_t>(kHeight * image->width + kWidth)];
        const engine::Color32 expected = backdrops[i].ToColor32();
        EXPECT_NEAR(centre.r, expected.r, 2);
        EXPECT_NEAR(centre.g, expected.g, 2);
        EXPECT_NEAR(centre.b, expected.b, 2);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
