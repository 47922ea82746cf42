// The zombies' AI in a test level, headless: 8 to 100 zombies of every kind, made from their
// templates, chase and attack a standing (invulnerable) player on a navigation mesh. One
// iteration is one whole frame at 30 frames per second: sensors, planners, animation machines,
// navigation agents, physics and clips. Goals: 8 zombies under 1 ms and 100 under 8 ms per frame
// on one core; no heap allocation per frame in steady state.
//
// Counters: allocs_per_frame (heap allocations per frame once warm), striking (zombies whose
// animation machine is in its melee state at the end), digest (where the zombies stand and face at
// the end, to the bit; read it whole with --benchmark_format=json).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "ZombieLevel.h"
#include "game/ai/E_AgentType.h"
#include "game/ai/EnemySettings.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimComponent.h"
#include "game/characters/AnimState.h"
#include "game/core/GameplayData.h"

namespace {

using engine::Vector3;
using game::E_AgentType;

constexpr float kFrame = 1.f / 30.f;  // seconds
constexpr int kWarmUpFrames = 300;    // 10 s: every zombie has reached the player

// Clip names the zombie and player sets ask for, each 1 s long.
std::vector<std::string> ClipNames() {
    std::vector<std::string> clips = {"Idle1", "LookIdle1", "LookIdle2", "LookIdle3", "CrawlIdle", "BossIdleLoop",
                                      "BossWalk", "BossRun", "Spit", "Crawl1", "CrawlLeftHand", "CrawlRightHand",
                                      "Sprint1", "Sprint2", "Sprint3", "InjuryBodyDestroy", "BerserkAttack",
                                      "AttackBite", "CrawlAttackL", "CrawlAttackR", "LookF", "LookL", "LookR",
                                      "BossIdle", "BossAttack1", "BossAttack2"};
    for (const char* prefix : {"WalkSlow", "Walk", "WalkFast", "Run", "RunFast", "InjuryBodyHit", "AttackDestroy",
                               "DeathHead", "AttackL", "AttackR", "DeathBody"})
        for (int i = 1; i <= 4; ++i) clips.push_back(prefix + std::to_string(i));
    // The player's arms with the pistol.
    for (const char* clip : {"Idle", "Walk", "Run", "Death", "InjuryL", "InjuryR", "InjuryFrontL", "InjuryFrontR"})
        clips.push_back(std::string("Colt1911_") + clip);
    return clips;
}

class Level : public bench::ZombieLevel {
public:
    explicit Level(int zombies) : ZombieLevel(80.f, ClipNames()) {
        SpawnPlayer();
        const E_AgentType kinds[] = {E_AgentType::ZombieSlow1, E_AgentType::ZombieFast1, E_AgentType::Berserker1,
                                     E_AgentType::Walker1,     E_AgentType::Vomitter1,   E_AgentType::Boss1,
                                     E_AgentType::Swat,        E_AgentType::Boss1_small, E_AgentType::Athlete};
        const game::EnemySettings* settings = game::GameplayData::Instance().enemySettings();
        for (int i = 0; i < zombies && settings != nullptr; ++i) {
            const E_AgentType kind = kinds[i % std::size(kinds)];
            const game::EnemySettings::Info* info = settings->GetEnemyInfo(kind);
            if (info == nullptr || info->prefabs.empty()) continue;
            // Rings of 12 around the player, 10 to 30 m out.
            const float angle = static_cast<float>(i % 12) * 30.f * engine::Mathf::Deg2Rad + static_cast<float>(i / 12);
            const float radius = 10.f + 2.5f * static_cast<float>(i / 12);
            const Vector3 at(std::sin(angle) * radius, 0.f, std::cos(angle) * radius);
            this->zombies.push_back(
                &SpawnZombie(info->prefabs[static_cast<size_t>(i) % info->prefabs.size()].prefab, kind, at, -at.Normalized()));
        }
    }

    void Step() { runtime->Step(kFrame); }
    int Striking() const {
        int n = 0;
        for (const game::AgentHuman* zombie : zombies) {
            const game::AnimState* state = zombie->AnimComponent() != nullptr ? zombie->AnimComponent()->CurrentAnimState() : nullptr;
            n += state != nullptr && state->Name() == "AnimStateAttackMelee";
        }
        return n;
    }
    // A digest of where every zombie stands and faces, to the bit: two builds whose frames give the
    // same digest moved the zombies alike.
    double Digest() const {
        uint64_t h = 1469598103934665603ull;
        auto mix = [&h](float f) {
            uint32_t bits = 0;
            std::memcpy(&bits, &f, sizeof bits);
            h = (h ^ bits) * 1099511628211ull;
        };
        for (const game::AgentHuman* zombie : zombies) {
            const engine::Vector3 p = zombie->GetTransform().Position();
            const engine::Quaternion q = zombie->GetTransform().Rotation();
            for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) mix(f);
        }
        return static_cast<double>(h >> 12);  // 52 bits: exact in a counter
    }

    std::vector<game::AgentHuman*> zombies;
};

void BM_ZombiesChaseAndAttack(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    for (int i = 0; i < kWarmUpFrames; ++i) level.Step();
    const bench::AllocationCount count(state);  // its breakpoint hook finds what allocates
    for (auto _ : state) level.Step();
    count.Report();
    state.counters["allocs_per_frame"] = state.counters["allocs/iter"];
    state.counters["striking"] = level.Striking();
    state.counters["zombies"] = static_cast<double>(level.zombies.size());
    state.counters["digest"] = level.Digest();
}
// 8 as in the underpass level's pool, then 25, 50 and 100: the growth per zombie shows between them.
BENCHMARK(BM_ZombiesChaseAndAttack)->Arg(8)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
