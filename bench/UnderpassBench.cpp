// A whole mission frame of the level "underpass", headless, booted as `korvanth --scene underpass`
// boots it (the first scene's loader loads the level in place of the city): the level's own
// spawning brings its zombies, topped up at the level's markers through the spawn manager to 8
// alive (the level keeps fewer alive at once), which chase and strike the standing player (kept
// alive by the game's invincibility switch) while the HUD, the level script, the pickups, physics,
// navigation, animation and sound all run. One iteration is one frame at 30 frames per second, timed once 8
// zombies are alive and near the player. Goals: under 1 ms per frame on one core; no heap allocation
// per frame in steady state.
//
// Counters: allocs/iter (heap allocations per frame once warm), zombies (alive at the end),
// chasing (of those, within 10 m of the player).
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "CountingAllocator.h"
#include "HeadlessRun.h"
#include "engine/core/SceneObjectTemplates.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "game/ai/SpawnManager.h"
#include "game/ai/SpawnPointEnemy.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/Game.h"
#include "game/core/GameZoneBase.h"
#include "game/core/Loader.h"
#include "game/core/Mission.h"
#include "game/core/TimeManager.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/Hud.h"
#include "game/hud/HudMessages.h"
#include "game/hud/HudRadar.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float kFrame = 1.f / 30.f;   // seconds
constexpr int kZombies = 8;            // alive in the timed frames
constexpr float kNear = 10.f;          // metres: a zombie this close is chasing or striking
constexpr int kWarmUpFrames = 300;     // 10 s once they are alive: pools and lists at their sizes
constexpr int kMaxBootFrames = 30 * 120;  // 2 min for the level to start and the zombies to arrive

struct Alive {
    int zombies = 0;
    int near = 0;
};

Alive CountAlive() {
    Alive alive;
    const game::Mission* mission = game::Mission::Instance();
    const game::ComponentPlayer* player = game::Player::Instance();
    if (mission == nullptr || player == nullptr || player->Owner() == nullptr || mission->CurrentGameZone() == nullptr)
        return alive;
    const engine::Vector3 at = player->Owner()->Position();
    for (const engine::Ref<game::Agent>& ref : mission->CurrentGameZone()->Enemies()) {
        const game::Agent* zombie = ref.Get();
        if (zombie == nullptr || !zombie->IsAlive()) continue;
        ++alive.zombies;
        alive.near += engine::Vector3::Distance(zombie->Position(), at) < kNear ? 1 : 0;
    }
    return alive;
}

// Boots the level and plays until 8 zombies are alive and near the player, then 10 s more; false
// (with the reason given to the benchmark) when that does not happen.
bool BootWithZombies(bench::HeadlessRun& run, benchmark::State& state) {
    engine::Time::SetWallClock(std::make_shared<engine::FixedWallClock>(1735689607));
    if (!engine::SceneLoader::LoadSceneNow("Start")) {
        state.SkipWithError("the first scene could not be loaded");
        return false;
    }
    if (game::Loader* loader = engine::FindObjectOfType<game::Loader>(true)) loader->m_FirstLevel = "underpass";
    size_t next = 0;  // the marker of the next top-up
    for (int frame = 0; frame < kMaxBootFrames && CountAlive().near < kZombies; ++frame) {
        if (game::Game* game = game::Game::Instance()) game->PlayerInvincible = true;
        game::SpawnManager* spawner = game::SpawnManager::Instance();
        if (spawner != nullptr && game::Player::Instance() != nullptr && CountAlive().zombies < kZombies && frame % 15 == 0) {
            const std::vector<game::SpawnPointEnemy*> markers = engine::FindObjectsOfType<game::SpawnPointEnemy>();
            if (!markers.empty()) spawner->SpawnDrawnEnemyAt(markers[next++ % markers.size()]);
        }
        run.runtime->Step(kFrame);
    }
    if (CountAlive().zombies < kZombies) {
        state.SkipWithError("fewer than 8 zombies came at the player");
        engine::Time::SetWallClock(nullptr);
        return false;
    }
    run.runtime->StepFrames(kWarmUpFrames, kFrame);
    return true;
}

// Steps the world one frame with the hub's own refresh off; the HUD's clock after it: the level's
// time and the real frame time, in seconds.
std::pair<float, float> StepWorld(bench::HeadlessRun& run) {
    run.runtime->Step(kFrame);
    const game::TimeManager* time = game::TimeManager::Instance();
    return {time != nullptr ? time->timeSinceLevelLoad() : engine::Time::TimeSinceLevelLoad(),
            time != nullptr ? time->GetRealDeltaTime() : kFrame};
}

// The canvas the HUD's views are drawn on; null without a HUD.
engine::Canvas* HudCanvas() {
    game::Hud* hud = game::Hud::Instance();
    return hud != nullptr && hud->GetTransform().Parent() != nullptr
               ? hud->GetTransform().Parent()->Owner().GetComponent<engine::Canvas>()
               : nullptr;
}

// The HUD's part of such a frame: the hub's refresh of its controllers (crosshair and radar with
// 8 blips, the ticks as they fall) and the layout and mesh of the HUD's canvas. The world frame
// runs between the timed parts with the hub's own refresh switched off. Goals: under 0.3 ms per
// frame; no heap allocation per frame in steady state. Counters: allocs/iter of the timed part
// only, blips (radar blips shown at the end).
void UnderpassHudFrame(benchmark::State& state) {
    bench::HeadlessRun run;
    if (!BootWithZombies(run, state)) return;
    game::GuiHUD* hub = game::GuiHUD::Instance();
    engine::Canvas* canvas = HudCanvas();
    if (hub == nullptr || canvas == nullptr) {
        state.SkipWithError("the HUD or its canvas is missing");
        engine::Time::SetWallClock(nullptr);
        return;
    }
    hub->SetEnabled(false);
    uint64_t allocations = 0, hubAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto [t, dt] = StepWorld(run);
        state.ResumeTiming();
        const uint64_t before = bench::AllocationsSoFar();
        hub->Refresh(t, dt);
        const uint64_t afterHub = bench::AllocationsSoFar();
        canvas->Rebuild(true);
        allocations += bench::AllocationsSoFar() - before;
        hubAllocations += afterHub - before;
    }
    state.counters["allocs/iter"] = bench::AllocationsPer(allocations, static_cast<int64_t>(state.iterations()));
    state.counters["hub_allocs/iter"] = bench::AllocationsPer(hubAllocations, static_cast<int64_t>(state.iterations()));
    int blips = 0;
    if (game::HudRadar* radar = game::GuiHUD::hudRadar()) blips = radar->BlipsShown();
    state.counters["blips"] = blips;
    hub->SetEnabled(true);
    game::Player::ClearInstance();
    engine::Time::SetWallClock(nullptr);
}
BENCHMARK(UnderpassHudFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The whole HUD of such a frame while the mission talks: as UnderpassHudFrame, with a console line
// every second (a text of the text database, as pickups send them), a new objective every 5 s and a
// hit on the combat info's counter every 0.2 s, so the message lines, the combat info's pops and
// every other controller run together. Goals: under 0.4 ms per frame; no heap allocation in a
// steady frame. Counters: allocs/iter (every timed frame, the frames with a new line included),
// refresh_allocs/iter (the hub's refresh and the canvas, the frames with a new line included),
// canvas_allocs/iter (the canvas alone: a changed view text is laid out anew once),
// message_allocs/message (what sending one line costs: the hub's record of its text) and
// steady_allocs/iter (frames with no new line in them or in the frame before; goal: 0).
void UnderpassHudMessagesFrame(benchmark::State& state) {
    bench::HeadlessRun run;
    if (!BootWithZombies(run, state)) return;
    game::GuiHUD* hub = game::GuiHUD::Instance();
    engine::Canvas* canvas = HudCanvas();
    if (hub == nullptr || canvas == nullptr || game::GuiHUD::hudMessages() == nullptr) {
        state.SkipWithError("the HUD, its messages or its canvas is missing");
        engine::Time::SetWallClock(nullptr);
        return;
    }
    constexpr int kConsoleEvery = 30;    // frames: one console line a second
    constexpr int kObjectiveEvery = 150;  // frames: a new objective every 5 s
    constexpr int kHitEvery = 6;          // frames: a hit every 0.2 s
    constexpr int kConsoleText = 3000315;  // texts of the shipped database
    constexpr int kObjectiveText = 3000305;
    hub->SetEnabled(false);
    // Warm: every line and pop once, so their texts and glyph lists have their room; the hit series
    // starts at 100, so its counter shows its three digits from the start (the canvas places an
    // element's quads in room of its own the first time it shows).
    for (int hit = 0; hit < 100; ++hit) hub->OnAgentHit(nullptr, game::E_BodyPart::Body, false);
    for (int frame = 0; frame < 300; ++frame) {
        if (frame % kConsoleEvery == 0) hub->ShowMessage(game::GuiHUD::E_MessageType::Console, kConsoleText, false, 0.f);
        if (frame % kObjectiveEvery == 0)
            hub->ShowMessage(game::GuiHUD::E_MessageType::Objective, kObjectiveText, true, 0.f);
        if (frame % kHitEvery == 0) hub->OnAgentHit(nullptr, game::E_BodyPart::Body, false);
        run.runtime->Step(kFrame);
        hub->Refresh(engine::Time::TimeSinceLevelLoad(), kFrame);
        canvas->Rebuild(true);
    }
    uint64_t allocations = 0, refreshAllocations = 0, messageAllocations = 0, canvasAllocations = 0;
    uint64_t steadyAllocations = 0;
    int64_t messages = 0, frame = 0, steadyFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto [t, dt] = StepWorld(run);
        state.ResumeTiming();
        const uint64_t before = bench::AllocationsSoFar();
        if (frame % kConsoleEvery == 0) {
            hub->ShowMessage(game::GuiHUD::E_MessageType::Console, kConsoleText, false, 0.f);
            ++messages;
        }
        if (frame % kObjectiveEvery == 0) {
            hub->ShowMessage(game::GuiHUD::E_MessageType::Objective, kObjectiveText, true, 0.f);
            ++messages;
        }
        if (frame % kHitEvery == 0) hub->OnAgentHit(nullptr, game::E_BodyPart::Body, false);
        const uint64_t afterMessages = bench::AllocationsSoFar();
        hub->Refresh(t, dt);
        const uint64_t afterRefresh = bench::AllocationsSoFar();
        canvas->Rebuild(true);
        const uint64_t after = bench::AllocationsSoFar();
        canvasAllocations += after - afterRefresh;
        // A steady frame: no new line in it or in the frame before (a changed text is laid out once).
        const bool steady = frame % kConsoleEvery > 1 && frame % kObjectiveEvery > 1;
        if (steady) {
            steadyAllocations += after - before;
            ++steadyFrames;
        }
        allocations += after - before;
        messageAllocations += afterMessages - before;
        refreshAllocations += after - afterMessages;
        ++frame;
    }
    state.counters["allocs/iter"] = bench::AllocationsPer(allocations, static_cast<int64_t>(state.iterations()));
    state.counters["refresh_allocs/iter"] =
        bench::AllocationsPer(refreshAllocations, static_cast<int64_t>(state.iterations()));
    state.counters["message_allocs/message"] = bench::AllocationsPer(messageAllocations, messages);
    state.counters["canvas_allocs/iter"] =
        bench::AllocationsPer(canvasAllocations, static_cast<int64_t>(state.iterations()));
    state.counters["steady_allocs/iter"] = bench::AllocationsPer(steadyAllocations, steadyFrames);
    hub->SetEnabled(true);
    game::Player::ClearInstance();
    engine::Time::SetWallClock(nullptr);
}
BENCHMARK(UnderpassHudMessagesFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void UnderpassMissionFrame(benchmark::State& state) {
    bench::HeadlessRun run;
    if (!BootWithZombies(run, state)) return;
    const bench::AllocationCount count(state);
    for (auto _ : state) run.runtime->Step(kFrame);
    count.Report();
    const Alive alive = CountAlive();
    state.counters["zombies"] = alive.zombies;
    state.counters["chasing"] = alive.near;
    game::Player::ClearInstance();
    engine::Time::SetWallClock(nullptr);
}
BENCHMARK(UnderpassMissionFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
