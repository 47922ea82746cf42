// The plans the search finds for every table domain: each zombie kind's configured goals and
// actions in the situations that decide what a zombie does, and the classic soldier domain. The
// expected plans were recorded from the search as it stood before its states became flat, so
// this table pins that a faster search still finds exactly the same plans.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PlannerDomain.h"
#include "game/ai/AStarEngine.h"
#include "game/ai/GOAPManager.h"
#include "game/characters/AgentHuman.h"
#include "support/EngineFixture.h"

namespace {

using game::E_AgentType;
using game::E_BodyPose;
using game::E_EventTypes;
using game::E_GOAPAction;
using game::E_GOAPGoals;
using game::E_PropKey;
using game::WorldState;

using PlanTableTest = test::EngineTest;

// "Step1 Step2 ..." for a plan, "-" for none.
std::string PlanText(game::GOAPManager& manager, game::GOAPGoal* goal) {
    // The plan is built for the goal handed in, whatever its relevancy, and is freed when this
    // function returns. The search also leaves its node count in the manager's A* engine, where
    // the callers pick it up afterwards.
    std::unique_ptr<game::GOAPPlan> plan = manager.BuildPlan(goal);
    // Null covers two cases that the table shows alike: the goal already holds, as LookAtTarget
    // does for an agent that is facing its target, or the search found no way to it.
    if (plan == nullptr) return "-";
    std::string text;
    // Steps through the plan by its index without starting an action, so the agent's state is the
    // same for the next goal planned.
    while (game::GOAPAction* action = plan->CurrentAction()) {
        // The space goes in front of every name but the first, so the text has none at its end and
        // can be compared with the recorded string as it is.
        if (!text.empty()) text += ' ';
        text += std::string(game::NameOf(action->Type));
        // Moves on to the next step; past the last one CurrentAction gives null and the loop ends.
        ++plan->CurrentStep;
    }
    return text;
}

// One starting state to plan from. It gets only the world state, so a situation cannot touch the
// agent's blackboard, goals or actions.
struct Situation {
    // Also the text in the situation column of the recorded rows, so a renamed situation fails the
    // comparison until those rows are renamed too.
    const char* name;
    // Changes only the keys it names; the others keep what the agent's start gave them.
    std::function<void(WorldState&)> apply;
};

// The situations in the order the recorded rows follow within an agent kind. Rows are compared by
// position, so inserting or moving a situation shifts all rows after it.
const std::vector<Situation>& Situations() {
    // Built on the first call and kept for the rest of the run, which is why a reference to it can
    // be returned.
    static const std::vector<Situation> situations = {
        {"fresh", [](WorldState&) {}},
        {"crawling", [](WorldState& s) { s.SetWSProperty(E_PropKey::BodyPose, E_BodyPose::Crawl); }},
        {"in range and facing",
         [](WorldState& s) {
             // Together these two meet the needs of the attack. The recorded KillTarget plan
             // shrinks from three steps, approach, turn and AttackMelee, to AttackMelee alone, and
             // the LookAtTarget goal gets no plan because it already holds.
             s.SetWSProperty(E_PropKey::InWeaponRange, true);
             s.SetWSProperty(E_PropKey::LookingAtTarget, true);
         }},
        {"heard a shot", [](WorldState& s) { s.SetWSProperty(E_PropKey::Event, E_EventTypes::EnemyFire); }},
        {"bait and barricade",
         [](WorldState& s) {
             // Wanted by the CheckBait goal, which then gets a one-step plan. Berserker1, Boss1,
             // Boss1_small and Athlete have no such goal and so no such row.
             s.SetWSProperty(E_PropKey::CheckBait, true);
             // Does the same for the DestroyObject goal, which Berserker1 has but Boss1,
             // Boss1_small and Athlete do not.
             s.SetWSProperty(E_PropKey::DestroyObject, true);
             // With these three keys set, no agent kind in the table has a plan for KillTarget or
             // LookAtTarget, so the one-step plans for bait and barricade are the only ones left.
             s.SetWSProperty(E_PropKey::AtTargetPos, false);
         }},
        {"scripted animation", [](WorldState& s) { s.SetWSProperty(E_PropKey::PlayAnim, true); }},
        {"in a contest", [](WorldState& s) { s.SetWSProperty(E_PropKey::Contest, true); }},
    };
    return situations;
}

// One line of the table, used both for what a run finds and for what was recorded. The first three
// fields say which search it was, the last two what came out of it.
struct PlanRow {
    std::string domain;     // the agent kind or "Soldier"
    // For the soldier domain this holds the name of the start, with or without a bomb.
    std::string situation;  // what the agent's state holds
    std::string goal;       // the goal kind planned for
    std::string plan;       // the steps, first first; "-" for no plan
    // Counts the start node too. A search that goes nowhere has 1 and a direct one-step plan 2; a
    // higher number means side branches were opened as well. The 8 nodes of a three-step
    // KillTarget plan are the start, the three steps and four others.
    int nodes;              // nodes the search made
};

// The plans of every goal of a zombie of this kind, in the order its goals were added.
void PlanZombie(const std::function<void()>& step, E_AgentType kind, const Situation& situation, std::vector<PlanRow>& rows) {
    // The player is made first because the zombie's blackboard is pointed at it below. This
    // function is not a member of the fixture, so the frame step comes in as a callback.
    auto& player = engine::SceneObject::Create("Player").AddComponent<game::AgentHuman>();
    player.SetAgentType(E_AgentType::Player);
    // Stands away from the scene's origin. In the fresh situation the recorded KillTarget plans
    // begin with an approach, so the weapon range must not hold from the start.
    player.GetTransform().SetPosition({0.f, 0.f, 5.f});
    auto& zombie = engine::SceneObject::Create("Zombie").AddComponent<game::AgentHuman>();
    // Health and damage are the same for all kinds, so the rows of two kinds differ only by what
    // the kind itself brings, such as Boss1Goto in place of GotoWeaponRange for Boss1.
    game::AgentHuman::ModData data;
    // The kind decides which goals and actions the zombie is given, and with them how many rows it
    // adds: from four goals for Boss1 to six for ZombieSlow1.
    data.m_Type = kind;
    data.m_Health = 100.f;
    data.m_AttackDamage = 10.f;
    zombie.ApplyModifications(data);
    // Both enemy pointers are set before the frame below, so the zombie already has its target
    // when its configuration starts. They point at the player without owning it.
    zombie.BlackBoard.DangerousEnemy = &player;
    zombie.BlackBoard.VisibleTarget = &player;
    // Has to come before the goals are read: the configuration only starts in this frame, and the
    // loop below needs its goals and its planner.
    step();  // the configuration starts: actions, goals, planner
    // Applied after the frame, so the start of the configuration cannot write over it, and no
    // other frame runs before the plans are built. The searches therefore see exactly this state.
    situation.apply(zombie.WorldState());
    // Refers into the zombie, so it must not be used after the zombie is destroyed below.
    game::GOAPManager& manager = zombie.GOAPManager();
    // Goals are taken in the order they were added, which is the order of the recorded rows.
    // Within the braces of a row the values are evaluated from left to right, so PlanText has run
    // its search before NodesCreated is read. Reading the count first would give the number of the
    // goal before.
    for (const std::unique_ptr<game::GOAPGoal>& goal : manager.Goals())
        rows.push_back({std::string(game::NameOf(kind)), situation.name, std::string(game::NameOf(goal->GoalType)),
                        PlanText(manager, goal.get()), manager.AStar().NodesCreated});
    // The zombie goes first, as its blackboard still points at the player. Both are destroyed at
    // once and not at the end of a frame, so the next kind or situation starts without agents left
    // over from this one.
    engine::DestroyImmediate(zombie.Owner());
    engine::DestroyImmediate(player.Owner());
}

// The classic soldier domain in our keys (as the plan benchmark sets it): scout, approach, aim,
// shoot, load, detonate the bomb and flee, every action costing 1.
void PlanSoldier(std::vector<PlanRow>& rows) {
    // Short names that give this domain its own meaning for existing keys. The planner only
    // matches keys and values, so Berserk can stand for being alive here; the names bind nothing
    // outside this function.
    constexpr E_PropKey kVisible = E_PropKey::SeeEnemy, kGun = E_PropKey::WeaponChange,
                        kLoaded = E_PropKey::WeaponLoaded, kLinedUp = E_PropKey::LookingAtTarget,
                        kEnemyAlive = E_PropKey::EnemyAheadOfMe, kBomb = E_PropKey::UseGadget,
                        kNear = E_PropKey::InWeaponRange, kAlive = E_PropKey::Berserk;
    // The two starts differ in a single fact, so any difference between their plans comes from the
    // bomb.
    struct Start {
        const char* name;
        bool bomb;
    };
    // A new agent per start keeps the first one's actions, goals and state out of the second.
    for (const Start start : {Start{"with a bomb", true}, Start{"without a bomb", false}}) {
        // No agent kind is applied here, so the agent plans with the actions and goals added by
        // hand below.
        auto& agent = engine::SceneObject::Create("Soldier").AddComponent<game::AgentHuman>();
        // Needs only the gun, which both starts have, so it can always be the first link: seeing
        // the enemy is what approaching, aiming and fleeing build on.
        test::AddAction(agent, E_GOAPAction::CheckLostEnemy, {{kGun, true}}, {{kVisible, true}}, 1.f);
        // Gets the soldier near the enemy, which only the bomb asks for; shooting works from
        // anywhere.
        test::AddAction(agent, E_GOAPAction::Goto, {{kVisible, true}}, {{kNear, true}}, 1.f);
        // The one action with two needs that separate actions must meet, seeing and a loaded
        // weapon. Either may come first at the same cost, and the table records WeaponReload
        // before CheckLostEnemy, so it pins how the search settles that tie.
        test::AddAction(agent, E_GOAPAction::LookAtTarget, {{kVisible, true}, {kLoaded, true}}, {{kLinedUp, true}},
                        1.f);
        // Ends the enemy without harm to the soldier. Its full chain is load, scout, aim and
        // shoot, a cost of 4.
        test::AddAction(agent, E_GOAPAction::AttackMelee, {{kLinedUp, true}}, {{kEnemyAlive, false}}, 1.f);
        // Like scouting, it depends on the gun alone, so the two are independent of each other.
        test::AddAction(agent, E_GOAPAction::WeaponReload, {{kGun, true}}, {{kLoaded, true}}, 1.f);
        // Ends the enemy too, but also sets the soldier's own life to false. Its chain is scout,
        // approach and detonate, a cost of 3 and so one cheaper than shooting. No action provides
        // the bomb: it has to be in the starting state.
        test::AddAction(agent, E_GOAPAction::UseGadget, {{kBomb, true}, {kNear, true}},
                        {{kAlive, false}, {kEnemyAlive, false}}, 1.f);
        // Neither a goal nor a precondition here asks for being away from the enemy, so this
        // action helps no plan. It is there for the search to leave alone, and it shows up in no
        // recorded row.
        test::AddAction(agent, E_GOAPAction::Fallback, {{kVisible, true}}, {{kNear, false}}, 1.f);
        // Together with the bomb below, the two loops give all eight keys of the domain a value,
        // so no plan depends on what a new agent happens to hold.
        WorldState& s = agent.WorldState();
        // What the soldier has yet to bring about: it starts without sight of the enemy, unloaded,
        // not aimed and out of range.
        for (E_PropKey key : {kVisible, kLoaded, kLinedUp, kNear}) s.SetWSProperty(key, false);
        // The gun makes the first steps possible. The other two are the facts the goals are about:
        // the enemy lives, and so does the soldier.
        for (E_PropKey key : {kGun, kEnemyAlive, kAlive}) s.SetWSProperty(key, true);
        // Decides whether the shorter way is open. With the bomb the Move goal gets CheckLostEnemy
        // Goto UseGadget in 8 nodes; without it the four-step shooting plan in 12.
        s.SetWSProperty(kBomb, start.bomb);
        // Wants the enemy dead and the soldier alive. Detonating breaks the second part, so the
        // recorded plan is the shooting one for both starts, with or without the bomb.
        auto& survive = test::AddGoal(agent, E_GOAPGoals::KillTarget, {{kEnemyAlive, false}, {kAlive, true}}, 0.8f);
        // Wants only the enemy dead, so losing the soldier is acceptable and the cheaper way
        // counts. The relevancy values do not matter, since both goals are planned for directly.
        auto& any = test::AddGoal(agent, E_GOAPGoals::Move, {{kEnemyAlive, false}}, 0.5f);
        agent.InitializeGOAP();
        // Fixes the order of the two rows per start: KillTarget, then Move. As with the zombies,
        // the plan is built before the node count in the same braces is read.
        for (game::GOAPGoal* goal : {static_cast<game::GOAPGoal*>(&survive), static_cast<game::GOAPGoal*>(&any)})
            rows.push_back({"Soldier", start.name, std::string(game::NameOf(goal->GoalType)),
                            PlanText(agent.GOAPManager(), goal), agent.GOAPManager().AStar().NodesCreated});
        // Removes the soldier before the next start creates its own, and before the test goes on.
        engine::DestroyImmediate(agent.Owner());
    }
}

// Recorded from the search with pooled node states; one row per agent kind, situation and goal.
const std::vector<PlanRow>& Recorded() {
    // The rows are grouped by agent kind, then situation, then goal, in the order the test
    // produces them, with the soldier at the end. Five kinds have six goals, Berserker1 five and
    // three kinds four; over seven situations that makes 210 + 35 + 84 = 329 rows, and the four
    // soldier rows bring it to 333. A kind, situation or goal that is added needs its rows at the
    // matching place.
    static const std::vector<PlanRow> rows = {
        {"ZombieSlow1", "fresh", "LookAtTarget", "LookAtTarget", 2},
        {"ZombieSlow1", "fresh", "CheckEvent", "-", 1},
        {"ZombieSlow1", "fresh", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 8},
        {"ZombieSlow1", "fresh", "PlayAnim", "-", 1},
        {"ZombieSlow1", "fresh", "CheckBait", "-", 1},
        {"ZombieSlow1", "fresh", "DestroyObject", "-", 1},
        {"ZombieSlow1", "crawling", "LookAtTarget", "LookAtTarget", 2},
        {"ZombieSlow1", "crawling", "CheckEvent", "-", 1},
        {"ZombieSlow1", "crawling", "KillTarget", "CrawlToWeaponRange LookAtTarget AttackMelee", 8},
        {"ZombieSlow1", "crawling", "PlayAnim", "-", 1},
        {"ZombieSlow1", "crawling", "CheckBait", "-", 1},
        {"ZombieSlow1", "crawling", "DestroyObject", "-", 1},
        {"ZombieSlow1", "in range and facing", "LookAtTarget", "-", 1},
        {"ZombieSlow1", "in range and facing", "CheckEvent", "-", 1},
        {"ZombieSlow1", "in range and facing", "KillTarget", "AttackMelee", 2},
        {"ZombieSlow1", "in range and facing", "PlayAnim", "-", 1},
        {"ZombieSlow1", "in range and facing", "CheckBait", "-", 1},
        {"ZombieSlow1", "in range and facing", "DestroyObject", "-", 1},
        {"ZombieSlow1", "heard a shot", "LookAtTarget", "LookAtTarget", 2},
        {"ZombieSlow1", "heard a shot", "CheckEvent", "-", 1},
        {"ZombieSlow1", "heard a shot", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 8},
        {"ZombieSlow1", "heard a shot", "PlayAnim", "-", 1},
        {"ZombieSlow1", "heard a shot", "CheckBait", "-", 1},
        {"ZombieSlow1", "heard a shot", "DestroyObject", "-", 1},
        {"ZombieSlow1", "bait and barricade", "LookAtTarget", "-", 1},
        {"ZombieSlow1", "bait and barricade", "CheckEvent", "-", 1},
        {"ZombieSlow1", "bait and barricade", "KillTarget", "-", 5},
        {"ZombieSlow1", "bait and barricade", "PlayAnim", "-", 1},
        {"ZombieSlow1", "bait and barricade", "CheckBait", "CheckBait", 2},
        {"ZombieSlow1", "bait and barricade", "DestroyObject", "DestroyObject", 2},
        {"ZombieSlow1", "scripted animation", "LookAtTarget", "LookAtTarget", 2},
        {"ZombieSlow1", "scripted animation", "CheckEvent", "-", 1},
        {"ZombieSlow1", "scripted animation", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 8},
        {"ZombieSlow1", "scripted animation", "PlayAnim", "PlayAnim", 2},
        {"ZombieSlow1", "scripted animation", "CheckBait", "-", 1},
        {"ZombieSlow1", "scripted animation", "DestroyObject", "-", 1},
        {"ZombieSlow1", "in a contest", "LookAtTarget", "LookAtTarget", 2},
        {"ZombieSlow1", "in a contest", "CheckEvent", "-", 1},
        {"ZombieSlow1", "in a contest", "KillTarget", "-", 9},
        {"ZombieSlow1", "in a contest", "PlayAnim", "-", 1},
        {"ZombieSlow1", "in a contest", "CheckBait", "-", 1},
        {"ZombieSlow1", "in a contest", "DestroyObject", "-", 1},
        {"ZombieFast1", "fresh", "LookAtTarget", "LookAtTarget", 2},
        {"ZombieFast1", "fresh", "CheckEvent", "-", 1},
        {"ZombieFast1", "fresh", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 8},
        {"ZombieFast1", "fresh", "PlayAnim", "-", 1},
        {"ZombieFast1", "fresh", "CheckBait", "-", 1},
        {"ZombieFast1", "fresh", "DestroyObject", "-", 1},
        {"ZombieFast1", "crawling", "LookAtTarget", "LookAtTarget", 2},
        {"ZombieFast1", "crawling", "CheckEvent", "-", 1},
        {"ZombieFast1", "crawling", "KillTarget", "CrawlToWeaponRange LookAtTarget AttackMelee", 8},
        {"ZombieFast1", "crawling", "PlayAnim", "-", 1},
        {"ZombieFast1", "crawling", "CheckBait", "-", 1},
        {"ZombieFast1", "crawling", "DestroyObject", "-", 1},
        {"ZombieFast1", "in range and facing", "LookAtTarget", "-", 1},
        {"ZombieFast1", "in range and facing", "CheckEvent", "-", 1},
        {"ZombieFast1", "in range and facing", "KillTarget", "AttackMelee", 2},
        {"ZombieFast1", "in range and facing", "PlayAnim", "-", 1},
        {"ZombieFast1", "in range and facing", "CheckBait", "-", 1},
        {"ZombieFast1", "in range and facing", "DestroyObject", "-", 1},
        {"ZombieFast1", "heard a shot", "LookAtTarget", "LookAtTarget", 2},
        {"ZombieFast1", "heard a shot", "CheckEvent", "-", 1},
        {"ZombieFast1", "heard a shot", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 8},
        {"ZombieFast1", "heard a shot", "PlayAnim", "-", 1},
        {"ZombieFast1", "heard a shot", "CheckBait", "-", 1},
        {"ZombieFast1", "heard a shot", "DestroyObject", "-", 1},
        {"ZombieFast1", "bait and barricade", "LookAtTarget", "-", 1},
        {"ZombieFast1", "bait and barricade", "CheckEvent", "-", 1},
        {"ZombieFast1", "bait and barricade", "KillTarget", "-", 5},
        {"ZombieFast1", "bait and barricade", "PlayAnim", "-", 1},
        {"ZombieFast1", "bait and barricade", "CheckBait", "CheckBait", 2},
        {"ZombieFast1", "bait and barricade", "DestroyObject", "DestroyObject", 2},
        {"ZombieFast1", "scripted animation", "LookAtTarget", "LookAtTarget", 2},
        {"ZombieFast1", "scripted animation", "CheckEvent", "-", 1},
        {"ZombieFast1", "scripted animation", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 8},
        {"ZombieFast1", "scripted animation", "PlayAnim", "PlayAnim", 2},
        {"ZombieFast1", "scripted animation", "CheckBait", "-", 1},
        {"ZombieFast1", "scripted animation", "DestroyObject", "-", 1},
        {"ZombieFast1", "in a contest", "LookAtTarget", "LookAtTarget", 2},
        {"ZombieFast1", "in a contest", "CheckEvent", "-", 1},
        {"ZombieFast1", "in a contest", "KillTarget", "-", 9},
        {"ZombieFast1", "in a contest", "PlayAnim", "-", 1},
        {"ZombieFast1", "in a contest", "CheckBait", "-", 1},
        {"ZombieFast1", "in a contest", "DestroyObject", "-", 1},
        {"Berserker1", "fresh", "LookAtTarget", "LookAtTarget", 2},
        {"Berserker1", "fresh", "CheckEvent", "-", 1},
        {"Berserker1", "fresh", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 8},
        {"Berserker1", "fresh", "PlayAnim", "-", 1},
        {"Berserker1", "fresh", "DestroyObject", "-", 1},
        {"Berserker1", "crawling", "LookAtTarget", "LookAtTarget", 2},
        {"Berserker1", "crawling", "CheckEvent", "-", 1},
        {"Berserker1", "crawling", "KillTarget", "CrawlToWeaponRange LookAtTarget AttackMelee", 8},
        {"Berserker1", "crawling", "PlayAnim", "-", 1},
        {"Berserker1", "crawling", "DestroyObject", "-", 1},
        {"Berserker1", "in range and facing", "LookAtTarget", "-", 1},
        {"Berserker1", "in range and facing", "CheckEvent", "-", 1},
        {"Berserker1", "in range and facing", "KillTarget", "AttackMelee", 2},
        {"Berserker1", "in range and facing", "PlayAnim", "-", 1},
        {"Berserker1", "in range and facing", "DestroyObject", "-", 1},
        {"Berserker1", "heard a shot", "LookAtTarget", "LookAtTarget", 2},
        {"Berserker1", "heard a shot", "CheckEvent", "-", 1},
        {"Berserker1", "heard a shot", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 8},
        {"Berserker1", "heard a shot", "PlayAnim", "-", 1},
        {"Berserker1", "heard a shot", "DestroyObject", "-", 1},
        {"Berserker1", "bait and barricade", "LookAtTarget", "-", 1},
        {"Berserker1", "bait and barricade", "CheckEvent", "-", 1},
        {"Berserker1", "bait and barricade", "KillTarget", "-", 5},
        {"Berserker1", "bait and barricade", "PlayAnim", "-", 1},
        {"Berserker1", "bait and barricade", "DestroyObject", "DestroyObject", 2},
        {"Berserker1", "scripted animation", "LookAtTarget", "LookAtTarget", 2},
        {"Berserker1", "scripted animation", "CheckEvent", "-", 1},
        {"Berserker1", "scripted animation", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 8},
        {"Berserker1", "scripted animation", "PlayAnim", "PlayAnim", 2},
        {"Berserker1", "scripted animation", "DestroyObject", "-", 1},
        {"Berserker1", "in a contest", "LookAtTarget", "LookAtTarget", 2},
        {"Berserker1", "in a contest", "CheckEvent", "-", 1},
        {"Berserker1", "in a contest", "KillTarget", "-", 9},
        {"Berserker1", "in a contest", "PlayAnim", "-", 1},
        {"Berserker1", "in a contest", "DestroyObject", "-", 1},
        {"Walker1", "fresh", "LookAtTarget", "LookAtTarget", 2},
        {"Walker1", "fresh", "CheckEvent", "-", 1},
        {"Walker1", "fresh", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 8},
        {"Walker1", "fresh", "PlayAnim", "-", 1},
        {"Walker1", "fresh", "CheckBait", "-", 1},
        {"Walker1", "fresh", "DestroyObject", "-", 1},
        {"Walker1", "crawling", "LookAtTarget", "LookAtTarget", 2},
        {"Walker1", "crawling", "CheckEvent", "-", 1},
        {"Walker1", "crawling", "KillTarget", "CrawlToWeaponRange LookAtTarget AttackMelee", 8},
        {"Walker1", "crawling", "PlayAnim", "-", 1},
        {"Walker1", "crawling", "CheckBait", "-", 1},
        {"Walker1", "crawling", "DestroyObject", "-", 1},
        {"Walker1", "in range and facing", "LookAtTarget", "-", 1},
        {"Walker1", "in range and facing", "CheckEvent", "-", 1},
        {"Walker1", "in range and facing", "KillTarget", "AttackMelee", 2},
        {"Walker1", "in range and facing", "PlayAnim", "-", 1},
        {"Walker1", "in range and facing", "CheckBait", "-", 1},
        {"Walker1", "in range and facing", "DestroyObject", "-", 1},
        {"Walker1", "heard a shot", "LookAtTarget", "LookAtTarget", 2},
        {"Walker1", "heard a shot", "CheckEvent", "-", 1},
        {"Walker1", "heard a shot", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 8},
        {"Walker1", "heard a shot", "PlayAnim", "-", 1},
        {"Walker1", "heard a shot", "CheckBait", "-", 1},
        {"Walker1", "heard a shot", "DestroyObject", "-", 1},
        {"Walker1", "bait and barricade", "LookAtTarget", "-", 1},
        {"Walker1", "bait and barricade", "CheckEvent", "-", 1},
        {"Walker1", "bait and barricade", "KillTarget", "-", 5},
        {"Walker1", "bait and barricade", "PlayAnim", "-", 1},
        {"Walker1", "bait and barricade", "CheckBait", "CheckBait", 2},
        {"Walker1", "bait and barricade", "DestroyObject", "DestroyObject", 2},
        {"Walker1", "scripted animation", "LookAtTarget", "LookAtTarget", 2},
        {"Walker1", "scripted animation", "CheckEvent", "-", 1},
        {"Walker1", "scripted animation", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 8},
        {"Walker1", "scripted animation", "PlayAnim", "PlayAnim", 2},
        {"Walker1", "scripted animation", "CheckBait", "-", 1},
        {"Walker1", "scripted animation", "DestroyObject", "-", 1},
        {"Walker1", "in a contest", "LookAtTarget", "LookAtTarget", 2},
        {"Walker1", "in a contest", "CheckEvent", "-", 1},
        {"Walker1", "in a contest", "KillTarget", "-", 9},
        {"Walker1", "in a contest", "PlayAnim", "-", 1},
        {"Walker1", "in a contest", "CheckBait", "-", 1},
        {"Walker1", "in a contest", "DestroyObject", "-", 1},
        {"Vomitter1", "fresh", "LookAtTarget", "LookAtTarget", 2},
        {"Vomitter1", "fresh", "CheckEvent", "-", 1},
        {"Vomitter1", "fresh", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 9},
        {"Vomitter1", "fresh", "PlayAnim", "-", 1},
        {"Vomitter1", "fresh", "CheckBait", "-", 1},
        {"Vomitter1", "fresh", "DestroyObject", "-", 1},
        {"Vomitter1", "crawling", "LookAtTarget", "LookAtTarget", 2},
        {"Vomitter1", "crawling", "CheckEvent", "-", 1},
        {"Vomitter1", "crawling", "KillTarget", "CrawlToWeaponRange LookAtTarget AttackMelee", 8},
        {"Vomitter1", "crawling", "PlayAnim", "-", 1},
        {"Vomitter1", "crawling", "CheckBait", "-", 1},
        {"Vomitter1", "crawling", "DestroyObject", "-", 1},
        {"Vomitter1", "in range and facing", "LookAtTarget", "-", 1},
        {"Vomitter1", "in range and facing", "CheckEvent", "-", 1},
        {"Vomitter1", "in range and facing", "KillTarget", "AttackMelee", 3},
        {"Vomitter1", "in range and facing", "PlayAnim", "-", 1},
        {"Vomitter1", "in range and facing", "CheckBait", "-", 1},
        {"Vomitter1", "in range and facing", "DestroyObject", "-", 1},
        {"Vomitter1", "heard a shot", "LookAtTarget", "LookAtTarget", 2},
        {"Vomitter1", "heard a shot", "CheckEvent", "-", 1},
        {"Vomitter1", "heard a shot", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 9},
        {"Vomitter1", "heard a shot", "PlayAnim", "-", 1},
        {"Vomitter1", "heard a shot", "CheckBait", "-", 1},
        {"Vomitter1", "heard a shot", "DestroyObject", "-", 1},
        {"Vomitter1", "bait and barricade", "LookAtTarget", "-", 1},
        {"Vomitter1", "bait and barricade", "CheckEvent", "-", 1},
        {"Vomitter1", "bait and barricade", "KillTarget", "-", 6},
        {"Vomitter1", "bait and barricade", "PlayAnim", "-", 1},
        {"Vomitter1", "bait and barricade", "CheckBait", "CheckBait", 2},
        {"Vomitter1", "bait and barricade", "DestroyObject", "DestroyObject", 2},
        {"Vomitter1", "scripted animation", "LookAtTarget", "LookAtTarget", 2},
        {"Vomitter1", "scripted animation", "CheckEvent", "-", 1},
        {"Vomitter1", "scripted animation", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 9},
        {"Vomitter1", "scripted animation", "PlayAnim", "PlayAnim", 2},
        {"Vomitter1", "scripted animation", "CheckBait", "-", 1},
        {"Vomitter1", "scripted animation", "DestroyObject", "-", 1},
        {"Vomitter1", "in a contest", "LookAtTarget", "LookAtTarget", 2},
        {"Vomitter1", "in a contest", "CheckEvent", "-", 1},
        {"Vomitter1", "in a contest", "KillTarget", "-", 10},
        {"Vomitter1", "in a contest", "PlayAnim", "-", 1},
        {"Vomitter1", "in a contest", "CheckBait", "-", 1},
        {"Vomitter1", "in a contest", "DestroyObject", "-", 1},
        {"Boss1", "fresh", "LookAtTarget", "LookAtTarget", 2},
        {"Boss1", "fresh", "CheckEvent", "-", 1},
        {"Boss1", "fresh", "KillTarget", "Boss1Goto LookAtTarget AttackMelee", 9},
        {"Boss1", "fresh", "PlayAnim", "-", 1},
        {"Boss1", "crawling", "LookAtTarget", "LookAtTarget", 2},
        {"Boss1", "crawling", "CheckEvent", "-", 1},
        {"Boss1", "crawling", "KillTarget", "CrawlToWeaponRange LookAtTarget AttackMelee", 9},
        {"Boss1", "crawling", "PlayAnim", "-", 1},
        {"Boss1", "in range and facing", "LookAtTarget", "-", 1},
        {"Boss1", "in range and facing", "CheckEvent", "-", 1},
        {"Boss1", "in range and facing", "KillTarget", "AttackMelee", 3},
        {"Boss1", "in range and facing", "PlayAnim", "-", 1},
        {"Boss1", "heard a shot", "LookAtTarget", "LookAtTarget", 2},
        {"Boss1", "heard a shot", "CheckEvent", "-", 1},
        {"Boss1", "heard a shot", "KillTarget", "Boss1Goto LookAtTarget AttackMelee", 9},
        {"Boss1", "heard a shot", "PlayAnim", "-", 1},
        {"Boss1", "bait and barricade", "LookAtTarget", "-", 1},
        {"Boss1", "bait and barricade", "CheckEvent", "-", 1},
        {"Boss1", "bait and barricade", "KillTarget", "-", 5},
        {"Boss1", "bait and barricade", "PlayAnim", "-", 1},
        {"Boss1", "scripted animation", "LookAtTarget", "LookAtTarget", 2},
        {"Boss1", "scripted animation", "CheckEvent", "-", 1},
        {"Boss1", "scripted animation", "KillTarget", "Boss1Goto LookAtTarget AttackMelee", 9},
        {"Boss1", "scripted animation", "PlayAnim", "PlayAnim", 2},
        {"Boss1", "in a contest", "LookAtTarget", "LookAtTarget", 2},
        {"Boss1", "in a contest", "CheckEvent", "-", 1},
        {"Boss1", "in a contest", "KillTarget", "-", 10},
        {"Boss1", "in a contest", "PlayAnim", "-", 1},
        {"Swat", "fresh", "LookAtTarget", "LookAtTarget", 2},
        {"Swat", "fresh", "CheckEvent", "-", 1},
        {"Swat", "fresh", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 8},
        {"Swat", "fresh", "PlayAnim", "-", 1},
        {"Swat", "fresh", "CheckBait", "-", 1},
        {"Swat", "fresh", "DestroyObject", "-", 1},
        {"Swat", "crawling", "LookAtTarget", "LookAtTarget", 2},
        {"Swat", "crawling", "CheckEvent", "-", 1},
        {"Swat", "crawling", "KillTarget", "CrawlToWeaponRange LookAtTarget AttackMelee", 8},
        {"Swat", "crawling", "PlayAnim", "-", 1},
        {"Swat", "crawling", "CheckBait", "-", 1},
        {"Swat", "crawling", "DestroyObject", "-", 1},
        {"Swat", "in range and facing", "LookAtTarget", "-", 1},
        {"Swat", "in range and facing", "CheckEvent", "-", 1},
        {"Swat", "in range and facing", "KillTarget", "AttackMelee", 2},
        {"Swat", "in range and facing", "PlayAnim", "-", 1},
        {"Swat", "in range and facing", "CheckBait", "-", 1},
        {"Swat", "in range and facing", "DestroyObject", "-", 1},
        {"Swat", "heard a shot", "LookAtTarget", "LookAtTarget", 2},
        {"Swat", "heard a shot", "CheckEvent", "-", 1},
        {"Swat", "heard a shot", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 8},
        {"Swat", "heard a shot", "PlayAnim", "-", 1},
        {"Swat", "heard a shot", "CheckBait", "-", 1},
        {"Swat", "heard a shot", "DestroyObject", "-", 1},
        {"Swat", "bait and barricade", "LookAtTarget", "-", 1},
        {"Swat", "bait and barricade", "CheckEvent", "-", 1},
        {"Swat", "bait and barricade", "KillTarget", "-", 5},
        {"Swat", "bait and barricade", "PlayAnim", "-", 1},
        {"Swat", "bait and barricade", "CheckBait", "CheckBait", 2},
        {"Swat", "bait and barricade", "DestroyObject", "DestroyObject", 2},
        {"Swat", "scripted animation", "LookAtTarget", "LookAtTarget", 2},
        {"Swat", "scripted animation", "CheckEvent", "-", 1},
        {"Swat", "scripted animation", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 8},
        {"Swat", "scripted animation", "PlayAnim", "PlayAnim", 2},
        {"Swat", "scripted animation", "CheckBait", "-", 1},
        {"Swat", "scripted animation", "DestroyObject", "-", 1},
        {"Swat", "in a contest", "LookAtTarget", "LookAtTarget", 2},
        {"Swat", "in a contest", "CheckEvent", "-", 1},
        {"Swat", "in a contest", "KillTarget", "-", 9},
        {"Swat", "in a contest", "PlayAnim", "-", 1},
        {"Swat", "in a contest", "CheckBait", "-", 1},
        {"Swat", "in a contest", "DestroyObject", "-", 1},
        {"Boss1_small", "fresh", "LookAtTarget", "LookAtTarget", 2},
        {"Boss1_small", "fresh", "CheckEvent", "-", 1},
        {"Boss1_small", "fresh", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 9},
        {"Boss1_small", "fresh", "PlayAnim", "-", 1},
        {"Boss1_small", "crawling", "LookAtTarget", "LookAtTarget", 2},
        {"Boss1_small", "crawling", "CheckEvent", "-", 1},
        {"Boss1_small", "crawling", "KillTarget", "CrawlToWeaponRange LookAtTarget AttackMelee", 8},
        {"Boss1_small", "crawling", "PlayAnim", "-", 1},
        {"Boss1_small", "in range and facing", "LookAtTarget", "-", 1},
        {"Boss1_small", "in range and facing", "CheckEvent", "-", 1},
        {"Boss1_small", "in range and facing", "KillTarget", "AttackMelee", 3},
        {"Boss1_small", "in range and facing", "PlayAnim", "-", 1},
        {"Boss1_small", "heard a shot", "LookAtTarget", "LookAtTarget", 2},
        {"Boss1_small", "heard a shot", "CheckEvent", "-", 1},
        {"Boss1_small", "heard a shot", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 9},
        {"Boss1_small", "heard a shot", "PlayAnim", "-", 1},
        {"Boss1_small", "bait and barricade", "LookAtTarget", "-", 1},
        {"Boss1_small", "bait and barricade", "CheckEvent", "-", 1},
        {"Boss1_small", "bait and barricade", "KillTarget", "-", 5},
        {"Boss1_small", "bait and barricade", "PlayAnim", "-", 1},
        {"Boss1_small", "scripted animation", "LookAtTarget", "LookAtTarget", 2},
        {"Boss1_small", "scripted animation", "CheckEvent", "-", 1},
        {"Boss1_small", "scripted animation", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 9},
        {"Boss1_small", "scripted animation", "PlayAnim", "PlayAnim", 2},
        {"Boss1_small", "in a contest", "LookAtTarget", "LookAtTarget", 2},
        {"Boss1_small", "in a contest", "CheckEvent", "-", 1},
        {"Boss1_small", "in a contest", "KillTarget", "-", 10},
        {"Boss1_small", "in a contest", "PlayAnim", "-", 1},
        {"Athlete", "fresh", "LookAtTarget", "LookAtTarget", 2},
        {"Athlete", "fresh", "CheckEvent", "-", 1},
        {"Athlete", "fresh", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 8},
        {"Athlete", "fresh", "PlayAnim", "-", 1},
        {"Athlete", "crawling", "LookAtTarget", "LookAtTarget", 2},
        {"Athlete", "crawling", "CheckEvent", "-", 1},
        {"Athlete", "crawling", "KillTarget", "CrawlToWeaponRange LookAtTarget AttackMelee", 8},
        {"Athlete", "crawling", "PlayAnim", "-", 1},
        {"Athlete", "in range and facing", "LookAtTarget", "-", 1},
        {"Athlete", "in range and facing", "CheckEvent", "-", 1},
        {"Athlete", "in range and facing", "KillTarget", "AttackMelee", 2},
        {"Athlete", "in range and facing", "PlayAnim", "-", 1},
        {"Athlete", "heard a shot", "LookAtTarget", "LookAtTarget", 2},
        {"Athlete", "heard a shot", "CheckEvent", "-", 1},
        {"Athlete", "heard a shot", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 8},
        {"Athlete", "heard a shot", "PlayAnim", "-", 1},
        {"Athlete", "bait and barricade", "LookAtTarget", "-", 1},
        {"Athlete", "bait and barricade", "CheckEvent", "-", 1},
        {"Athlete", "bait and barricade", "KillTarget", "-", 4},
        {"Athlete", "bait and barricade", "PlayAnim", "-", 1},
        {"Athlete", "scripted animation", "LookAtTarget", "LookAtTarget", 2},
        {"Athlete", "scripted animation", "CheckEvent", "-", 1},
        {"Athlete", "scripted animation", "KillTarget", "GotoWeaponRange LookAtTarget AttackMelee", 8},
        {"Athlete", "scripted animation", "PlayAnim", "PlayAnim", 2},
        {"Athlete", "in a contest", "LookAtTarget", "LookAtTarget", 2},
        {"Athlete", "in a contest", "CheckEvent", "-", 1},
        {"Athlete", "in a contest", "KillTarget", "-", 9},
        {"Athlete", "in a contest", "PlayAnim", "-", 1},
        {"Soldier", "with a bomb", "KillTarget", "WeaponReload CheckLostEnemy LookAtTarget AttackMelee", 12},
        {"Soldier", "with a bomb", "Move", "CheckLostEnemy Goto UseGadget", 8},
        {"Soldier", "without a bomb", "KillTarget", "WeaponReload CheckLostEnemy LookAtTarget AttackMelee", 12},
        {"Soldier", "without a bomb", "Move", "WeaponReload CheckLostEnemy LookAtTarget AttackMelee", 12},
    };
    // The list lives until the program ends, so the test can hold a reference to it.
    return rows;
}

// Runs every search again and compares it with its recorded row. It fails on a different plan and
// equally on the same plan found with another number of nodes, so a change to costs, tie rules or
// the order of expansion shows up here.
TEST_F(PlanTableTest, EveryTableDomainPlansAsRecorded) {
    // Collected in full before anything is compared, so a difference in the number of rows is
    // noticed first.
    std::vector<PlanRow> rows;
    // Covers the kinds from ZombieSlow1 up to but not including Max, nine in the table. A kind
    // added to the enum in that range is planned for without a change here, and the test then
    // fails until its rows are recorded. The loop counts in int because an enum of this sort has
    // no increment.
    for (int kind = static_cast<int>(E_AgentType::ZombieSlow1); kind < static_cast<int>(E_AgentType::Max); ++kind)
        for (const Situation& situation : Situations())
            PlanZombie([this] { Step(); }, static_cast<E_AgentType>(kind), situation, rows);
    // Added after all zombies because the soldier rows close the recorded table.
    PlanSoldier(rows);

    const std::vector<PlanRow>& expected = Recorded();
    // Has to end the test and not just report: the loop below uses one index for both lists, and
    // with fewer recorded rows than found ones it would read past the end.
    ASSERT_EQ(rows.size(), expected.size());
    // Goes on after a mismatch, so a single run lists all rows that changed.
    for (size_t i = 0; i < rows.size(); ++i) {
        // Names the recorded row in the message of each failure below, as an index into 333 rows
        // would say little.
        SCOPED_TRACE(expected[i].domain + ", " + expected[i].situation + ", " + expected[i].goal);
        // These three checks show that both rows speak of the same search. If they fail, the order
        // of kinds, situations or goals has moved, and the plan and node differences that follow
        // are only a result of that.
        EXPECT_EQ(rows[i].domain, expected[i].domain);
        EXPECT_EQ(rows[i].situation, expected[i].situation);
        EXPECT_EQ(rows[i].goal, expected[i].goal);
        // Compares the steps and their order as one text, so "-" against a plan fails like any
        // other difference.
        EXPECT_EQ(rows[i].plan, expected[i].plan);
        // Pins the work as well as the result. For Vomitter1 in range and facing, the plan is the
        // single step AttackMelee but the count is 3 and not 2, so the search must open one node
        // beyond the plan there.
        EXPECT_EQ(rows[i].nodes, expected[i].nodes);
    }
    // Many searches above end without a plan, and none of them may log an error: finding no plan
    // is a normal outcome, unlike running into the node limit.
    EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
