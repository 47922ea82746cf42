// The zombies' goals: how relevant each is in the situations that decide a zombie's behaviour, the
// rests they take and share, and the factory's answer for a kind without a class.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/ai/FactsFactory.h"
#include "game/ai/GOAPGoal.h"
#include "game/ai/GOAPGoalCheckEvent.h"
#include "game/ai/GOAPGoalFactory.h"
#include "game/ai/GOAPPlan.h"
#include "game/ai/WorldState.h"
#include "game/characters/AgentHuman.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;
using game::E_EventTypes;
using game::E_GOAPGoals;
using game::E_PropKey;

// A point `distance` metres away at `degrees` from forward (+z).
Vector3 At(float distance, float degrees) {
    const float radians = degrees * engine::Mathf::Deg2Rad;
    return Vector3(std::sin(radians), 0.f, std::cos(radians)) * distance;
}

class ZombieGoalsTest : public test::EngineTest {
protected:
    ZombieGoalsTest()
        : zombie(Agent("Zombie", game::E_AgentType::ZombieSlow1)), player(Agent("Player", game::E_AgentType::Player)) {
        player.GetTransform().SetPosition({0.f, 0.f, 5.f});
    }

    static game::AgentHuman& Agent(const char* name, game::E_AgentType type) {
        auto& agent = engine::SceneObject::Create(name).AddComponent<game::AgentHuman>();
        agent.SetAgentType(type);
        return agent;
    }
    std::unique_ptr<game::GOAPGoal> Goal(E_GOAPGoals type, game::AgentHuman* owner = nullptr) {
        auto goal = game::GOAPGoalFactory::Create(type, owner != nullptr ? owner : &zombie);
        EXPECT_NE(goal, nullptr) << game::NameOf(type);
        return goal;
    }
    float Relevancy(game::GOAPGoal& goal) {
        goal.CalculateGoalRelevancy();
        return goal.GoalRelevancy;
    }
    void Remember(E_EventTypes type, const Vector3& at, float belief = 1.f) {
        auto fact = game::FactsFactory::Create(type);
        fact->SetPosition(at);
        fact->SetAgent(&player);
        fact->Belief = belief;
        fact->Delay = 0.f;
        fact->LiveTime = 100.f;
        zombie.Memory().AddFact(std::move(fact));
    }

    game::AgentHuman& zombie;
    game::AgentHuman& player;
};

TEST_F(ZombieGoalsTest, KillTargetFollowsRageOnceTheTargetIsSeenAndTheZombieCanStrike) {
    auto goal = Goal(E_GOAPGoals::KillTarget);
    game::BlackBoard& bb = zombie.BlackBoard;
    bb.CombatSetup.RageMax = 200.f;
    const float max = bb.GoapSetup.KillTargetRelevancy;
    struct Case {
        const char* name;
        float rage;
        bool seen, busy;
        float relevancy;
    };
    const Case cases[] = {
        {"rage 14", 14.f, true, false, 0.f},          {"rage 15", 15.f, true, false, 0.15f * max},
        {"rage 100", 100.f, true, false, max},        {"rage above 100", 150.f, true, false, max},
        {"nothing seen", 100.f, false, false, 0.f},   {"busy", 100.f, true, true, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bb.Rage = c.rage;
        bb.VisibleTarget = c.seen ? &player : nullptr;
        bb.BusyAction = c.busy;
        EXPECT_NEAR(Relevancy(*goal), c.relevancy, 1e-5f);
    }
    bb.BusyAction = false;
    bb.Rage = 100.f;
    bb.VisibleTarget = &player;
    bb.ActionPointOn = true;
    EXPECT_EQ(Relevancy(*goal), 0.f) << "crossing an action point";
    // A target that went away reads as none: no relevancy, no fault.
    bb.ActionPointOn = false;
    engine::Destroy(player.Owner());
    Step();
    EXPECT_EQ(Relevancy(*goal), 0.f);
}

TEST_F(ZombieGoalsTest, OneZombieAttackingHoldsEveryZombieBackUntilANewSpawnBuildsItsGoals) {
    game::AgentHuman& other = Agent("Other", game::E_AgentType::ZombieSlow1);
    auto mine = Goal(E_GOAPGoals::KillTarget);
    auto theirs = Goal(E_GOAPGoals::KillTarget, &other);
    Step();
    const float now = engine::Time::TimeSinceLevelLoad();
    mine->Activate(nullptr);
    EXPECT_TRUE(theirs->IsDisabledForEveryone());
    EXPECT_GE(theirs->GetDisabledForEverybodyTimer(), now + 0.5f - 1e-4f);
    EXPECT_LE(theirs->GetDisabledForEverybodyTimer(), now + 1.5f + 1e-4f);
    EXPECT_FLOAT_EQ(mine->GoalRelevancy, zombie.BlackBoard.GoapSetup.KillTargetRelevancy);
    // Ending the attack calms the zombie; its own next look comes within 0.1 to 0.2 s.
    zombie.BlackBoard.CombatSetup.RageMax = 100.f;
    zombie.BlackBoard.Rage = 80.f;
    mine->Deactivate();
    EXPECT_EQ(zombie.BlackBoard.Rage, 0.f);
    EXPECT_GE(mine->NextEvaluationTime, now + 0.1f - 1e-4f);
    EXPECT_LE(mine->NextEvaluationTime, now + 0.2f + 1e-4f);
    // A spawn (a new goal of the kind) lifts the block for all.
    auto spawned = Goal(E_GOAPGoals::KillTarget, &Agent("Spawned", game::E_AgentType::ZombieFast1));
    EXPECT_FALSE(theirs->IsDisabledForEveryone());
    // The look goal keeps its own rest: activating one blocks no other zombie's.
    auto look = Goal(E_GOAPGoals::LookAtTarget);
    auto otherLook = Goal(E_GOAPGoals::LookAtTarget, &other);
    look->Activate(nullptr);
    EXPECT_FALSE(otherLook->IsDisabledForEveryone());
}

TEST_F(ZombieGoalsTest, LookAtTargetGrowsWithTheAngleAndDropsWhenTheLineIsBlocked) {
    auto goal = Goal(E_GOAPGoals::LookAtTarget);
    game::WorldState& ws = zombie.WorldState();
    ws.SetWSProperty(E_PropKey::LookingAtTarget, false);
    ws.SetWSProperty(E_PropKey::AtTargetPos, true);
    ws.SetWSProperty(E_PropKey::DestroyObject, false);
    zombie.BlackBoard.DangerousEnemy = &player;
    zombie.BlackBoard.DistanceToTarget = 5.f;
    const float max = zombie.BlackBoard.GoapSetup.LookAtTargetRelevancy;
    struct Case {
        float degrees, relevancy;
    };
    for (const Case& c : {Case{1.9f, 0.f}, Case{5.f, 0.5f}, Case{7.f, max}, Case{90.f, max}}) {
        SCOPED_TRACE(c.degrees);
        player.GetTransform().SetPosition(At(5.f, c.degrees));
        EXPECT_NEAR(Relevancy(*goal), c.relevancy, 1e-3f);
    }
    // Already facing by the world state, or busy with a barricade: nothing to turn for.
    ws.SetWSProperty(E_PropKey::DestroyObject, true);
    EXPECT_EQ(Relevancy(*goal), 0.f);
    ws.SetWSProperty(E_PropKey::DestroyObject, false);
    // A wall one metre ahead, well inside 70 % of the way.
    auto& wall = engine::SceneObject::Create("Wall");
    wall.GetTransform().SetPosition(At(1.f, 90.f) + Vector3(0.f, 1.7f, 0.f));
    wall.AddComponent<engine::BoxCollider>().SetSize({0.2f, 4.f, 4.f});
    engine::Physics::SyncTransforms();
    EXPECT_EQ(Relevancy(*goal), 0.f);
    // A goal without an enemy is simply not relevant.
    zombie.BlackBoard.DangerousEnemy = nullptr;
    EXPECT_EQ(Relevancy(*goal), 0.f);
    ws.SetWSProperty(E_PropKey::LookingAtTarget, true);
    EXPECT_TRUE(goal->IsSatisfied());
}

TEST_F(ZombieGoalsTest, CheckEventTakesTheFirstFactInItsOrderAndIgnoresShotsFromAhead) {
    auto goal = Goal(E_GOAPGoals::CheckEvent);
    auto& check = static_cast<game::GOAPGoalCheckEvent&>(*goal);
    const float max = zombie.BlackBoard.GoapSetup.CheckEventRelevancy;
    // A hit from behind beats a lost enemy with a higher belief.
    Remember(E_EventTypes::EnemyLost, At(5.f, 180.f), 1.f);
    Remember(E_EventTypes::EnemyInjuredMe, At(5.f, 180.f), 0.5f);
    EXPECT_NEAR(Relevancy(*goal), max * 0.5f, 1e-5f);
    EXPECT_EQ(check.CheckingEvent, E_EventTypes::EnemyInjuredMe);
    // A hit from straight ahead gives nothing and does not fall through to the lost enemy.
    Remember(E_EventTypes::EnemyInjuredMe, At(5.f, 10.f), 1.f);
    EXPECT_EQ(Relevancy(*goal), 0.f);
    EXPECT_EQ(check.CheckingEvent, E_EventTypes::None);
    zombie.Memory().RemoveFact(E_EventTypes::EnemyInjuredMe);
    EXPECT_NEAR(Relevancy(*goal), max * 0.9f, 1e-5f);
    // Steps count at 0.7; nothing while the enemy is in sight.
    zombie.Memory().Reset();
    Remember(E_EventTypes::EnemyStep, At(5.f, 0.f), 1.f);
    EXPECT_NEAR(Relevancy(*goal), max * 0.7f, 1e-5f);
    zombie.WorldState().SetWSProperty(E_PropKey::SeeEnemy, true);
    EXPECT_EQ(Relevancy(*goal), 0.f);
    // The plan starts from the event being checked.
    zombie.WorldState().SetWSProperty(E_PropKey::SeeEnemy, false);
    Relevancy(*goal);
    game::WorldState start;
    goal->ChangeCurrentWSForPlanning(start);
    EXPECT_EQ(start.GetWSProperty(E_PropKey::Event)->GetEvent(), E_EventTypes::EnemyStep);
}

TEST_F(ZombieGoalsTest, FlagGoalsFollowTheirFlagsAndAnUnwrittenFlagCountsAsNeither) {
    struct Case {
        E_GOAPGoals goal;
        E_PropKey key;
        float max;
    };
    const game::BlackBoard::GoapSettings& s = zombie.BlackBoard.GoapSetup;
    for (const Case& c : {Case{E_GOAPGoals::PlayAnim, E_PropKey::PlayAnim, s.PlayAnimRelevancy},
                          Case{E_GOAPGoals::CheckBait, E_PropKey::CheckBait, s.CheckBaitRelevancy},
                          Case{E_GOAPGoals::DestroyObject, E_PropKey::DestroyObject, s.DestroyObjectRelevancy}}) {
        SCOPED_TRACE(game::NameOf(c.goal));
        auto goal = Goal(c.goal);
        zombie.WorldState().ResetWSProperty(c.key);
        EXPECT_EQ(Relevancy(*goal), 0.f);
        game::WorldState empty;
        EXPECT_FALSE(goal->IsWSSatisfiedForPlanning(empty));
        zombie.WorldState().SetWSProperty(c.key, true);
        EXPECT_FLOAT_EQ(Relevancy(*goal), c.max);
        game::WorldState wanted;
        goal->SetWSSatisfactionForPlanning(wanted);
        EXPECT_TRUE(goal->IsWSSatisfiedForPlanning(wanted));
        // The rest after it ends is a tenth of a second.
        Step();
        goal->Deactivate();
        EXPECT_NEAR(goal->NextEvaluationTime, engine::Time::TimeSinceLevelLoad() + 0.1f, 1e-4f);
    }
    // The barricade gives way as soon as the enemy is within weapon range.
    auto destroy = Goal(E_GOAPGoals::DestroyObject);
    zombie.WorldState().SetWSProperty(E_PropKey::InWeaponRange, true);
    EXPECT_EQ(Relevancy(*destroy), 0.f);
    // Going for a bait or a barricade makes the zombie face it.
    zombie.BlackBoard.Desires.LookAtTarget = false;
    Goal(E_GOAPGoals::CheckBait)->Activate(nullptr);
    EXPECT_TRUE(zombie.BlackBoard.Desires.LookAtTarget);
}

TEST_F(ZombieGoalsTest, AKindWithoutAClassIsLoggedAndGivesNoGoal) {
    for (E_GOAPGoals kind : {E_GOAPGoals::SuppressiveFire, E_GOAPGoals::Alert, E_GOAPGoals::E_INVALID}) {
        EXPECT_EQ(game::GOAPGoalFactory::Create(kind, &zombie), nullptr);
        EXPECT_NE(log.Text().find("GOAPGoalFactory Unknow goal " + std::string(game::NameOf(kind)) + " for Zombie"),
                  std::string::npos)
            << log.Text();
    }
    log.Clear();
}

}  // namespace
