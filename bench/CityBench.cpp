// The city map, headless, booted as `korvanth` boots it (the first scene's loader loads the city):
//   CityBoot   from the first scene to the first frame in which the city's offers stand on their
//              slots. Goal: under 0.5 s.
//   CityFrame  one frame of the city with its five offers, the map idle. Goals: under 0.3 ms on
//              one core; no heap allocation per frame in steady state.
//   CityDragFrame  one frame of the city with its five offers and both bars while a finger drags
//              the map round a circle (the camera follows, the offers' screen icons follow their
//              sites). Goals: under 0.3 ms on one core; no heap allocation per frame in steady
//              state.
// Counters: offers (placed at the end), allocs/iter (CityFrame, heap allocations per frame once
// warm).
#include <benchmark/benchmark.h>

#include <memory>

#include "CountingAllocator.h"
#include "HeadlessRun.h"
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/data/SceneLoader.h"
#include "game/city/CityGameplayData.h"
#include "game/city/CityInput.h"
#include "game/city/CityManager.h"
#include "game/city/CitySiteManager.h"
#include "game/city/MissionFlowData.h"
#include "game/city/MissionGraphicData.h"
#include "game/city/StoryChapter.h"
#include "game/city/StoryFlowData.h"
#include "game/gui/EUIManager.h"
#include "game/gui/ScreenManager.h"
#include "engine/ui/Button.h"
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

// A new player's story begins with the first chapter's briefing: closed at once, as the player's
// tap would, so that the chapter's offers are placed.
void CloseStoryBriefing() {
    game::EUIManager* root = game::EUIManager::Instance();
    game::ScreenManager* screens = root != nullptr ? root->GetScreenManager() : nullptr;
    auto* briefing = screens != nullptr ? dynamic_cast<game::StoryChapter*>(screens->activeScreen()) : nullptr;
    if (briefing != nullptr && briefing->CloseButton) briefing->CloseButton->Press();
}

// Loads the first scene and steps until offers stand on the map; false when they never do.
bool BootCity(bench::HeadlessRun& run) {
    if (!engine::SceneLoader::LoadSceneNow("Start")) return false;
    for (int frame = 0; frame < kMaxBootFrames && Offers() == 0; ++frame) {
        run.runtime->Step(kFrame);
        CloseStoryBriefing();
    }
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

constexpr float kDragRadius = 80.f;       // pixels: the circle the finger drags round
constexpr float kDragTurn = 0.05f;        // radians the finger goes round per frame
constexpr int kDragWarmUpFrames = 1500;   // about twelve turns: every list at its largest

// Puts a finger down on the map (not on the engine UI) and steps until the press is the map's;
// false when no point of a few tried is.
bool PressOnMap(bench::HeadlessRun& run, engine::ScriptedInput& input, engine::Vector2& at) {
    const game::CityInput* cityInput = game::CityManager::Instance()->Input();
    const engine::Vector2 candidates[] = {{640.f, 360.f}, {400.f, 300.f}, {900.f, 420.f}, {300.f, 500.f}, {1000.f, 250.f}};
    for (const engine::Vector2 candidate : candidates) {
        input.Touch(0, candidate, engine::TouchPhase::Began);
        run.runtime->Step(kFrame);
        if (cityInput != nullptr && cityInput->m_Touching) {
            at = candidate;
            return true;
        }
        input.Touch(0, candidate, engine::TouchPhase::Ended);
        run.runtime->StepFrames(2, kFrame);
    }
    return false;
}

void CityDragFrame(benchmark::State& state) {
    engine::Time::SetWallClock(std::make_shared<engine::FixedWallClock>(kWallClock));
    game::CityGameplayData::Reset();
    game::TextDatabase::DestroyInstance();
    {
        bench::HeadlessRun run;
        auto* input = static_cast<engine::ScriptedInput*>(engine::Input::Backend());
        engine::Vector2 centre;
        if (!BootCity(run)) {
            state.SkipWithError("the city placed no offers");
        } else if (run.runtime->StepFrames(kWarmUpFrames, kFrame); !PressOnMap(run, *input, centre)) {
            state.SkipWithError("no press reached the map");
        } else {
            float angle = 0.f;
            const auto dragStep = [&] {
                angle += kDragTurn;
                input->Touch(0, {centre.x + kDragRadius * std::cos(angle), centre.y + kDragRadius * std::sin(angle)},
                             engine::TouchPhase::Moved);
                run.runtime->Step(kFrame);
            };
            for (int frame = 0; frame < kDragWarmUpFrames; ++frame) dragStep();
            const game::CityInput* cityInput = game::CityManager::Instance()->Input();
            const bench::AllocationCount count(state);
            for (auto _ : state) dragStep();
            count.Report();
            state.counters["offers"] = Offers();
            state.counters["dragging"] = cityInput != nullptr && cityInput->m_IsDragging ? 1 : 0;
        }
    }
    game::CityGameplayData::Reset();
    game::TextDatabase::DestroyInstance();
    engine::Time::SetWallClock(nullptr);
}
BENCHMARK(CityDragFrame)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
