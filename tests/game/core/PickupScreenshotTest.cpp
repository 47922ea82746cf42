// The shipped pickups drawn by the OpenGL renderer: the ammunition box and the money bag as they lie
// in the level once grown in, then the money bag shrinking away as it is collected. Skipped without
// a display; CTest's pickup_screenshot runs it under Xvfb and keeps the pictures
// (KORVANTH_PICKUP_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/DataPath.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/Screenshot.h"
#include "engine/window/Window.h"
#include "game/core/Pickup.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;
using engine::SceneObject;

constexpr int kWidth = 1280, kHeight = 720;  // the desktop profile's screen

class PickupScreenshotTest : public test::EngineTest {
protected:
    static void SetUpTestSuite() {
        engine::WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        options.vsync = false;
        options.resizable = false;
        s_window = engine::Window::Open(options, &s_reason);
    }
    static void TearDownTestSuite() { s_window.reset(); }

    void SetUp() override {
        if (!s_window) GTEST_SKIP() << "no display: " << s_reason;
        m_previousRoot = engine::DataPath::Root();
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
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
        if (!m_previousRoot.empty()) engine::DataPath::SetRoot(m_previousRoot);
    }

    // The last frame as a PNG in the pictures folder; the pixels, bottom row first.
    std::vector<Color32> Shoot(const std::string& name) {
        std::vector<Color32> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(gl->ReadScreen(pixels, width, height));
        EXPECT_EQ(width, kWidth);
        EXPECT_EQ(height, kHeight);
        const char* folder = std::getenv("KORVANTH_PICKUP_SCREENSHOTS");
        const fs::path dir = folder != nullptr && *folder != '\0' ? fs::path(folder) : fs::temp_directory_path();
        fs::create_directories(dir);
        EXPECT_TRUE(engine::Screenshot::WritePng((dir / name).string(), width, height, pixels));
        return pixels;
    }
    // A pickup from its shipped template, dropped at `pos`.
    game::Pickup& Drop(const char* path, engine::Vector3 pos) {
        const auto prefab = engine::Resources::Load<engine::Prefab>(path);
        EXPECT_NE(prefab, nullptr) << log.Text();
        SceneObject& object = engine::Instantiate(*prefab, pos, engine::Quaternion::Euler(0.f, 30.f, 0.f));
        object.SetActive(false);
        auto* pickup = object.GetComponent<game::Pickup>();
        EXPECT_NE(pickup, nullptr);
        pickup->DroppedOut(pos, -1.f);
        return *pickup;
    }

    static bool Backdrop(Color32 c) { return c.b > 200 && c.r < 40 && c.g < 40; }
    // Pixels of the model in one half of the picture.
    struct Halves {
        int left = 0, right = 0;
    };
    static Halves ModelPixels(const std::vector<Color32>& pixels, bool (*test)(Color32)) {
        Halves n;
        for (size_t i = 0; i < pixels.size(); ++i) {
            if (!test(pixels[i])) continue;
            (static_cast<int>(i % kWidth) < kWidth / 2 ? n.left : n.right) += 1;
        }
        return n;
    }
    static bool Model(Color32 c) { return !Backdrop(c); }
    static bool Olive(Color32 c) { return c.g > c.b + 5 && c.r >= c.b && c.g >= c.r; }
    static bool Warm(Color32 c) { return c.r > c.b + 20 && c.r >= c.g; }  // cloth and gold

    static inline std::unique_ptr<engine::Window> s_window;
    static inline std::string s_reason;
    engine::GlRenderBackend* gl = nullptr;
    std::optional<engine::RenderSystem> render;
    fs::path m_previousRoot;
};

TEST_F(PickupScreenshotTest, TheAmmunitionBoxAndTheMoneyBagShowAndTheBagShrinksAwayWhenCollected) {
    // Seen from +z: the ammunition box on the left of the picture, the money bag on the right.
    game::Pickup& ammo = Drop("Items/bonus_ammo", {0.3f, 0.f, 0.f});
    game::Pickup& coin = Drop("Items/bonus_coin", {-0.3f, 0.f, 0.f});

    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.f, 0.f, 1.f, 1.f});
    camera.SetFieldOfView(40.f);
    cameraObject.GetTransform().SetPosition({0.f, 0.6f, 1.4f});
    cameraObject.GetTransform().LookAt({0.f, 0.f, 0.f});

    StepFrames(30);  // half a second: both have grown in
    EXPECT_EQ(ammo.Status(), game::Pickup::E_Status::Active);
    EXPECT_EQ(coin.Status(), game::Pickup::E_Status::Active);
    const std::vector<Color32> lying = Shoot("pickups-lying.png");
    const Halves model = ModelPixels(lying, Model);
    EXPECT_GT(model.left, kWidth * kHeight / 60) << "the ammunition box on the left";
    EXPECT_GT(model.right, kWidth * kHeight / 60) << "the money bag on the right";
    const Halves olive = ModelPixels(lying, Olive);
    EXPECT_GT(olive.left, model.left / 3) << "the box is olive";
    const Halves warm = ModelPixels(lying, Warm);
    EXPECT_GT(warm.right, model.right / 2) << "the bag is cloth and gold";

    coin.PickedUp();
    StepFrames(12);  // 0.2 s into its 0.3 s shrink
    const std::vector<Color32> shrinking = Shoot("pickups-collecting.png");
    const Halves smaller = ModelPixels(shrinking, Model);
    EXPECT_LT(smaller.right, model.right * 7 / 10);
    EXPECT_NEAR(smaller.left, model.left, model.left / 50 + 1) << "the box lies on";

    StepFrames(12);
    EXPECT_TRUE(coin.IsInvalid());
    const std::vector<Color32> gone = Shoot("pickups-collected.png");
    EXPECT_EQ(ModelPixels(gone, Model).right, 0);
}

}  // namespace
