// Cost of the full-screen passes drawn by the OpenGL renderer (run under Xvfb with the software
// rasteriser, LIBGL_ALWAYS_SOFTWARE=1) at 1280 x 720 over a small grey-box hall: the frame with no
// pass (arg 0) against the frame with four explosion waves, four lamp glows, a flash-bang and colour
// correction (arg 7; 1, 2 and 4 are the waves, the light and the colour pass alone). Goals: the second at most 1.5 times the first; no allocation per frame once
// running. Each frame ends with a one-pixel read, so the renderer's work is inside the timing.
// Skipped without a display.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "CountingAllocator.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/DataPath.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/PrimitiveMesh.h"
#include "engine/window/Window.h"
#include "game/effects/QVColorCorrectionEffect.h"
#include "game/effects/QVExplosionPostFX.h"
#include "game/effects/QVScreenSpaceVertexGridFX.h"
#include "game/effects/ScreenSpaceGlowEmitter.h"
#include "game/effects/ScreenSpaceLightFXMgr.h"

using namespace engine;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kFrame = 1.f / 30.f;  // seconds
constexpr float kForever = 1.0e6f;    // seconds: waves and flash-bang outlive the run
// The benchmark's argument: which passes are on.
constexpr int kWaves = 1, kLight = 2, kColour = 4;

void Box(Vector3 position, Vector3 size, Color color) {
    SceneObject& object = SceneObject::Create("Box");
    object.GetTransform().SetPosition(position);
    auto& mesh = object.AddComponent<PrimitiveMesh>();
    mesh.SetShape(PrimitiveShape::Cube);
    mesh.SetSize(size);
    mesh.Rebuild();
    auto material = Material::Create("Diffuse");
    material->SetColor(color);
    object.AddComponent<MeshRenderer>().SetSharedMaterial(material);
}

void ScreenPasses(benchmark::State& state) {
    const int passes = static_cast<int>(state.range(0));
    WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    options.vsync = false;
    options.resizable = false;
    std::string reason;
    std::unique_ptr<Window> window = Window::Open(options, &reason);
    if (!window) {
        state.SkipWithError(("no display: " + reason).c_str());
        return;
    }
    const std::filesystem::path previousRoot = DataPath::Root();
    DataPath::SetRoot(KORVANTH_DATA_DIR);
    Screen::SetResolution(kWidth, kHeight);
    {
        std::optional<Runtime> runtime;
        runtime.emplace();
        RenderSystem::ResetGlobals();
        GlRenderBackendOptions glOptions;
        glOptions.shaderFolders = {std::filesystem::path(KORVANTH_DATA_DIR) / "Shaders"};
        auto backend = std::make_unique<GlRenderBackend>(glOptions);
        GlRenderBackend& gl = *backend;
        std::optional<RenderSystem> render;
        render.emplace(std::move(backend));

        SceneObject& eye = SceneObject::Create("MainCamera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition({0.f, 1.7f, -7.f});
        Camera& camera = eye.AddComponent<Camera>();
        camera.SetClearFlags(CameraClearFlags::SolidColor);
        Box({0.f, -0.1f, 3.f}, {12.f, 0.2f, 24.f}, Color(0.36f, 0.34f, 0.32f, 1.f));
        Box({0.f, 5.1f, 3.f}, {12.f, 0.2f, 24.f}, Color(0.22f, 0.22f, 0.24f, 1.f));
        Box({0.f, 2.5f, 12.f}, {12.f, 5.f, 0.2f}, Color(0.55f, 0.5f, 0.42f, 1.f));
        Box({-6.f, 2.5f, 3.f}, {0.2f, 5.f, 24.f}, Color(0.45f, 0.43f, 0.4f, 1.f));
        Box({6.f, 2.5f, 3.f}, {0.2f, 5.f, 24.f}, Color(0.45f, 0.43f, 0.4f, 1.f));
        for (float x : {-3.f, 3.f})
            for (float z : {2.f, 7.f}) Box({x, 2.5f, z}, {0.6f, 5.f, 0.6f}, Color(0.62f, 0.6f, 0.56f, 1.f));

        if ((passes & kWaves) != 0) {
            auto& waves = eye.AddComponent<game::QVExplosionPostFX>();
            for (int i = 0; i < 4; ++i) {
                game::QVExplosionPostFX::S_WaveParams wave;
                wave.m_Amplitude = 0.5f;
                wave.m_Freq = 20.f;
                wave.m_Speed = 0.05f;
                wave.m_Duration = kForever;
                wave.m_Radius = 1.f;
                waves.EmitGrenadeExplosionWave({0.2f + 0.2f * static_cast<float>(i), 0.5f}, wave);
            }
        }
        if ((passes & kLight) != 0) {
            auto& light = eye.AddComponent<game::QVScreenSpaceVertexGridFX>();
            SceneObject::Create("LightFX").AddComponent<game::ScreenSpaceLightFXMgr>();
            for (int i = 0; i < 4; ++i) {
                SceneObject& lamp = SceneObject::Create("Glow");
                const Vector3 at(-4.5f + 3.f * static_cast<float>(i), 4.6f, 8.f);
                lamp.GetTransform().SetPosition(at);
                lamp.GetTransform().SetRotation(Quaternion::LookRotation(eye.GetTransform().Position() - at));
                lamp.AddComponent<game::ScreenSpaceGlowEmitter>().m_ConeAngle = 120.f;
            }
            light.SpawnFlashbang(Color(1.f, 1.f, 1.f, 1.f), 0.3f, kForever);
        }
        if ((passes & kColour) != 0) {
            auto& grade = eye.AddComponent<game::QVColorCorrectionEffect>();
            grade.m_ShaderName = "QUORVEL/PostFX/ColorCorrection";
            grade.Saturation = 0.8f;
        }
        // Warm up: programs built, textures and caches filled.
        for (int i = 0; i < 10; ++i) {
            runtime->Step(kFrame);
            benchmark::DoNotOptimize(gl.ReadPixel(nullptr, 0, 0));
        }
        const bench::AllocationCount allocations(state);
        for (auto _ : state) {
            runtime->Step(kFrame);
            benchmark::DoNotOptimize(gl.ReadPixel(nullptr, 0, 0));
        }
        allocations.Report();
        render.reset();
        runtime.reset();
        RenderSystem::ResetGlobals();
    }
    Screen::Reset();
    Resources::Clear();
    if (!previousRoot.empty()) DataPath::SetRoot(previousRoot);
}

}  // namespace

// 0: none; 7: all (the figure the goal is about); 1, 2, 4: each pass alone.
BENCHMARK(ScreenPasses)->Arg(0)->Arg(7)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
