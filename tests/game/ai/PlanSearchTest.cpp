/*
 * Checks which actions the plan search picks, and in what order, on small domains built by hand. A
 * test gives an agent its actions (preconditions, effects, cost and sometimes a precedence) and a
 * goal, initializes the planner, and has the manager build a plan for that goal directly, so no
 * frame has to run. The search works back from the wanted state towards the agent's own state. Its
 * node counter and limit flag are read after a search to see how much work it did and why it
 * ended.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PlannerDomain.h"
#include "game/ai/AStarEngine.h"
#include "game/ai/AStarGOAPMap.h"
#include "game/ai/GOAPManager.h"
#include "support/EngineFixture.h"

namespace {

using game::E_GOAPAction;
using game::E_GOAPGoals;
using game::E_PropKey;
using test::AddAction;

using PlanSearchTest = test::EngineTest;

// The kinds of the plan's steps, first step first; empty for no plan.
std::vector<E_GOAPAction> PlanOf(game::AgentHuman& agent, game::GOAPGoal& goal) {
    // Reads a plan by moving its step index by hand instead of running the actions. The plan
    // belongs to this call and is used up by it, so only the kinds are handed back.
    std::vector<E_GOAPAction> steps;
    std::unique_ptr<game::GOAPPlan> plan = agent.GOAPManager().BuildPlan(&goal);
    if (plan == nullptr) return steps;
    // CurrentAction is null once the index has passed the last step, which ends the loop; without
    // the increment below it would never end.
    while (game::GOAPAction* action = plan->CurrentAction()) {
        steps.push_back(action->Type);
        ++plan->CurrentStep;
    }
    return steps;
}

// An empty plan stands both for a goal that already holds and for one that cannot be reached,
// since BuildPlan gives null for either.
struct SearchCase {
    const char* name;
    std::function<void(game::AgentHuman&)> domain;  // adds the actions, may change the agent's state
    std::vector<E_GOAPAction> plan;
};

// The cases cover chaining, cost, the two tie rules, refused actions and the ways to get no plan.
// A case runs on an agent of its own, so actions and state do not carry over.
TEST_F(PlanSearchTest, PlansOnHandMadeDomains) {
    const std::vector<SearchCase> cases = {
        {"one step",
         [](game::AgentHuman& a) { AddAction(a, E_GOAPAction::AttackMelee, {}, {{E_PropKey::KillTarget, true}}, 1.f); },
         {E_GOAPAction::AttackMelee}},
        {"a chain, first step first",
         [](game::AgentHuman& a) {
             // The actions are added last step first, so the order of the plan can only come from
             // linking preconditions to effects.
             AddAction(a, E_GOAPAction::AttackMelee, {{E_PropKey::InWeaponRange, true}},
                       {{E_PropKey::KillTarget, true}}, 1.f);
             AddAction(a, E_GOAPAction::GotoWeaponRange, {{E_PropKey::SeeEnemy, true}},
                       {{E_PropKey::InWeaponRange, true}}, 1.f);
             AddAction(a, E_GOAPAction::LookAtTarget, {}, {{E_PropKey::SeeEnemy, true}}, 1.f);
         },
         {E_GOAPAction::LookAtTarget, E_GOAPAction::GotoWeaponRange, E_GOAPAction::AttackMelee}},
        {"the cheaper of two routes",
         [](game::AgentHuman& a) {
             // The single step costs 5 and the two-step route 1 + 1 = 2, so the longer plan wins.
             AddAction(a, E_GOAPAction::AttackVomit, {}, {{E_PropKey::KillTarget, true}}, 5.f);
             AddAction(a, E_GOAPAction::AttackMelee, {{E_PropKey::InWeaponRange, true}},
                       {{E_PropKey::KillTarget, true}}, 1.f);
             AddAction(a, E_GOAPAction::GotoWeaponRange, {}, {{E_PropKey::InWeaponRange, true}}, 1.f);
         },
         {E_GOAPAction::GotoWeaponRange, E_GOAPAction::AttackMelee}},
        {"equal cost: the lower precedence",
         [](game::AgentHuman& a) {
             // Both cost 1; precedence 1 beats precedence 2 although it is added second.
             AddAction(a, E_GOAPAction::AttackMelee, {}, {{E_PropKey::KillTarget, true}}, 1.f, 2);
             AddAction(a, E_GOAPAction::AttackVomit, {}, {{E_PropKey::KillTarget, true}}, 1.f, 1);
         },
         {E_GOAPAction::AttackVomit}},
        {"equal cost and precedence: the first kind",
         [](game::AgentHuman& a) {
             // Added first but not chosen: a full tie goes by the order of the action kinds, not
             // by the order of adding.
             AddAction(a, E_GOAPAction::AttackVomit, {}, {{E_PropKey::KillTarget, true}}, 1.f);
             AddAction(a, E_GOAPAction::AttackMelee, {}, {{E_PropKey::KillTarget, true}}, 1.f);
         },
         {E_GOAPAction::AttackMelee}},
        {"an action the search may not use is passed over",
         [](game::AgentHuman& a) {
             // Would win with cost 1 against 3 if the search were allowed to take it.
             AddAction(a, E_GOAPAction::AttackMelee, {}, {{E_PropKey::KillTarget, true}}, 1.f).plannable = false;
             AddAction(a, E_GOAPAction::AttackVomit, {}, {{E_PropKey::KillTarget, true}}, 3.f);
         },
         {E_GOAPAction::AttackVomit}},
        {"already satisfied: no plan",
         [](game::AgentHuman& a) {
             // The goal's only wanted value is already in the agent's state, so there is nothing
             // to plan even though a fitting action exists.
             a.WorldState().SetWSProperty(E_PropKey::KillTarget, true);
             AddAction(a, E_GOAPAction::AttackMelee, {}, {{E_PropKey::KillTarget, true}}, 1.f);
         },
         {}},
        {"nothing provides the wanted key: no plan",
         [](game::AgentHuman& a) { AddAction(a, E_GOAPAction::LookAtTarget, {}, {{E_PropKey::SeeEnemy, true}}, 1.f); },
         {}},
        {"a precondition nothing provides: no plan",
         [](game::AgentHuman& a) {
             // The action fits the goal, but InWeaponRange is neither set in the state nor an
             // effect of another action, so the chain cannot be closed.
             AddAction(a, E_GOAPAction::AttackMelee, {{E_PropKey::InWeaponRange, true}},
                       {{E_PropKey::KillTarget, true}}, 1.f);
         },
         {}},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& agent = engine::SceneObject::Create("Zombie").AddComponent<game::AgentHuman>();
        // The domain is set up before InitializeGOAP, so the planner starts with the full set of
        // actions and the changed state.
        c.domain(agent);
        auto& goal = test::AddGoal(agent, E_GOAPGoals::KillTarget, {{E_PropKey::KillTarget, true}}, 0.8f);
        agent.InitializeGOAP();
        EXPECT_EQ(PlanOf(agent, goal), c.plan);
        // Shows that an empty plan comes from a search that ran out of options, not from one cut
        // short by its node budget.
        EXPECT_FALSE(agent.GOAPManager().AStar().NodeLimitReached);
    }
    EXPECT_EQ(log.ErrorCount(), 0);
}

// The limit is what ends this search, so a domain that can never be solved costs a bounded amount
// of work.
TEST_F(PlanSearchTest, AnUnreachableGoalEndsAtTheNodeLimitAndIsLoggedOnce) {
    auto& agent = engine::SceneObject::Create("Zombie").AddComponent<game::AgentHuman>();
    // Two toggles, each needing its own key off and the other's on: their regression cycles
    // through the same wanted and assumed states without closing.
    AddAction(agent, E_GOAPAction::AttackMelee, {{E_PropKey::KillTarget, false}, {E_PropKey::SeeEnemy, true}},
              {{E_PropKey::KillTarget, true}}, 1.f);
    AddAction(agent, E_GOAPAction::LookAtTarget, {{E_PropKey::SeeEnemy, false}, {E_PropKey::KillTarget, true}},
              {{E_PropKey::SeeEnemy, true}}, 1.f);
    auto& goal = test::AddGoal(agent, E_GOAPGoals::KillTarget, {{E_PropKey::KillTarget, true}}, 0.8f);
    // A small budget, set before the planner is initialized, keeps the endless search short; the
    // counter below must stop at exactly this number.
    agent.BlackBoard.GoapSetup.MaxPlanNodes = 50;
    agent.InitializeGOAP();

    EXPECT_TRUE(PlanOf(agent, goal).empty());
    EXPECT_TRUE(agent.GOAPManager().AStar().NodeLimitReached);
    EXPECT_EQ(agent.GOAPManager().AStar().NodesCreated, 50);
    // The second search fails the same way but adds no error, so an agent that keeps trying does
    // not flood the log.
    EXPECT_TRUE(PlanOf(agent, goal).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "nodes without a plan"), 1);
}

// An action the search may not use costs no node of the budget: with just enough nodes for the plan
// through the dearer actions, a refused cheaper one beside them does not use one up.
TEST_F(PlanSearchTest, ARefusedActionUsesNoNodeOfTheBudget) {
    struct BudgetCase {
        const char* name;
        // The budget has no slack: 2 is the start node and one step, 3 the start node and two. One
        // node spent on a refused action would leave the plan unfinished.
        int maxNodes;  // the start node and one per step of the plan
        std::function<void(game::AgentHuman&)> domain;
        std::vector<E_GOAPAction> plan;
    };
    const std::vector<BudgetCase> cases = {
        {"one step", 2,
         [](game::AgentHuman& a) {
             AddAction(a, E_GOAPAction::AttackMelee, {}, {{E_PropKey::KillTarget, true}}, 1.f).plannable = false;
             AddAction(a, E_GOAPAction::AttackVomit, {}, {{E_PropKey::KillTarget, true}}, 3.f);
         },
         {E_GOAPAction::AttackVomit}},
        {"a refused shortcut beside a chain", 3,
         [](game::AgentHuman& a) {
             // A refused action at both levels of the chain: this one would replace the whole plan
             // for 0.5, and LookAtTarget would undercut GotoWeaponRange, 0.5 against 1.
             AddAction(a, E_GOAPAction::AttackVomit, {}, {{E_PropKey::KillTarget, true}}, 0.5f).plannable = false;
             AddAction(a, E_GOAPAction::AttackMelee, {{E_PropKey::InWeaponRange, true}},
                       {{E_PropKey::KillTarget, true}}, 1.f);
             AddAction(a, E_GOAPAction::LookAtTarget, {}, {{E_PropKey::InWeaponRange, true}}, 0.5f).plannable = false;
             AddAction(a, E_GOAPAction::GotoWeaponRange, {}, {{E_PropKey::InWeaponRange, true}}, 1.f);
         },
         {E_GOAPAction::GotoWeaponRange, E_GOAPAction::AttackMelee}},
    };
    for (const BudgetCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& agent = engine::SceneObject::Create("Zombie").AddComponent<game::AgentHuman>();
        c.domain(agent);
        auto& goal = test::AddGoal(agent, E_GOAPGoals::KillTarget, {{E_PropKey::KillTarget, true}}, 0.8f);
        agent.BlackBoard.GoapSetup.MaxPlanNodes = c.maxNodes;
        agent.InitializeGOAP();
        EXPECT_EQ(PlanOf(agent, goal), c.plan);
        // Using up the budget exactly does not count as reaching the limit.
        EXPECT_FALSE(agent.GOAPManager().AStar().NodeLimitReached);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(PlanSearchTest, EveryKeyHasAnActionListEvenWithoutActions) {
    auto& agent = engine::SceneObject::Create("Zombie").AddComponent<game::AgentHuman>();
    auto& goal = test::AddGoal(agent, E_GOAPGoals::KillTarget, {{E_PropKey::KillTarget, true}}, 0.8f);
    agent.InitializeGOAP();
    // A map apart from the manager's own, so its table can be built and read here without a
    // search.
    game::AStarGOAPMap map;
    map.Initialise(&agent);
    map.BuildActionsEffectsTable();
    // Walks the whole key range, as a lookup for a key without actions must give an empty list and
    // not fail.
    for (int key = 0; key < game::WorldState::Size; ++key)
        EXPECT_TRUE(map.ActionsFor(static_cast<E_PropKey>(key)).empty());
    EXPECT_TRUE(PlanOf(agent, goal).empty());
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(PlanSearchTest, ANodeArenaIsReusedSoWarmSearchesTakeNoNewNodes) {
    auto& agent = engine::SceneObject::Create("Zombie").AddComponent<game::AgentHuman>();
    AddAction(agent, E_GOAPAction::AttackMelee, {{E_PropKey::InWeaponRange, true}}, {{E_PropKey::KillTarget, true}}, 1.f);
    AddAction(agent, E_GOAPAction::GotoWeaponRange, {}, {{E_PropKey::InWeaponRange, true}}, 1.f);
    auto& goal = test::AddGoal(agent, E_GOAPGoals::KillTarget, {{E_PropKey::KillTarget, true}}, 0.8f);
    agent.InitializeGOAP();
    // The first search warms things up: the nodes and their state properties are taken here,
    // before the numbers to compare are read.
    ASSERT_EQ(PlanOf(agent, goal).size(), 2u);
    const int nodes = agent.GOAPManager().AStar().NodesCreated;
    const uint32_t freeProps = game::WorldStatePropFactory::FreeCount();
    // Five more searches must find the same two steps and leave both numbers where they were; a
    // leak of even one property per search would lower the free count by 5.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(PlanOf(agent, goal).size(), 2u);
    EXPECT_EQ(agent.GOAPManager().AStar().NodesCreated, nodes);
    // The nodes' states keep their properties between searches; none leaks, none is made anew.
    EXPECT_EQ(game::WorldStatePropFactory::FreeCount(), freeProps);
}

}  // namespace
