// The own-GUI loadout screen, opened through the city's own-GUI menu host, headless, on a record
// owning two weapons and a second weapon slot.
//   EquipGuiPress       one press of the strip's equip button with its refresh of the eight slots
//                       and the strip's tiles: the Colt goes into weapon slot 0, then slot 1, and
//                       so on. Goal: under 0.5 ms.
//   EquipGuiStillFrame  a frame of the open screen at rest. Goal: no heap allocation per frame.
// Counters: allocs/iter (heap allocations per iteration once warm).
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
#include "game/gui/GuiEquipMenu.h"
#include "game/gui/GuiEquipSelection.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/GuiMainMenu.h"
#include "game/playerdata/PlayerPersistantInfo.h"
#include "game/playerdata/ShopDataBridge.h"

namespace {

constexpr float kFrame = 1.f / 30.f;           // seconds
constexpr int kBootFrames = 60;                // the city is up
constexpr int kWarmUpFrames = 60;              // the screen and its strip settled
constexpr int64_t kWallClock = 1'798'675'200;  // 2027-01-01 00:00:00 UTC

const game::ShopItemId kColt(static_cast<int>(game::E_WeaponID::Colt1911), game::GuiShop::E_ItemType::Weapon);

// Boots the city with a menu host, gives the record the Colt and a second weapon slot, opens the
// loadout screen and warms up; the screen or null.
game::GuiEquipMenu* OpenEquip(bench::HeadlessRun& run) {
    engine::Preferences::SetInt("intro_video", 1);
    if (!engine::SceneLoader::LoadSceneNow("City")) return nullptr;
    run.runtime->StepFrames(kBootFrames, kFrame);
    game::Game* game = game::Game::Instance();
    if (game == nullptr) return nullptr;
    game::GuiMainMenu& host = engine::SceneObject::Create("MainMenu").AddComponent<game::GuiMainMenu>();
    run.runtime->StepFrames(3, kFrame);
    game::PlayerPersistantInfo& record = game->PlayerPersistentInfo();
    record.InventoryAddWeapon(game::E_WeaponID::Colt1911, game::E_UpgradeLevel::Mk1);
    record.Upgrades.Upgrades.push_back({game::E_UpgradeID::WeaponSlot1});
    host.ShowScreen("Equip", false);
    run.runtime->StepFrames(kWarmUpFrames, kFrame);
    game::GuiEquipMenu* screen = game::GuiEquipMenu::Instance();
    return screen != nullptr && screen->IsShown && game::GuiEquipSelection::Instance() != nullptr ? screen : nullptr;
}

template <class Iteration>
void EquipGuiBench(benchmark::State& state, bool presses, Iteration iteration) {
    engine::Time::SetWallClock(std::make_shared<engine::FixedWallClock>(kWallClock));
    game::CityGameplayData::Reset();
    game::TextDatabase::DestroyInstance();
    game::ShopDataBridge::DestroyInstance();
    {
        bench::HeadlessRun run;
        game::GuiEquipMenu* screen = OpenEquip(run);
        if (screen == nullptr) {
            state.SkipWithError("the loadout screen did not open");
        } else {
            iteration(run, *screen, 0);  // a first round outside the count
            const bench::AllocationCount count(state);
            int i = 1;
            for (auto _ : state) iteration(run, *screen, i++);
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

void EquipGuiPress(benchmark::State& state) {
    EquipGuiBench(state, true, [&state](bench::HeadlessRun&, game::GuiEquipMenu& screen, int i) {
        // Touching the slot and turning the strip to the Colt stand for the taps before the press.
        if (i > 0) state.PauseTiming();
        screen.SelectSlot(game::GuiShop::E_ItemType::Weapon, i % 2);
        game::GuiEquipSelection* list = game::GuiEquipSelection::Instance();
        list->ItemScroller()->SetSelectedItem(kColt);
        if (i > 0) state.ResumeTiming();
        list->OnEquipButton();
    });
}
BENCHMARK(EquipGuiPress)->Unit(benchmark::kMicrosecond)->Iterations(1000);

void EquipGuiStillFrame(benchmark::State& state) {
    EquipGuiBench(state, false,
                  [](bench::HeadlessRun& run, game::GuiEquipMenu&, int) { run.runtime->Step(kFrame); });
}
BENCHMARK(EquipGuiStillFrame)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
