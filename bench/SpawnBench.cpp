// The spawn manager's update in a level, headless: a player at the origin and an enabled spawn
// zone whose markers all lie in front of the player in clear view and ask not to be seen, so that
// every update is a full spawn attempt that fails: every point evaluated, the list sorted and one
// line cast per point. One iteration is one manager update. Goal: no heap allocation per update in
// steady state; the time per update shows what an attempt costs with 8 and 32 active points.
//
// Counters: allocs_per_update (heap allocations per update once warm), points (active points).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "CountingAllocator.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/data/DataPath.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"
#include "game/ai/SpawnManager.h"
#include "game/ai/SpawnPointEnemy.h"
#include "game/ai/SpawnPointPlayer.h"
#include "game/ai/SpawnZone.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/Player.h"
#include "game/core/GameZone.h"
#include "game/core/GameplayData.h"
#include "game/core/Mission.h"
#include "game/core/NESController.h"
#include "game/core/ObjectLayer.h"

namespace {

using engine::Vector3;

constexpr float kFrame = 1.f / 30.f;  // seconds

// Allows every spawn but one in 60 (so the manager's failure timer never reaches its report after
// 5 s) and hears nothing.
class AlwaysDirector : public game::SpawnManager::Director {
public:
    game::SpawnManager::E_SpawnPointSelection GetSpawnPointSelection() override {
        return game::SpawnManager::E_SpawnPointSelection::Closest;
    }
    void Init() override {}
    bool IsEnemySpawnAllowed() override { return ++m_Calls % 60 != 0; }
    void OnEnemyDeath(game::AgentHuman*) override {}
    void OnEnemyDespawn(game::AgentHuman*) override {}
    void OnEnemyInjured(game::AgentHuman*, float) override {}
    void OnEnemySpawn(game::AgentHuman*) override {}
    void OnPlayerHealthChange(float) override {}
    void Update(float) override {}

private:
    int m_Calls = 0;
};

class Level {
public:
    explicit Level(int points) {
        engine::Random::Seed(12345);
        runtime.emplace();
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        engine::ProjectSettings::Load();
        engine::Preferences::Install(std::make_unique<engine::MemoryPreferences>());
        game::GameplayData::Reset();
        game::ObjectLayer::Setup();
        engine::SceneObject& floor = engine::SceneObject::Create("Floor");
        floor.SetLayer(14);
        floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<engine::BoxCollider>().SetSize({80.f, 1.f, 80.f});

        engine::SceneObject& root = engine::SceneObject::Create("Level");
        engine::SceneObject& flags = engine::SceneObject::Create("_GameZone");
        flags.GetTransform().SetParent(&root.GetTransform(), false);
        flags.AddComponent<game::NESController>();
        engine::SceneObject& missionObject = engine::SceneObject::Create("Mission");
        missionObject.GetTransform().SetParent(&root.GetTransform(), false);
        game::Mission& mission = missionObject.AddComponent<game::Mission>();
        mission.SetEnabled(false);  // only its pool and current zone serve
        game::GameZone& zone = engine::SceneObject::Create("Zone").AddComponent<game::GameZone>();
        mission.SetCurrentGameZone(&zone);

        std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>("Player/PlayerFPV");
        engine::SceneObject& player = engine::Instantiate(*prefab);
        player.SetActive(false);
        engine::SceneObject& start = engine::SceneObject::Create("Start");
        player.SendMessage("Activate", &start.AddComponent<game::SpawnPointPlayer>());

        game::SpawnManager::InitData data;
        game::SpawnManager::EnemyInitData walkers;
        walkers.m_Type = game::E_AgentType::Walker1;
        walkers.m_MaxSpawnProb = 1.f;
        walkers.m_Prefabs = {"Zombies/Walker1_1"};
        data.m_Enemies.push_back(walkers);
        manager = game::SpawnManager::CreateInstance(std::move(data));
        manager->SetSpawnProbability({{game::E_AgentType::Walker1, 1.f}});

        engine::SceneObject& spawns = engine::SceneObject::Create("Spawns");
        spawns.GetTransform().SetParent(&zone.GetTransform(), false);
        game::SpawnZone& spawnZone = spawns.AddComponent<game::SpawnZone>();
        for (int i = 0; i < points; ++i) {
            engine::SceneObject& marker = engine::SceneObject::Create("Point" + std::to_string(i));
            marker.GetTransform().SetParent(&spawns.GetTransform(), false);
            const float x = -20.f + 40.f * static_cast<float>(i) / static_cast<float>(points);
            marker.GetTransform().SetPosition({x, 0.6f, 20.f});
            marker.AddComponent<game::SpawnPointEnemy>().m_CheckVisibility = true;
        }
        engine::Physics::SyncTransforms();
        runtime->Step(kFrame);  // the zone registers and hides itself
        spawnZone.Enable();
        game::SpawnManager::SpawnData spawning;
        spawning.m_Director = &director;
        manager->StartSpawning(spawning);
    }
    ~Level() {
        game::SpawnManager::DestroyInstance();
        game::Player::ClearInstance();
        runtime.reset();
        engine::Resources::Clear();
    }

    std::optional<engine::Runtime> runtime;
    AlwaysDirector director;
    game::SpawnManager* manager = nullptr;
};

void BM_SpawnAttemptWithEveryPointInView(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    for (int i = 0; i < 30; ++i) level.manager->Update(kFrame);
    const uint64_t before = bench::AllocationsSoFar();
    for (auto _ : state) level.manager->Update(kFrame);
    const uint64_t allocations = bench::AllocationsSoFar() - before;
    state.counters["allocs_per_update"] =
        bench::AllocationsPer(allocations, static_cast<int64_t>(state.iterations()));
    state.counters["points"] = static_cast<double>(level.manager->ActiveSpawnPoints().size());
    state.counters["alive"] = level.manager->CounterAlive();
}
BENCHMARK(BM_SpawnAttemptWithEveryPointInView)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
