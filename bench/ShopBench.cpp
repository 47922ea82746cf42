// The shop's guns tab on the city map, headless: a frame with its 20 tiles in the strip.
//   ShopGunsFrame         the tab at rest, a weapon in the window. Goals: under 0.2 ms; no heap
//                         allocation per frame in steady state.
//   ShopGunsDraggedFrame  the same while a finger drags the strip to and fro across the window.
// Counters: tiles, allocs/iter (heap allocations per frame once warm).
#include <benchmark/benchmark.h>

#include <memory>

#include "CountingAllocator.h"
#include "HeadlessRun.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Screen.h"
#include "game/city/CityGameplayData.h"
#include "game/city/CityManager.h"
#include "game/city/MissionFlowData.h"
#include "game/city/MissionGraphicData.h"
#include "game/city/StoryFlowData.h"
#include "game/gui/EUIScroller.h"
#include "game/gui/QuickButton.h"
#include "game/gui/Shop.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/ShopDataBridge.h"

namespace {

constexpr float kFrame = 1.f / 30.f;           // seconds
constexpr int kBootFrames = 60;                // the city is up and the shop can open
constexpr int kWarmUpFrames = 120;             // the bars filled, every list at its size
constexpr int64_t kWallClock = 1'798'675'200;  // 2027-01-01 00:00:00 UTC
constexpr float kStripHeight = 0.136f;  // the strip's centre, a fraction of the screen height from the bottom
constexpr float kDragStep = 12.f;       // pixels per frame
constexpr int kDragFrames = 16;         // frames each way

// Boots the city, opens the shop by the quick shop button and warms up; the shop or null.
game::Shop* OpenShop(bench::HeadlessRun& run) {
    engine::Preferences::SetInt("intro_video", 1);
    if (!engine::SceneLoader::LoadSceneNow("City")) return nullptr;
    run.runtime->StepFrames(kBootFrames, kFrame);
    game::QuickButton::ShowShop();
    run.runtime->StepFrames(kWarmUpFrames, kFrame);
    return game::Shop::Instance();
}

template <class Frame>
void ShopBench(benchmark::State& state, Frame frame) {
    engine::Time::SetWallClock(std::make_shared<engine::FixedWallClock>(kWallClock));
    game::CityGameplayData::Reset();
    game::TextDatabase::DestroyInstance();
    game::ShopDataBridge::DestroyInstance();
    {
        bench::HeadlessRun run;
        engine::ScriptedInput& input = engine::ScriptedInput::Install();
        game::Shop* shop = OpenShop(run);
        if (shop == nullptr || shop->GunsScroller.Get() == nullptr) {
            state.SkipWithError("the shop did not open");
        } else {
            frame(run, input, true);  // a first round outside the count
            const bench::AllocationCount count(state);
            for (auto _ : state) frame(run, input, false);
            count.Report();
            state.counters["tiles"] = static_cast<double>(shop->GunsScroller->items.size());
        }
    }
    game::ShopDataBridge::DestroyInstance();
    game::CityGameplayData::Reset();
    game::TextDatabase::DestroyInstance();
    engine::Time::SetWallClock(nullptr);
}

void ShopGunsFrame(benchmark::State& state) {
    ShopBench(state,
              [](bench::HeadlessRun& run, engine::ScriptedInput&, bool) { run.runtime->Step(kFrame); });
}
BENCHMARK(ShopGunsFrame)->Unit(benchmark::kMicrosecond)->Iterations(1000);

void ShopGunsDraggedFrame(benchmark::State& state) {
    int tick = 0;
    engine::Vector2 finger;
    ShopBench(state, [&](bench::HeadlessRun& run, engine::ScriptedInput& input, bool first) {
        if (first) {
            finger = {engine::Screen::Width() * 0.5f, engine::Screen::Height() * kStripHeight};
            input.Touch(0, finger, engine::TouchPhase::Began);
            run.runtime->Step(kFrame);
            for (int i = 0; i < 4; ++i) {  // past the drag threshold
                finger.x -= kDragStep;
                input.Touch(0, finger, engine::TouchPhase::Moved);
                run.runtime->Step(kFrame);
            }
            // One whole sweep to and fro outside the count, so every list has grown to its size.
            for (int i = 0; i < 2 * kDragFrames; ++i) {
                finger.x += i < kDragFrames ? kDragStep : -kDragStep;
                input.Touch(0, finger, engine::TouchPhase::Moved);
                run.runtime->Step(kFrame);
            }
            return;
        }
        finger.x += (tick++ / kDragFrames) % 2 == 0 ? kDragStep : -kDragStep;
        input.Touch(0, finger, engine::TouchPhase::Moved);
        run.runtime->Step(kFrame);
    });
}
BENCHMARK(ShopGunsDraggedFrame)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
