// The shipped impact and hit particles drawn by the OpenGL renderer: every surface's impact and
// every hit pool's effect bursts off a grey wall, and each shows in its own spot a moment later.
// Needs a display: under plain ctest it is skipped; the korvanth_effects_screenshot test runs it
// under Xvfb with Mesa's software renderer and writes the picture to KORVANTH_EFFECTS_SCREENSHOT.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/PrimitiveMesh.h"
#include "engine/window/Screenshot.h"
#include "engine/window/Window.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr float kWallZ = 0.5f;
const Color kBackground{0.08f, 0.09f, 0.12f, 1.f};
const Color kWall{0.32f, 0.32f, 0.34f, 1.f};

const char* const kEffects[] = {"Impacts/Default", "Impacts/Body",  "Impacts/Ceramic", "Impacts/Concrete",
                                "Impacts/Fabric",  "Impacts/Glass", "Impacts/Metal",   "Impacts/Paper",
                                "Impacts/Water",   "Impacts/Wood",  "Hits/PlayerHit",  "Hits/HumanHit",
                                "Hits/DefaultHit", "Hits/MetalHit", "Hits/WaterHit",   "Hits/PlasmaGunHit",
                                "Hits/MongoGunHit"};
constexpr int kColumns = 6;

class HitEffectsScreenshotTest : public test::EngineTest {
protected:
    static void SetUpTestSuite() {
        WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        options.vsync = false;
        s_window = Window::Open(options, &s_reason);
    }
    static void TearDownTestSuite() { s_window.reset(); }

    void SetUp() override {
        if (!s_window) GTEST_SKIP() << "no display: " << s_reason;
        DataPath::SetRoot(KORVANTH_DATA_DIR);
        Resources::Clear();
        RenderSystem::ResetGlobals();
        Screen::SetResolution(kWidth, kHeight);
        GlRenderBackendOptions options;
        options.shaderFolders = {std::filesystem::path(KORVANTH_DATA_DIR) / "Shaders"};
        auto backend = std::make_unique<GlRenderBackend>(options);
        gl = backend.get();
        render.emplace(std::move(backend));
    }
    void TearDown() override {
        render.reset();
        RenderSystem::ResetGlobals();
        Resources::Clear();
    }

    // The spot of effect `i`: a grid on the wall, 1.3 m apart.
    static Vector3 Spot(int i) {
        const int row = i / kColumns, column = i % kColumns;
        return {(static_cast<float>(column) - (kColumns - 1) * 0.5f) * 1.3f,
                2.4f - 1.1f * static_cast<float>(row), kWallZ - 0.02f};
    }

    // Pixels within `radius` of `centre` (screen, y from the bottom) that differ from the wall.
    static int MarkedPixels(const std::vector<Color32>& pixels, Vector3 centre, int radius) {
        const Color32 wall = kWall.ToColor32();
        int marked = 0;
        for (int y = std::max(0, static_cast<int>(centre.y) - radius);
             y < std::min(kHeight, static_cast<int>(centre.y) + radius); ++y)
            for (int x = std::max(0, static_cast<int>(centre.x) - radius);
                 x < std::min(kWidth, static_cast<int>(centre.x) + radius); ++x) {
                const Color32 p = pixels[static_cast<size_t>(y * kWidth + x)];
                const int d = std::abs(p.r - wall.r) + std::abs(p.g - wall.g) + std::abs(p.b - wall.b);
                if (d > 30) ++marked;
            }
        return marked;
    }

    static std::unique_ptr<Window> s_window;
    static std::string s_reason;
    std::optional<RenderSystem> render;
    GlRenderBackend* gl = nullptr;
};

std::unique_ptr<Window> HitEffectsScreenshotTest::s_window;
std::string HitEffectsScreenshotTest::s_reason;

TEST_F(HitEffectsScreenshotTest, EveryEffectBurstsOffTheWallInItsOwnSpot) {
    SceneObject& cameraObject = SceneObject::Create("MainCamera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0, 1.3f, -3.6f});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetFieldOfView(60.f);
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(kBackground);

    SceneObject& wall = SceneObject::Create("Wall");
    wall.GetTransform().SetPosition({0, 1.3f, kWallZ});
    auto& quad = wall.AddComponent<PrimitiveMesh>();
    quad.SetShape(PrimitiveShape::Quad);
    quad.SetSize({10, 5, 1});
    quad.SetColor(kWall);
    quad.Rebuild();
    // Drawn with the opaque geometry, as level walls are, so the particles blend over it.
    auto wallMaterial = Material::Create("Sprites/Default");
    wallMaterial->SetRenderQueue(Shader::kGeometryQueue);
    wall.AddComponent<MeshRenderer>().SetSharedMaterial(wallMaterial);

    std::vector<SceneObject*> effects;
    for (int i = 0; i < static_cast<int>(std::size(kEffects)); ++i) {
        auto prefab = Resources::Load<Prefab>(std::string("Effects/") + kEffects[i]);
        ASSERT_NE(prefab, nullptr) << kEffects[i];
        // Out of the wall towards the camera, a little upwards, as a shot from the camera strikes it.
        SceneObject& effect = Instantiate(*prefab, Spot(i), Quaternion::LookRotation(Vector3(0, 0.35f, -1)));
        for (ParticleSystem* s : effect.GetComponentsInChildren<ParticleSystem>(true)) s->Play(false);
        effects.push_back(&effect);
    }
    StepFrames(8);  // 0.13 s into the bursts

    std::vector<Color32> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(gl->ReadScreen(pixels, width, height));
    ASSERT_EQ(width, kWidth);
    ASSERT_EQ(height, kHeight);
    if (const char* path = std::getenv("KORVANTH_EFFECTS_SCREENSHOT"); path && *path) {
        EXPECT_TRUE(Screenshot::WritePng(path, width, height, pixels));
    }

    const Color32 wallPixel = gl->ReadPixel(nullptr, 20, kHeight / 2);
    EXPECT_NEAR(wallPixel.r, kWall.ToColor32().r, 3) << "the wall fills the view";
    for (int i = 0; i < static_cast<int>(std::size(kEffects)); ++i)
        EXPECT_GT(MarkedPixels(pixels, camera.WorldToScreenPoint(Spot(i)), 40), 20)
            << kEffects[i] << " does not show";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
