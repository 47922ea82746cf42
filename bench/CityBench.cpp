// The city map, headless, booted as `korvanth` boots it (the first scene's loader loads the city):
//   CityBoot   from the first scene to the first frame in which the city's offers stand on their
//              slots. Goal: under 0.5 s.
//   CityFrame  one frame of the city with its five offers, the map idle. Goals: under 0.3 ms on
//              one core; no heap allocation per frame in steady state.
// Counters: offers (placed at the end), allocs/iter (CityFrame, heap allocations per frame once
// warm).
#include <benchmark/benchmark.h>

#include <memory>

#include "CountingAllocator.h"
#include "HeadlessRun.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "game/city/CityGameplayData.h"
#include "game/city/CityManager.h"
#include "game/city/CitySiteManager.h"
#include "game/city/MissionFlowData.h"
#include "game/city/MissionGraphicData.h"
#include "game/city/StoryFlowData.h"
#include "game/gui/TextDatabase.h"

namespace {

constexpr float kFrame = 1.f / 30.f;           // seconds
constexpr int kMaxBootFrames = 30 * 10;        // the city is up well within 10 s of game time
constexpr int kWarmUpFrames = 300;             // 10 s: the camera settled, every list at its size
constexpr int64_t kWallClock = 1'798'675'200;  // 2027-01-01 00:00:00 UTC: the same offers each run

int Offers() {
    const game::CityManager* city = game::CityManager::Instance();
    const game::CitySiteManager* sites = city != nullptr ? city->siteManager() : nullptr;
    return sites != nullptr && city->guiInitialized() ? sites->NumSites() : 0;
}

// Loads the first scene and steps until offers stand on the map; false when they never do.
bool BootCity(bench::HeadlessRun& run) {
    if (!engine::SceneLoader::LoadSceneNow("Start")) return false;
    for (int frame = 0; frame < kMaxBootFrames && Offers() == 0; ++frame) run.runtime->Step(kFrame);
    return Offers() > 0;
}

void CityBoot(benchmark::State& state) {
    int offers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Time::SetWallClock(std::make_shared<engine::FixedWallClock>(kWallClock));
        game::CityGameplayData::Reset();
        game::TextDatabase::DestroyInstance();
        auto run = std::make_unique<bench::HeadlessRun>();
        state.ResumeTiming();
        const bool booted = BootCity(*run);
        offers = Offers();
        state.PauseTiming();
        run.reset();
        game::CityGameplayData::Reset();
        game::TextDatabase::DestroyInstance();
        engine::Time::SetWallClock(nullptr);
        state.ResumeTiming();
        if (!booted) {
            state.SkipWithError("the city placed no offers");
            return;
        }
    }
    state.counters["offers"] = offers;
}
BENCHMARK(CityBoot)->Unit(benchmark::kMillisecond)->Iterations(5);

void CityFrame(benchmark::State& state) {
    engine::Time::SetWallClock(std::make_shared<engine::FixedWallClock>(kWallClock));
    game::CityGameplayData::Reset();
    game::TextDatabase::DestroyInstance();
    {
        bench::HeadlessRun run;
        if (!BootCity(run)) {
            state.SkipWithError("the city placed no offers");
        } else {
            run.runtime->StepFrames(kWarmUpFrames, kFrame);
            const bench::AllocationCount count(state);
            for (auto _ : state) run.runtime->Step(kFrame);
            count.Report();
            state.counters["offers"] = Offers();
        }
    }
    game::CityGameplayData::Reset();
    game::TextDatabase::DestroyInstance();
    engine::Time::SetWallClock(nullptr);
}
BENCHMARK(CityFrame)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
