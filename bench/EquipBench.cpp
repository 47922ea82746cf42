// The loadout screen on the city map, headless, on a record owning two weapons and a second
// weapon slot.
//   EquipPress       one press of the equip button with its refresh of the eight slots and both
//                    strips: the Colt goes into weapon slot 0, then slot 1, and so on. Goal: under
//                    0.5 ms.
//   EquipStillFrame  a frame of the open screen at rest. Goal: no heap allocation per frame.
// Counters: allocs/iter (heap allocations per iteration once warm).
#include <benchmark/benchmark.h>

#include <memory>

#include "CountingAllocator.h"
#include "HeadlessRun.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "game/city/CityGameplayData.h"
#include "game/city/MissionFlowData.h"
#include "game/city/MissionGraphicData.h"
#include "game/city/StoryFlowData.h"
#include "game/core/Game.h"
#include "game/gui/Equip.h"
#include "game/gui/EquipContent.h"
#include "game/gui/EquipSlot.h"
#include "game/gui/QuickButton.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/PlayerPersistantInfo.h"
#include "game/playerdata/ShopDataBridge.h"

namespace {

constexpr float kFrame = 1.f / 30.f;           // seconds
constexpr int kBootFrames = 60;                // the city is up and the screen can open
constexpr int kWarmUpFrames = 60;              // the strips settled
constexpr int64_t kWallClock = 1'798'675'200;  // 2027-01-01 00:00:00 UTC

const game::ShopItemId kColt(static_cast<int>(game::E_WeaponID::Colt1911), game::GuiShop::E_ItemType::Weapon);

// Boots the city, gives the record the Colt and a second weapon slot, opens the loadout screen by
// the bottom bar's button and warms up; the panel or null.
game::EquipContent* OpenEquip(bench::HeadlessRun& run) {
    engine::Preferences::SetInt("intro_video", 1);
    if (!engine::SceneLoader::LoadSceneNow("City")) return nullptr;
    run.runtime->StepFrames(kBootFrames, kFrame);
    game::Game* game = game::Game::Instance();
    if (game == nullptr) return nullptr;
    game::PlayerPersistantInfo& record = game->PlayerPersistentInfo();
    record.InventoryAddWeapon(game::E_WeaponID::Colt1911, game::E_UpgradeLevel::Mk1);
    record.Upgrades.Upgrades.push_back({game::E_UpgradeID::WeaponSlot1});
    game::QuickButton::ShowEquip();
    run.runtime->StepFrames(kWarmUpFrames, kFrame);
    game::Equip* screen = game::Equip::Instance();
    return screen != nullptr ? screen->EquipContent.Get() : nullptr;
}

template <class Iteration>
void EquipBench(benchmark::State& state, bool presses, Iteration iteration) {
    engine::Time::SetWallClock(std::make_shared<engine::FixedWallClock>(kWallClock));
    game::CityGameplayData::Reset();
    game::TextDatabase::DestroyInstance();
    game::ShopDataBridge::DestroyInstance();
    {
        bench::HeadlessRun run;
        game::EquipContent* panel = OpenEquip(run);
        if (panel == nullptr || panel->weaponSlots.size() < 2) {
            state.SkipWithError("the loadout screen did not open");
        } else {
            iteration(run, *panel, 0);  // a first round outside the count
            const bench::AllocationCount count(state);
            int i = 1;
            for (auto _ : state) iteration(run, *panel, i++);
            count.Report();
            if (presses && !game::ShopDataBridge::Instance().IsEquiped(kColt))
                state.SkipWithError("the Colt was not equipped");
        }
    }
    game::ShopDataBridge::DestroyInstance();
    game::CityGameplayData::Reset();
    game::TextDatabase::DestroyInstance();
    engine::Time::SetWallClock(nullptr);
}

void EquipPress(benchmark::State& state) {
    EquipBench(state, true, [&state](bench::HeadlessRun&, game::EquipContent& panel, int i) {
        // Selecting the slot and the article stands for the taps before the press.
        if (i > 0) state.PauseTiming();
        panel.currentSlots = panel.weaponSlots[static_cast<size_t>(i % 2)];
        panel.currentShopItemId = kColt;
        if (i > 0) state.ResumeTiming();
        panel.OnEquipButton();
    });
}
BENCHMARK(EquipPress)->Unit(benchmark::kMicrosecond)->Iterations(1000);

void EquipStillFrame(benchmark::State& state) {
    EquipBench(state, false,
               [](bench::HeadlessRun& run, game::EquipContent&, int) { run.runtime->Step(kFrame); });
}
BENCHMARK(EquipStillFrame)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
