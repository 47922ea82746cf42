// A placed sentry gun among 8 standing zombies, headless: the mission's zone lists them, the gun
// picks one, turns, casts its sight and fires pooled shots at it (the zombies' health is too high
// for the stock to kill any, so the fight goes on for the whole run). One iteration is one whole
// frame at 30 frames per second. Run with 0 turrets and with 1: the difference is the gun's cost
// per frame. Goal: no heap allocation per frame in steady state.
//
// Counters: allocs/iter (heap allocations per frame once warm), shots (fired in the timed
// frames).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "ZombieLevel.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "game/ai/EnemySettings.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/Item.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/Turret.h"
#include "game/core/GameZone.h"
#include "game/core/GameplayData.h"
#include "game/core/Mission.h"

namespace {

using engine::Vector3;
using game::E_AgentType;

constexpr float kFrame = 1.f / 30.f;  // seconds
constexpr int kWarmUpFrames = 90;     // 3 s: the gun has its target and its shots' pool has grown
constexpr int kZombies = 8;

class GadgetLevel : public bench::ZombieLevel {
public:
    explicit GadgetLevel(int turrets)
        : ZombieLevel(60.f, {"Idle1", "LookIdle1", "LookIdle2", "LookIdle3", "InjuryBodyHit1", "InjuryBodyHit2",
                             "InjuryBodyHit3", "InjuryBodyHit4", "Colt1911_Idle", "Colt1911_Walk"}) {
        engine::SceneObject::Create("Projectiles").AddComponent<game::ProjectileManager>();
        engine::SceneObject& missionObject = engine::SceneObject::Create("Mission");
        game::Mission& mission = missionObject.AddComponent<game::Mission>();
        missionObject.SetActive(false);  // only its zone
        mission.SetCurrentGameZone(&engine::SceneObject::Create("Zone").AddComponent<game::GameZone>());

        SpawnPlayer();
        const game::EnemySettings* settings = game::GameplayData::Instance().enemySettings();
        const game::EnemySettings::Info* info = settings != nullptr ? settings->GetEnemyInfo(E_AgentType::ZombieSlow1) : nullptr;
        for (int i = 0; i < kZombies && info != nullptr && !info->prefabs.empty(); ++i) {
            // A row 8 to 15 m ahead, within the gun's view.
            const Vector3 at(static_cast<float>(i % 4) * 1.5f - 2.25f, 0.f, 8.f + static_cast<float>(i) * 1.f);
            game::AgentHuman& zombie = SpawnZombie(info->prefabs.front().prefab, E_AgentType::ZombieSlow1, at, Vector3::Back());
            zombie.BlackBoard.DontUpdate = true;  // they stand
            zombies.push_back(&zombie);
        }
        runtime->Step(kFrame);
        for (game::AgentHuman* zombie : zombies) zombie->BlackBoard.Health = 1.0e9f;  // nothing dies
        for (int i = 0; i < turrets; ++i) {
            std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>("Items/Turret");
            engine::SceneObject& object = engine::Instantiate(*prefab);
            object.SetActiveRecursively(true);
            game::Item::InitData init;
            init.Owner = player;
            init.Pos = {static_cast<float>(i) * 1.5f, 0.f, 2.f};
            init.Dir = Vector3::Forward();
            object.SendMessage("Init", init);
            this->turrets.push_back(object.GetComponent<game::Turret>());
        }
    }
    void Step() { runtime->Step(kFrame); }
    int ShotsLeft() const {
        int n = 0;
        for (const game::Turret* turret : turrets) n += turret->AmmoInClip() + turret->AmmoRemaining();
        return n;
    }

    std::vector<game::AgentHuman*> zombies;
    std::vector<game::Turret*> turrets;
};

void BM_TurretAmongZombies(benchmark::State& state) {
    GadgetLevel level(static_cast<int>(state.range(0)));
    for (int i = 0; i < kWarmUpFrames; ++i) level.Step();
    const int before = level.ShotsLeft();
    const bench::AllocationCount count(state);
    for (auto _ : state) level.Step();
    count.Report();
    state.counters["shots"] = before - level.ShotsLeft();
}
// No gun, then one: the difference is the gun's cost per frame. 150 frames (5 s) stay within one
// stock (200 shots at 10 a second with reloads).
BENCHMARK(BM_TurretAmongZombies)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(150);

}  // namespace
