// The level's blood manager drawn by the OpenGL renderer over a grey scene: the blood of a hit of a
// given intensity (drops and splashes), then the vignette of slow motion, then a clear screen once
// the decals have run out. Skipped without a display; the blood_screenshot test runs it under Xvfb
// and keeps the pictures (KORVANTH_BLOOD_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/data/DataPath.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/Window.h"
#include "game/core/TimeManager.h"
#include "game/effects/BloodFXManager.h"
#include "game/foundation/DeviceInfo.h"
#include "support/EngineFixture.h"
#include "support/ScreenshotSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;
using game::BloodFXManager;

constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr float kFrame = 1.f / 60.f;  // seconds

class BloodScreenshotTest : public test::EngineTest {
protected:
    static void SetUpTestSuite() { s_window = test::ScreenshotSupport::OpenWindow(kWidth, kHeight, s_reason); }
    static void TearDownTestSuite() { s_window.reset(); }

    void SetUp() override {
        if (!s_window) GTEST_SKIP() << "no display: " << s_reason;
        m_previousRoot = engine::DataPath::Root();
        engine::Resources::Clear();
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        engine::Screen::SetResolution(kWidth, kHeight);
        game::DeviceInfo::Initialize(game::DeviceInfo::Performance::High);  // splashes are made on High only
        engine::RenderSystem::ResetGlobals();
        engine::GlRenderBackendOptions options;
        options.shaderFolders = {fs::path(KORVANTH_DATA_DIR) / "Shaders"};
        auto backend = std::make_unique<engine::GlRenderBackend>(options);
        gl = backend.get();
        render.emplace(std::move(backend));
    }
    void TearDown() override {
        BloodFXManager::ClearInstance();
        if (!s_window) return;
        render.reset();
        engine::RenderSystem::ResetGlobals();
        game::DeviceInfo::Reset();
        engine::Screen::Reset();
        engine::Resources::Clear();
        engine::DataPath::SetRoot(m_previousRoot);
    }

    // The last frame as a PNG in the pictures folder; the pixels, bottom row first.
    std::vector<Color32> Shoot(const std::string& name) {
        std::vector<Color32> pixels =
            test::ScreenshotSupport::Shoot(*gl, "KORVANTH_BLOOD_SCREENSHOTS", name, m_width, m_height);
        EXPECT_GT(m_width, 0);
        EXPECT_GT(m_height, 0);
        return pixels;
    }
    static bool Blood(Color32 c) { return c.r > 70 && c.r > c.g + 45 && c.r > c.b + 45; }
    static int CountBlood(const std::vector<Color32>& pixels) {
        int n = 0;
        for (const Color32& c : pixels) n += Blood(c) ? 1 : 0;
        return n;
    }
    Color32 At(const std::vector<Color32>& pixels, int x, int y) const {  // y from the bottom
        return pixels[static_cast<size_t>(y * m_width + x)];
    }

    static inline std::unique_ptr<engine::Window> s_window;
    static inline std::string s_reason;
    engine::GlRenderBackend* gl = nullptr;
    std::optional<engine::RenderSystem> render;
    fs::path m_previousRoot;
    int m_width = kWidth, m_height = kHeight;  // of the last picture
};

TEST_F(BloodScreenshotTest, AHitSplashesBloodOnTheScreenAndSlowMotionReddensTheEdges) {
    game::TimeManager& time = engine::SceneObject::Create("Time").AddComponent<game::TimeManager>();
    engine::SceneObject& cameraObject = engine::SceneObject::Create("MainCamera");
    cameraObject.SetTag("MainCamera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.45f, 0.47f, 0.5f, 1.f});

    const std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>("Effects/BloodFX");
    ASSERT_NE(prefab, nullptr) << log.Text();
    engine::Instantiate(*prefab);
    BloodFXManager* manager = BloodFXManager::Instance();
    ASSERT_NE(manager, nullptr) << log.Text();
    ASSERT_NE(manager->OverlayInstance(), nullptr);

    StepFrames(2, kFrame);
    const std::vector<Color32> clean = Shoot("blood-none.png");
    EXPECT_EQ(CountBlood(clean), 0) << "no blood before a hit, and no vignette without slow motion";

    // A hit of intensity 0.6: 5 drops and 2 splashes, shown once they have faded in.
    manager->SpawnBloodSplatterAuto(0.6f);
    EXPECT_EQ(manager->NumSpawnedDrops(), 5u);
    EXPECT_EQ(manager->NumSpawnedSplashes(), 2u);
    StepFrames(15, kFrame);
    const std::vector<Color32> hit = Shoot("blood-hit.png");
    const int bloodAfterHit = CountBlood(hit);
    EXPECT_GT(bloodAfterHit, m_width * m_height / 50) << "the splashes and drops cover a good part of the screen";
    EXPECT_LT(bloodAfterHit, m_width * m_height / 2) << "but not all of it";

    // Slow motion lowers the overlay's strength: the edges turn red, the centre keeps its blood only.
    time.SetTimeScale(0.2f, 0.f, 0.f, 10.f, true);
    StepFrames(3, kFrame);
    const std::vector<Color32> slow = Shoot("blood-slowmotion.png");
    EXPECT_TRUE(Blood(At(slow, 2, 2))) << "lower-left corner";
    EXPECT_TRUE(Blood(At(slow, m_width - 3, m_height - 3))) << "upper-right corner";
    EXPECT_GT(CountBlood(slow), bloodAfterHit);

    // Back at normal speed, the decals run out after their lives (2.5 s and 5 s, a tenth more at most).
    time.SetTimeScale(1.f, 0.f, 0.f, 0.f, false);
    StepFrames(360, kFrame);
    EXPECT_EQ(manager->Decals().size(), 0u);
    const std::vector<Color32> after = Shoot("blood-gone.png");
    EXPECT_EQ(CountBlood(after), 0);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
