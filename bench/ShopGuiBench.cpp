// The own-GUI shop screen, opened through the city's own-GUI menu host, headless, on the default
// record.
//   ShopGuiCategorySwitch  one tap on a category tab: the strip refilled from the category (its
//                          tiles drawn from the 40-tile cache) and the information panel refilled
//                          for the selected article; weapons and items in turn. Goal: under 0.3 ms.
//   ShopGuiStillFrame      a frame of the open screen at rest. Goal: no heap allocation per frame.
// Counters: allocs/iter (heap allocations per iteration once warm), tiles (of the last fill).
#include <benchmark/benchmark.h>

#include <memory>

#include "CountingAllocator.h"
#include "HeadlessRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "game/city/CityGameplayData.h"
#include "game/city/MissionFlowData.h"
#include "game/city/MissionGraphicData.h"
#include "game/city/StoryFlowData.h"
#include "game/core/Game.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GuiShopMenu.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/GuiMainMenu.h"
#include "game/playerdata/ShopDataBridge.h"

namespace {

constexpr float kFrame = 1.f / 30.f;           // seconds
constexpr int kBootFrames = 60;                // the city is up
constexpr int kWarmUpFrames = 60;              // the screen and its strip settled
constexpr int64_t kWallClock = 1'798'675'200;  // 2027-01-01 00:00:00 UTC

// Boots the city with a menu host, opens the shop and warms up; the screen or null.
game::GuiShopMenu* OpenShop(bench::HeadlessRun& run) {
    engine::Preferences::SetInt("intro_video", 1);
    if (!engine::SceneLoader::LoadSceneNow("City")) return nullptr;
    run.runtime->StepFrames(kBootFrames, kFrame);
    if (game::Game::Instance() == nullptr) return nullptr;
    game::GuiMainMenu& host = engine::SceneObject::Create("MainMenu").AddComponent<game::GuiMainMenu>();
    run.runtime->StepFrames(3, kFrame);
    host.ShowScreen("Shop", false);
    run.runtime->StepFrames(kWarmUpFrames, kFrame);
    game::GuiShopMenu* screen = game::GuiShopMenu::Instance();
    return screen != nullptr && screen->IsShown ? screen : nullptr;
}

template <class Iteration>
void ShopGuiBench(benchmark::State& state, Iteration iteration) {
    engine::Time::SetWallClock(std::make_shared<engine::FixedWallClock>(kWallClock));
    game::CityGameplayData::Reset();
    game::TextDatabase::DestroyInstance();
    game::ShopDataBridge::DestroyInstance();
    {
        bench::HeadlessRun run;
        game::GuiShopMenu* screen = OpenShop(run);
        if (screen == nullptr) {
            state.SkipWithError("the shop screen did not open");
        } else {
            iteration(run, *screen, 0);  // a first round outside the count
            const bench::AllocationCount count(state);
            int i = 1;
            for (auto _ : state) iteration(run, *screen, i++);
            count.Report();
            state.counters["tiles"] = static_cast<double>(screen->SelectionPanel()->Scroller().Tiles().size());
        }
    }
    game::ShopDataBridge::DestroyInstance();
    game::CityGameplayData::Reset();
    game::TextDatabase::DestroyInstance();
    engine::Time::SetWallClock(nullptr);
}

void ShopGuiCategorySwitch(benchmark::State& state) {
    ShopGuiBench(state, [](bench::HeadlessRun&, game::GuiShopMenu& screen, int i) {
        const game::E_ShopCategory cat = i % 2 == 0 ? game::E_ShopCategory::Items : game::E_ShopCategory::Weapons;
        game::GUIBase_Button* tab = screen.CategoryTabs().TabButton(cat);
        screen.CategoryTabs().OnCategoryTouch(tab != nullptr ? tab->Widget() : nullptr);
    });
}
BENCHMARK(ShopGuiCategorySwitch)->Unit(benchmark::kMicrosecond)->Iterations(1000);

void ShopGuiStillFrame(benchmark::State& state) {
    ShopGuiBench(state, [](bench::HeadlessRun& run, game::GuiShopMenu&, int) { run.runtime->Step(kFrame); });
}
BENCHMARK(ShopGuiStillFrame)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
