// Whole frames of the game, headless, with the allocations each makes in steady state (goal: none):
// the shipped first scene as the app boots it, and the mission fixture's level (tests/data/mission)
// with the player spawned and nothing else moving. Both run as the headless app does: null
// renderer, the immediate-mode GUI, scripted input, silent audio, in-memory preferences.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "CountingAllocator.h"
#include "HeadlessRun.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/data/DataPath.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceProfile.h"
#include "engine/imgui/ImmediateGuiContext.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "game/core/Game.h"
#include "game/core/GameplayData.h"
#include "game/core/Mission.h"
#include "game/foundation/DeviceInfo.h"

using namespace engine;

namespace {

constexpr float kMissionFrame = 0.02f;  // seconds; the mission fixture runs at 50 frames per second
constexpr float kAppFrame = 1.f / 60.f; // seconds; the headless app's default step
constexpr int kWarmUpFrames = 300;      // pools and scratch lists reach their sizes

void BootFrame(benchmark::State& state) {
    bench::HeadlessRun run;
    const std::string first = ProjectSettings::Current().FirstScene();
    if (first.empty() || !SceneLoader::LoadSceneNow(first, LoadSceneMode::Single)) {
        state.SkipWithError("the first scene could not be loaded");
        return;
    }
    run.runtime->StepFrames(kWarmUpFrames, kAppFrame);
    const bench::AllocationCount count(state);
    for (auto _ : state) run.runtime->Step(kAppFrame);
    count.Report();
}
BENCHMARK(BootFrame)->Unit(benchmark::kMicrosecond);

void MissionFrame(benchmark::State& state) {
    bench::HeadlessRun run;
    DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/mission");
    SceneObject::Create("Game").AddComponent<game::Game>();
    if (!SceneLoader::LoadSceneNow("Mission")) {
        state.SkipWithError("the mission fixture's level could not be loaded");
        return;
    }
    for (int i = 0; i < 150; ++i) {  // the player spawns within three seconds
        const game::Mission* mission = game::Mission::Instance();
        if (mission != nullptr && mission->PlayerAgent() != nullptr) break;
        run.runtime->Step(kMissionFrame);
    }
    if (game::Mission::Instance() == nullptr || game::Mission::Instance()->PlayerAgent() == nullptr) {
        state.SkipWithError("the player was not spawned");
        return;
    }
    run.runtime->StepFrames(kWarmUpFrames, kMissionFrame);
    const bench::AllocationCount count(state);
    for (auto _ : state) run.runtime->Step(kMissionFrame);
    count.Report();
}
BENCHMARK(MissionFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
