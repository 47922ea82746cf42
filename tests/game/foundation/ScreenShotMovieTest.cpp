// The movie recorder placed in a scene: its folder numbering inside the working directory, the
// capture frame rate it fixes and puts back, the animations it holds back until Space, its
// warnings for a missing camera, camera animation or clip, a headless run that saves nothing, and
// both diagnostic components (the recorder and the Hiragana box) made from level data.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/imgui/ImmediateGui.h"
#include "engine/imgui/ImmediateGuiContext.h"
#include "engine/render/Camera.h"
#include "game/core/CoreFixture.h"
#include "game/foundation/ScreenShotMovie.h"
#include "game/foundation/Subtitles.h"

namespace {

namespace fs = std::filesystem;
using engine::Animation;
using engine::SceneObject;
using engine::Time;
using game::ScreenShotMovie;

// Every test runs in an empty directory of its own, so relative folder names such as "Shots" meet
// only what the test itself created. The current path belongs to the whole process, which is why
// the old one is kept and put back.
class ScreenShotMovieTest : public test::CoreTest {
protected:
    // The recorder's folders go into a scratch working directory.
    ScreenShotMovieTest() : m_previous(fs::current_path()) {
        // The test's name keeps the directories of this suite's tests apart, even when they run in
        // separate processes at the same time.
        m_scratch = fs::temp_directory_path() / ("korvanth-movie-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by an aborted run would already hold numbered folders and shift the
        // expected numbers. Removing a path that does not exist is no error.
        fs::remove_all(m_scratch);
        fs::create_directories(m_scratch);
        fs::current_path(m_scratch);
    }
    ~ScreenShotMovieTest() override {
        // The order matters: the scene goes first, while the recorder's folder still exists; then
        // the process steps out of the scratch directory, since some platforms refuse to remove
        // the current one.
        runtime.reset();
        fs::current_path(m_previous);
        fs::remove_all(m_scratch);
    }

    // A child with an animation that plays its clip by itself.
    Animation& AddAnimatedChild(SceneObject& parent, const std::string& name) {
        SceneObject& child = SceneObject::Create(name);
        child.GetTransform().SetParent(&parent.GetTransform(), false);
        auto& animation = child.AddComponent<Animation>();
        // The clip's name is built from the child's, so "Walker" plays "WalkerClip"; the Space
        // test looks up the animation state by that name.
        animation.SetClip(engine::AnimationClip::Create(name + "Clip", 2.f));
        return animation;
    }
    // A recorder object (not yet started) under which tests hang children.
    ScreenShotMovie& AddRecorder(const std::string& folder = ScreenShotMovie::DefaultFolderName) {
        auto& movie = SceneObject::Create("Movie").AddComponent<ScreenShotMovie>();
        // Set before the first Step, because the recorder chooses and creates its real folder when
        // it starts.
        movie.m_FolderName = folder;
        return movie;
    }

private:
    fs::path m_previous, m_scratch;
};

TEST_F(ScreenShotMovieTest, FoldersAreNumberedFromTheFirstFreeNameInTheWorkingDirectory) {
    fs::create_directories("Shots");
    fs::create_directories("Shots1");
    auto& first = AddRecorder("Shots");
    Step();
    // "Shots" and "Shots1" are taken, so 2 is the first free number. The recorder creates the
    // folder on starting, which is why the second one below moves on to 3.
    EXPECT_EQ(first.m_RealFolder, "Shots2");
    auto& second = AddRecorder("Shots");
    Step();
    EXPECT_EQ(second.m_RealFolder, "Shots3");
    EXPECT_TRUE(fs::is_directory("Shots2"));
    EXPECT_TRUE(fs::is_directory("Shots3"));
    // A free name is used as it is, without a number, and the missing parent "Takes" is created
    // along with "Monday".
    auto& fresh = AddRecorder("Takes/Monday");
    Step();
    EXPECT_EQ(fresh.m_RealFolder, "Takes/Monday");
    EXPECT_TRUE(fs::is_directory("Takes/Monday"));
    // Frame numbers are padded to four digits, and longer ones are written whole: 7 gives "0007",
    // 12345 stays "12345".
    EXPECT_EQ(first.FramePath(7), "Shots2/0007 shot.png");
    EXPECT_EQ(first.FramePath(12345), "Shots2/12345 shot.png");
}

TEST_F(ScreenShotMovieTest, AFolderNameThatLeavesTheWorkingDirectoryIsRefused) {
    // An absolute path, a direct climb, a climb hidden behind a first step down
    // ("Shots/../../outside" comes to "../outside") and an empty name must all be refused.
    for (const char* name : {"/tmp/korvanth-outside", "../outside", "Shots/../../outside", ""}) {
        SCOPED_TRACE(name);
        // A new capture for each name, so the count of one error belongs to this round alone.
        engine::LogCapture capture;
        auto& movie = AddRecorder(name);
        Step();
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, "leaves the working directory"), 1);
        // Only the beginning is compared: earlier rounds leave the default folder on disk, so
        // later ones get it with a number appended.
        EXPECT_EQ(movie.m_RealFolder.rfind(ScreenShotMovie::DefaultFolderName, 0), 0u) << movie.m_RealFolder;
        engine::Destroy(movie.Owner());
        Step();
    }
    EXPECT_FALSE(fs::exists("/tmp/korvanth-outside"));
    EXPECT_FALSE(fs::exists("../outside"));
}

TEST_F(ScreenShotMovieTest, TheCaptureFrameRateHoldsWhileItLivesAndIsPutBackAfter) {
    // A value different from the recorder's 25 shows at the end that the earlier setting came
    // back, not merely some default.
    Time::SetCaptureFrameRate(10);  // some earlier setting
    auto& movie = AddRecorder();
    movie.m_FrameRate = 25;
    Step(0.5f);
    EXPECT_EQ(Time::CaptureFrameRate(), 25);
    Step(0.5f);  // a slow frame counts one capture frame
    // The step asks for 0.5 s, but at a capture rate of 25 each frame lasts 1/25 = 0.04 s.
    EXPECT_NEAR(Time::DeltaTime(), 0.04f, 1e-6f);
    engine::Destroy(movie.Owner());
    Step();
    EXPECT_EQ(Time::CaptureFrameRate(), 10);
}

TEST_F(ScreenShotMovieTest, AnimationsWaitForSpaceAndThenPlayFromTheStart) {
    auto& movie = AddRecorder();
    Animation& walker = AddAnimatedChild(movie.Owner(), "Walker");
    SceneObject& cameraObject = SceneObject::Create("Camera");
    // The camera is also a child of the recorder, so its animation can be found in two ways; the
    // check for two targets below proves it is held only once.
    cameraObject.GetTransform().SetParent(&movie.GetTransform(), false);
    cameraObject.AddComponent<engine::Camera>();
    auto& cameraAnimation = cameraObject.AddComponent<Animation>();
    cameraAnimation.SetClip(engine::AnimationClip::Create("Dolly", 3.f));
    std::optional<engine::ImmediateGuiContext> gui;
    gui.emplace();
    StepFrames(10);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    ASSERT_EQ(movie.m_AnimTargets.size(), 2u) << "the child's and the camera's, once each";
    EXPECT_FALSE(walker.IsPlaying());
    EXPECT_FALSE(cameraAnimation.IsPlaying());
    // Stopping the animation alone would not be enough, as automatic play could start it again.
    EXPECT_FALSE(walker.m_PlayAutomatically);
    EXPECT_NE(engine::ImmediateGui::FindWidget(ScreenShotMovie::Prompt), nullptr) << "the prompt while idle";

    input->KeyDown(engine::KeyCode::Space);
    Step();
    // The key is released so that the later press counts as a new one.
    input->KeyUp(engine::KeyCode::Space);
    StepFrames(5);
    EXPECT_TRUE(movie.m_Capture);
    EXPECT_TRUE(walker.IsPlaying());
    EXPECT_TRUE(cameraAnimation.IsPlaying());
    // The frame of the key press counts too: 1 + 5 frames of 0.04 s give 0.24 s, well inside the 2
    // s clip.
    EXPECT_NEAR(walker.State("WalkerClip")->Time(), 6 * 0.04f, 1e-4f) << "from the start, at the capture pace";
    EXPECT_EQ(engine::ImmediateGui::FindWidget(ScreenShotMovie::Prompt), nullptr) << "no prompt while recording";
    // Headless: nothing to save, said once.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "draws no picture"), 1);
    EXPECT_EQ(movie.SavedFrames(), 0);

    // A second press of Space ends the recording, so the key works as a toggle.
    input->KeyDown(engine::KeyCode::Space);
    Step();
    input->KeyUp(engine::KeyCode::Space);
    Step();
    EXPECT_FALSE(movie.m_Capture);
    // The recorder goes before the GUI context in which it draws its prompt.
    engine::Destroy(movie.Owner());
    Step();
    gui.reset();
}

TEST_F(ScreenShotMovieTest, EachMissingPieceIsReported) {
    enum class Camera { None, WithoutAnimation, WithoutClip, Complete };
    struct Case {
        bool animatedChild;
        Camera camera;
        const char* expected;  // the line logged; null: nothing
        engine::LogLevel level;
    };
    const Case cases[] = {
        {false, Camera::Complete, "Can't find game objects with animation component for movie capture !!!", engine::LogLevel::Error},
        {true, Camera::None, "Can't find camera for movie capture !!!", engine::LogLevel::Warning},
        {true, Camera::WithoutAnimation, "movie capture camera dosn't have animation component assigned !!!", engine::LogLevel::Warning},
        {true, Camera::WithoutClip, "movie capture camera animation component doesn't have animClip assigned !!!", engine::LogLevel::Warning},
        {true, Camera::Complete, nullptr, engine::LogLevel::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected != nullptr ? c.expected : "complete");
        engine::LogCapture capture;
        auto& movie = AddRecorder();
        if (c.animatedChild) AddAnimatedChild(movie.Owner(), "Walker");
        if (c.camera != Camera::None) {
            // Given by reference rather than found among the children.
            SceneObject& cameraObject = SceneObject::Create("Camera");
            movie.m_CaptureCamera = &cameraObject.AddComponent<engine::Camera>();
            if (c.camera != Camera::WithoutAnimation) {
                auto& animation = cameraObject.AddComponent<Animation>();
                if (c.camera == Camera::Complete) animation.SetClip(engine::AnimationClip::Create("Dolly", 1.f));
            }
        }
        Step();
        if (c.expected != nullptr) {
            EXPECT_EQ(capture.Count(c.level, c.expected), 1) << capture.Text();
        }
        // Counting all warnings and errors together catches an extra message beside the expected
        // one, and any message at all from the complete rig.
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning) + capture.ErrorCount(), c.expected != nullptr ? 1 : 0)
            << capture.Text();
        // A camera is held only if it has an animation with a clip. In the first case the missing
        // child is an error, yet the camera's animation is still held, so the count is 1.
        const size_t held = (c.animatedChild ? 1u : 0u) + (c.camera == Camera::Complete ? 1u : 0u);
        EXPECT_EQ(movie.m_AnimTargets.size(), held);
        engine::Destroy(movie.Owner());
        // This camera is not a child of the recorder and would outlive it into the next round. It
        // is reached through the recorder's field, so this comes before the Step.
        if (c.camera != Camera::None) engine::Destroy(movie.m_CaptureCamera->Owner());
        Step();
    }
}

// Both diagnostic components come from level data with the fields the scene sets.
TEST_F(ScreenShotMovieTest, TheComponentsLoadFromLevelData) {
    // The camera reference names a child that appears later in the same text, so it can be
    // resolved only once the whole rig exists.
    const auto prefab = engine::Prefab::FromText(R"({"name": "Rig", "components": [
        {"type": "ScreenShotMovie", "fields": {"m_FolderName": "Takes", "m_FrameRate": 30, "m_SuperSize": 2,
                                               "m_CaptureCamera": {"ref": "Rig/Eye", "component": "Camera"}}},
        {"type": "Subtitles", "fields": {"m_TextColor": [1, 0.5, 0, 1], "myFont": "DejaVuSans-Subset", "scale": [3, 3]}}],
      "children": [{"name": "Eye", "components": [{"type": "Camera"}]}]})", "diagnostic rig");
    ASSERT_NE(prefab, nullptr) << log.Text();
    SceneObject& rig = engine::Instantiate(*prefab, engine::Vector3(), engine::Quaternion::Identity());
    auto* movie = rig.GetComponent<ScreenShotMovie>();
    auto* box = rig.GetComponent<game::Subtitles>();
    ASSERT_NE(movie, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(movie->m_FolderName, "Takes");
    EXPECT_EQ(movie->m_FrameRate, 30);
    EXPECT_EQ(movie->m_SuperSize, 2);
    ASSERT_NE(movie->m_CaptureCamera.Get(), nullptr);
    EXPECT_EQ(movie->m_CaptureCamera->Owner().Name(), "Eye");
    EXPECT_EQ(box->m_TextColor, engine::Color(1.f, 0.5f, 0.f, 1.f));
    EXPECT_EQ(box->myFont, "DejaVuSans-Subset");
    EXPECT_EQ(box->scale, engine::Vector2(3.f, 3.f));
    // Loading only fills the fields; the first Step starts the recorder, which then applies the
    // frame rate and creates the folder.
    Step();
    EXPECT_EQ(Time::CaptureFrameRate(), 30);
    EXPECT_TRUE(fs::is_directory("Takes"));
}

}  // namespace
