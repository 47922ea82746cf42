// Cost of the main camera's full-screen passes in the level "mall", drawn by the OpenGL renderer (run
// under Xvfb with the software rasteriser, LIBGL_ALWAYS_SOFTWARE=1) at 1280 x 720: the level booted
// as the demo level menu starts it (time defence, "GamePlay2_def"), the player standing in the aisle
// looking up it with the four ceiling lamps in view, time stopped so that every variant draws the
// same hall. Arg 0: no pass on; arg 15: four explosion waves, the four lamps' glows with a flash-bang,
// water drops on the screen and the level's colour grade; 1, 2, 4 and 8 are the waves, the light, the
// drops and the grade alone; 31 is 15 with each pass drawn on its own (no pass handing its work on
// to the next one's draw), as the passes drew before they could; 32 is no pass but one image effect
// that only copies the image (Graphics::Blit), the least any full-screen pass costs. Goals: arg 15 at most 1.5 times
// arg 0; no heap allocation per frame once running. Each frame ends with a one-pixel read, so the renderer's
// work is inside the timing. Skipped without a display.
//
// Counters: allocs/iter, glows (selected in the timed frames), passes (image effects on the camera),
// draws (the renderer's draw calls in the last frame, the scene's included).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "CountingAllocator.h"
#include "HeadlessRun.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/Window.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/GameCamera.h"
#include "game/characters/Player.h"
#include "game/city/E_MissionType.h"
#include "game/core/Game.h"
#include "game/core/Loader.h"
#include "game/core/Mission.h"
#include "game/effects/QVColorCorrectionEffect.h"
#include "game/effects/QVExplosionPostFX.h"
#include "game/effects/QVRefractionEffects.h"
#include "game/effects/QVScreenSpaceVertexGridFX.h"
#include "game/effects/ScreenDrops.h"
#include "game/effects/ScreenSpaceLightFXMgr.h"
#include "game/effects/WaterDropletsMgr.h"

namespace {

using engine::Vector3;

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kFrame = 1.f / 30.f;      // seconds
constexpr float kForever = 1.0e6f;        // seconds: waves and flash-bang outlive the run
constexpr int kMaxBootFrames = 30 * 20;   // 20 s for the level to start
constexpr int kTurnFrames = 20;           // frames to turn the view
constexpr int kWarmUpFrames = 20;         // programs built, textures and caches filled
constexpr int kDrops = 60;                // water drops on the screen
constexpr int kAgeFrames = 9;             // 0.3 s: the drops faded in, still running
const Vector3 kStand(0.f, 0.f, 1.5f);    // metres: just inside the entrance
const Vector3 kLookAt(0.f, 9.5f, 20.f);  // up the aisle, the four ceiling lamps in view
// The benchmark's argument: which passes are on.
constexpr int kWaves = 1, kLight = 2, kDropsOn = 4, kGrade = 8;
constexpr int kEachOnItsOwn = 16;  // no pass hands its work on to the next one's draw
constexpr int kCopyOnly = 32;      // an image effect that copies the image and does nothing else

// Turns the player's view towards a point, as a control scheme would.
class Aim : public game::PlayerControlScheme {
public:
    void Update(game::PlayerControlStates& states) override {
        states.Move.Direction = Vector3::Zero();
        states.Move.Force = 0.f;
        states.View.YawAdd = yaw;
        states.View.PitchAdd = pitch;
    }
    float yaw = 0.f, pitch = 0.f;  // degrees this frame; positive pitch looks down
};

float Wrap180(float degrees) {
    while (degrees > 180.f) degrees -= 360.f;
    while (degrees < -180.f) degrees += 360.f;
    return degrees;
}

void LookAt(bench::HeadlessRun& run, game::AgentHuman& agent, Aim& aim, Vector3 point) {
    for (int i = 0; i < kTurnFrames; ++i) {
        const Vector3 to = point - agent.EyePosition();
        const Vector3 view = agent.BlackBoard.Desires.Rotation.EulerAngles();
        const float yaw = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
        const float pitch = -std::asin(std::clamp(to.y / to.Magnitude(), -1.f, 1.f)) * engine::Mathf::Rad2Deg;
        aim.yaw = Wrap180(yaw - view.y);
        aim.pitch = Wrap180(pitch - Wrap180(view.x));
        run.runtime->Step(kFrame);
    }
    aim.yaw = aim.pitch = 0.f;
}

// Boots the mall and stands the player in the aisle; null (with the reason given) when that fails.
engine::Camera* BootMall(bench::HeadlessRun& run, benchmark::State& state) {
    if (!engine::SceneLoader::LoadSceneNow("Start")) {
        state.SkipWithError("the first scene could not be loaded");
        return nullptr;
    }
    game::Loader* loader = engine::FindObjectOfType<game::Loader>(true);
    game::Game* game = game::Game::Instance();
    if (loader == nullptr || game == nullptr) {
        state.SkipWithError("no loader or game in the first scene");
        return nullptr;
    }
    loader->m_FirstLevel = "mall";
    game->MissionType = game::E_MissionType::TimeDefense;
    game->MissionSubtype = "GamePlay2_def";
    for (int frame = 0; frame < kMaxBootFrames && (game::Mission::Instance() == nullptr || game::Player::Instance() == nullptr);
         ++frame)
        run.runtime->Step(kFrame);
    game::ComponentPlayer* player = game::Player::Instance();
    game::GameCamera* eye = game::GameCamera::Instance();
    if (player == nullptr || player->Owner() == nullptr || eye == nullptr || eye->CameraWorld.Get() == nullptr) {
        state.SkipWithError("the mall did not start");
        return nullptr;
    }
    game->PlayerInvincible = true;
    run.runtime->StepFrames(60, kFrame);  // past the fade-in
    game::AgentHuman& agent = *player->Owner();
    auto aim = std::make_unique<Aim>();
    Aim& view = *aim;
    player->Controls.TouchControls = std::move(aim);
    agent.Teleport(kStand, engine::Quaternion::Identity());
    LookAt(run, agent, view, kLookAt);
    return eye->CameraWorld.Get();
}

void MallPasses(benchmark::State& state) {
    const int passes = static_cast<int>(state.range(0));
    engine::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    options.vsync = false;
    options.resizable = false;
    std::string reason;
    std::unique_ptr<engine::Window> window = engine::Window::Open(options, &reason);
    if (!window) {
        state.SkipWithError(("no display: " + reason).c_str());
        return;
    }
    {
        bench::HeadlessRun run;
        engine::Screen::SetResolution(kWidth, kHeight);
        run.render.reset();
        engine::RenderSystem::ResetGlobals();
        engine::GlRenderBackendOptions glOptions;
        glOptions.shaderFolders = {std::filesystem::path(KORVANTH_DATA_DIR) / "Shaders"};
        auto backend = std::make_unique<engine::GlRenderBackend>(glOptions);
        engine::GlRenderBackend& gl = *backend;
        run.render.emplace(std::move(backend));

        engine::Camera* camera = BootMall(run, state);
        if (camera != nullptr) {
            engine::SceneObject& eye = camera->Owner();
            auto* grade = eye.GetComponent<game::QVColorCorrectionEffect>();
            auto* lights = eye.GetComponent<game::ScreenSpaceLightFXMgr>();
            game::QVScreenSpaceVertexGridFX* light = game::QVScreenSpaceVertexGridFX::Instance();
            game::QVExplosionPostFX* waves = game::QVExplosionPostFX::Instance();
            game::QVRefractionEffects* refraction = game::QVRefractionEffects::Instance();
            if (grade == nullptr || lights == nullptr || light == nullptr || waves == nullptr || refraction == nullptr) {
                state.SkipWithError("the mall's camera lacks one of its passes");
            } else {
                if ((passes & kWaves) != 0) {
                    for (int i = 0; i < 4; ++i) {
                        game::QVExplosionPostFX::S_WaveParams wave{0.5f, 20.f, 0.05f, kForever, 1.f, 0.f};
                        waves->EmitGrenadeExplosionWave({0.2f + 0.2f * static_cast<float>(i), 0.5f}, wave);
                    }
                    waves->SetEnabled(true);
                }
                if ((passes & kLight) != 0) {
                    light->SpawnFlashbang(engine::Color(1.f, 1.f, 1.f, 1.f), 0.3f, kForever);
                } else {
                    lights->SetEnabled(false);
                    light->SetEnabled(false);
                }
                if ((passes & kDropsOn) != 0)
                    if (game::ScreenDrops* drops = game::ScreenDrops::Instance()) drops->SpawnDrops(kDrops);
                if ((passes & kGrade) == 0) grade->SetEnabled(false);
                game::FullScreenPass::SetHandOver((passes & kEachOnItsOwn) == 0);
                engine::EventToken copy{};
                if ((passes & kCopyOnly) != 0)
                    copy = camera->AddImageEffect([](engine::RenderTexture* source, engine::RenderTexture* destination) {
                        engine::Graphics::Blit(source, destination);
                    });
                // Drops fade in from nothing: let them (and, alike in every variant, the rings) age
                // before time stops, so the drops timed are ones a player sees.
                run.runtime->StepFrames(kAgeFrames, kFrame);
                engine::Time::SetTimeScale(0.f);  // the same hall in every frame and variant
                for (int i = 0; i < kWarmUpFrames; ++i) {
                    run.runtime->Step(kFrame);
                    benchmark::DoNotOptimize(gl.ReadPixel(nullptr, 0, 0));
                }
                const bench::AllocationCount allocations(state);
                for (auto _ : state) {
                    run.runtime->Step(kFrame);
                    benchmark::DoNotOptimize(gl.ReadPixel(nullptr, 0, 0));
                }
                allocations.Report();
                state.counters["glows"] = light->Enabled() ? light->NumActiveGlows() : 0;
                state.counters["passes"] = camera->ImageEffectCount();
                state.counters["draws"] = gl.GetStats().drawCalls;  // of the last frame
                engine::Time::SetTimeScale(1.f);
                game::FullScreenPass::SetHandOver(true);
                if ((passes & kCopyOnly) != 0) camera->RemoveImageEffect(copy);
            }
        }
        game::Player::ClearInstance();
        run.render.reset();
        engine::RenderSystem::ResetGlobals();
    }
    engine::Screen::Reset();
}

}  // namespace

// 0: none; 15: all (the figure the goal is about); 31: all, each drawn on its own; 1, 2, 4, 8: each
// pass alone; 32: a bare copy.
BENCHMARK(MallPasses)->Arg(0)->Arg(15)->Arg(31)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(150);
