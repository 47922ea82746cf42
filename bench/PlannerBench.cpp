// Plan search costs: the backward A* search on a zombie-sized domain (the goals and actions a
// zombie is configured with, with their preconditions, effects, costs and precedences), on the
// classic soldier domain set in our world state, and the heap allocations one warm search makes.
// Goals: the soldier plan at most 0.5 us median, the zombie domain's 99th percentile under 2 us per
// plan; no allocation per plan once warm (the benchmark hands each plan back to its goal, as a
// goal keeps its dropped plan for the next request).
//
// Each benchmark reports counters: median_us and p99_us per plan, allocs_per_plan (heap
// allocations of a whole request), allocs_per_search (of the search alone), steps (the plan
// found), nodes (the search's nodes).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "CountingAllocator.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "game/ai/AStarEngine.h"
#include "game/ai/AStarGOAPGoal.h"
#include "game/ai/AStarStorage.h"
#include "game/ai/AStarMap.h"
#include "game/ai/GOAPAction.h"
#include "game/ai/GOAPGoal.h"
#include "game/ai/GOAPManager.h"
#include "game/ai/GOAPPlan.h"
#include "game/characters/AgentHuman.h"

// Heap allocations of the whole benchmark program, from the benchmarks' counting allocator.
namespace {
long AllocationsSoFar() { return static_cast<long>(bench::AllocationsSoFar()); }
}  // namespace

namespace {

using game::E_GOAPAction;
using game::E_GOAPGoals;
using game::E_PropKey;
using game::WorldState;

using Setter = std::function<void(WorldState&)>;

class BenchAction : public game::GOAPAction {
public:
    BenchAction(E_GOAPAction type, game::AgentHuman* owner, const Setter& pre, const Setter& effects, float cost,
                int precedence)
        : GOAPAction(type, owner) {
        if (pre) pre(WorldPreconditions);
        if (effects) effects(WorldEffects);
        Cost = cost;
        Precedence = precedence;
    }
};

class BenchGoal : public game::GOAPGoal {
public:
    BenchGoal(E_GOAPGoals type, game::AgentHuman* owner, const Setter& wanted) : GOAPGoal(type, owner) {
        wanted(m_wantedState);
    }
    void CalculateGoalRelevancy() override { GoalRelevancy = 0.5f; }
    float GetMaxRelevancy() override { return 1.f; }
    void InitGoal() override {}
    bool IsSatisfied() override { return IsPlanFinished(); }
    bool IsWSSatisfiedForPlanning(const WorldState& state) override {
        return m_wantedState.IsSatisfiedBy(state);
    }
    // What the goal wants, written as a goal of the game writes its few properties (the setter list
    // ran once, into m_wantedState).
    void SetWSSatisfactionForPlanning(WorldState& state) override {
        state.CopyWSProperties(m_wantedState, m_wantedState.SetKeys());
    }

private:
    WorldState m_wantedState;
};

void Add(game::AgentHuman& agent, E_GOAPAction type, const Setter& pre, const Setter& effects, float cost,
         int precedence) {
    agent.AddGOAPAction(std::make_unique<BenchAction>(type, &agent, pre, effects, cost, precedence));
}

// The zombie's actions as configured: movement to weapon range on foot or crawling, bait and
// barricade actions, facing, event checks, scripted animation and the melee attack.
void ZombieDomain(game::AgentHuman& agent) {
    using game::E_BodyPose;
    Add(agent, E_GOAPAction::GotoWeaponRange, [](WorldState& s) { s.SetWSProperty(E_PropKey::BodyPose, E_BodyPose::Stand); },
        [](WorldState& s) {
            s.SetWSProperty(E_PropKey::InWeaponRange, true);
            s.SetWSProperty(E_PropKey::AtTargetPos, true);
        },
        5.f, 20);
    Add(agent, E_GOAPAction::CrawlToWeaponRange, [](WorldState& s) { s.SetWSProperty(E_PropKey::BodyPose, E_BodyPose::Crawl); },
        [](WorldState& s) {
            s.SetWSProperty(E_PropKey::InWeaponRange, true);
            s.SetWSProperty(E_PropKey::AtTargetPos, true);
        },
        5.f, 20);
    Add(agent, E_GOAPAction::CheckBait, nullptr,
        [](WorldState& s) {
            s.SetWSProperty(E_PropKey::CheckBait, false);
            s.SetWSProperty(E_PropKey::AtTargetPos, true);
        },
        1.f, 20);
    Add(agent, E_GOAPAction::DestroyObject, nullptr,
        [](WorldState& s) {
            s.SetWSProperty(E_PropKey::InWeaponRange, true);
            s.SetWSProperty(E_PropKey::DestroyObject, false);
            s.SetWSProperty(E_PropKey::AtTargetPos, true);
        },
        1.f, 15);
    Add(agent, E_GOAPAction::LookAtTarget, nullptr, [](WorldState& s) { s.SetWSProperty(E_PropKey::LookingAtTarget, true); },
        1.f, 95);
    Add(agent, E_GOAPAction::CheckEvent, nullptr,
        [](WorldState& s) { s.SetWSProperty(E_PropKey::Event, game::E_EventTypes::None); }, 1.f, 60);
    Add(agent, E_GOAPAction::PlayAnim, nullptr, [](WorldState& s) { s.SetWSProperty(E_PropKey::PlayAnim, false); }, 1.f, 0);
    Add(agent, E_GOAPAction::AttackMelee,
        [](WorldState& s) {
            s.SetWSProperty(E_PropKey::LookingAtTarget, true);
            s.SetWSProperty(E_PropKey::InWeaponRange, true);
            s.SetWSProperty(E_PropKey::Contest, false);
        },
        [](WorldState& s) { s.SetWSProperty(E_PropKey::KillTarget, true); }, 1.f, 10);
}

// The classic soldier domain in our keys: enemyvisible = SeeEnemy, armedwithgun = WeaponChange,
// weaponloaded = WeaponLoaded, enemylinedup = LookingAtTarget, enemyalive = EnemyAheadOfMe,
// armedwithbomb = UseGadget, nearenemy = InWeaponRange, alive = Berserk. Every action costs 1.
constexpr E_PropKey kVisible = E_PropKey::SeeEnemy, kGun = E_PropKey::WeaponChange, kLoaded = E_PropKey::WeaponLoaded,
                    kLinedUp = E_PropKey::LookingAtTarget, kEnemyAlive = E_PropKey::EnemyAheadOfMe,
                    kBomb = E_PropKey::UseGadget, kNear = E_PropKey::InWeaponRange, kAlive = E_PropKey::Berserk;

Setter Props(std::initializer_list<std::pair<E_PropKey, bool>> props) {
    std::vector<std::pair<E_PropKey, bool>> list(props);
    return [list](WorldState& s) {
        for (const auto& [key, value] : list) s.SetWSProperty(key, value);
    };
}

void SoldierDomain(game::AgentHuman& agent) {
    Add(agent, E_GOAPAction::CheckLostEnemy, Props({{kGun, true}}), Props({{kVisible, true}}), 1.f, 0);  // scout
    Add(agent, E_GOAPAction::Goto, Props({{kVisible, true}}), Props({{kNear, true}}), 1.f, 0);          // approach
    Add(agent, E_GOAPAction::LookAtTarget, Props({{kVisible, true}, {kLoaded, true}}), Props({{kLinedUp, true}}), 1.f,
        0);                                                                                                // aim
    Add(agent, E_GOAPAction::AttackMelee, Props({{kLinedUp, true}}), Props({{kEnemyAlive, false}}), 1.f, 0);  // shoot
    Add(agent, E_GOAPAction::WeaponReload, Props({{kGun, true}}), Props({{kLoaded, true}}), 1.f, 0);          // load
    Add(agent, E_GOAPAction::UseGadget, Props({{kBomb, true}, {kNear, true}}),
        Props({{kAlive, false}, {kEnemyAlive, false}}), 1.f, 0);                                         // detonatebomb
    Add(agent, E_GOAPAction::Fallback, Props({{kVisible, true}}), Props({{kNear, false}}), 1.f, 0);     // flee
    WorldState& s = agent.WorldState();
    for (E_PropKey key : {kVisible, kLoaded, kLinedUp, kNear}) s.SetWSProperty(key, false);
    for (E_PropKey key : {kGun, kEnemyAlive, kBomb, kAlive}) s.SetWSProperty(key, true);
}

double Percentile(std::vector<double>& samples, double q) {
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<size_t>(q * static_cast<double>(samples.size() - 1))];
}

void RunPlans(benchmark::State& state, const std::function<void(game::AgentHuman&)>& domain, E_GOAPGoals kind,
              const Setter& wanted) {
    engine::Runtime runtime;
    auto& agent = engine::SceneObject::Create("Agent").AddComponent<game::AgentHuman>();
    domain(agent);
    game::GOAPGoal* goal = agent.GOAPManager().AddGoal(std::make_unique<BenchGoal>(kind, &agent, wanted));
    agent.InitializeGOAP();
    game::GOAPManager& manager = agent.GOAPManager();
    int steps = 0;
    for (int i = 0; i < 100; ++i) {  // warm the pools and the node arena
        auto plan = manager.BuildPlan(goal);
        steps = plan != nullptr ? plan->NumberOfSteps() : 0;
        goal->ReturnUnusedPlan(std::move(plan));
    }
    std::vector<double> samples;
    samples.reserve(1 << 20);
    long planAllocations = 0;
    long plans = 0;
    for (auto _ : state) {
        const long before = AllocationsSoFar();
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<game::GOAPPlan> plan = manager.BuildPlan(goal);
        const auto end = std::chrono::steady_clock::now();
        planAllocations += AllocationsSoFar() - before;
        ++plans;
        benchmark::DoNotOptimize(plan.get());
        goal->ReturnUnusedPlan(std::move(plan));  // as a goal keeps its dropped plan for the next one
        if (samples.size() < samples.capacity())
            samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    // The search alone, without the plan object a request fills and returns.
    game::AStarEngine& search = manager.AStar();
    auto* adapter = static_cast<game::AStarGOAPGoal*>(search.Goal);
    const long before = AllocationsSoFar();
    constexpr int kSearches = 1000;
    for (int i = 0; i < kSearches; ++i) {
        adapter->Initialise(&agent, adapter->Map, goal);
        search.Storage->ResetStorage(*search.Map);
        search.End = -1;
        search.RunAStar(&agent);
    }
    const long searchAllocations = AllocationsSoFar() - before;
    state.counters["median_us"] = Percentile(samples, 0.5);
    state.counters["p99_us"] = Percentile(samples, 0.99);
    state.counters["allocs_per_plan"] = bench::AllocationsPer(planAllocations, plans);
    state.counters["allocs_per_search"] = bench::AllocationsPer(searchAllocations, kSearches);
    state.counters["steps"] = steps;
    state.counters["nodes"] = search.NodesCreated;
}

void ZombieKillTargetPlan(benchmark::State& state) {
    RunPlans(state, ZombieDomain, E_GOAPGoals::KillTarget,
             [](WorldState& s) { s.SetWSProperty(E_PropKey::KillTarget, true); });
}
BENCHMARK(ZombieKillTargetPlan);

void SoldierPlan(benchmark::State& state) {
    RunPlans(state, SoldierDomain, E_GOAPGoals::KillTarget, Props({{kEnemyAlive, false}, {kAlive, true}}));
}
BENCHMARK(SoldierPlan);

}  // namespace
