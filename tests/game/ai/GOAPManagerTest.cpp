#include <gtest/gtest.h>

#include "PlannerDomain.h"
#include "game/ai/GOAPManager.h"
#include "game/ai/GOAPPlan.h"
#include "support/EngineFixture.h"

namespace {

using game::E_GOAPAction;
using game::E_GOAPGoals;
using game::E_PropKey;
using test::AddAction;
using test::AddGoal;

class GOAPManagerTest : public test::EngineTest {
protected:
    GOAPManagerTest() : agent(engine::SceneObject::Create("Zombie").AddComponent<game::AgentHuman>()) {
        agent.BlackBoard.DontUpdate = false;
        melee = &AddAction(agent, E_GOAPAction::AttackMelee, {}, {{E_PropKey::KillTarget, true}}, 1.f);
        look = &AddAction(agent, E_GOAPAction::LookAtTarget, {}, {{E_PropKey::LookingAtTarget, true}}, 1.f);
    }

    // One frame long enough for one thinking step of the agent and for goal rests (0.1 to 0.2 s)
    // to run out: the agent thinks by itself after the frame.
    void Think() { Step(0.25f); }
    bool Idling() { return agent.WorldState().GetWSProperty(E_PropKey::Idling)->GetBool(); }
    game::GOAPManager& manager() { return agent.GOAPManager(); }

    game::AgentHuman& agent;
    test::DomainAction* melee;
    test::DomainAction* look;
};

TEST_F(GOAPManagerTest, TheMostRelevantGoalIsChosenAndTheFirstAddedWinsATie) {
    auto& kill = AddGoal(agent, E_GOAPGoals::KillTarget, {{E_PropKey::KillTarget, true}}, 0.5f);
    auto& face = AddGoal(agent, E_GOAPGoals::LookAtTarget, {{E_PropKey::LookingAtTarget, true}}, 0.8f);
    EXPECT_EQ(manager().AddGoal(E_GOAPGoals::KillTarget), nullptr);  // a kind already held
    agent.InitializeGOAP();
    Think();
    EXPECT_EQ(manager().CurrentGoal(), &face);
    EXPECT_EQ(look->activations, 1);
    EXPECT_FALSE(Idling());

    face.relevancy = face.maxRelevancy = 0.5f;
    manager().Reset(false);
    Think();
    EXPECT_EQ(manager().CurrentGoal(), &kill);
    EXPECT_EQ(kill.UID, game::GOAPGoal::LastUID());
}

TEST_F(GOAPManagerTest, AFinishedPlanEndsTheGoalAndTheNextOneIsPickedInTheSameStep) {
    auto& kill = AddGoal(agent, E_GOAPGoals::KillTarget, {{E_PropKey::KillTarget, true}}, 0.8f);
    auto& face = AddGoal(agent, E_GOAPGoals::LookAtTarget, {{E_PropKey::LookingAtTarget, true}}, 0.5f);
    agent.InitializeGOAP();
    Think();
    ASSERT_EQ(manager().CurrentGoal(), &kill);
    melee->complete = true;
    Think();  // the step completes, the goal ends and rests, the other one follows
    EXPECT_EQ(melee->deactivations, 1);
    EXPECT_FALSE(kill.Active);
    EXPECT_EQ(manager().CurrentGoal(), &face);

    look->complete = true;
    kill.relevancy = kill.maxRelevancy = 0.f;
    Think();
    EXPECT_EQ(manager().CurrentGoal(), nullptr);
    EXPECT_TRUE(Idling());
}

TEST_F(GOAPManagerTest, ReplanningRebuildsThePlanAndAFailedStepDropsTheGoal) {
    auto& kill = AddGoal(agent, E_GOAPGoals::KillTarget, {{E_PropKey::KillTarget, true}}, 0.8f);
    auto& face = AddGoal(agent, E_GOAPGoals::LookAtTarget, {{E_PropKey::LookingAtTarget, true}}, 0.5f);
    agent.InitializeGOAP();
    Think();
    ASSERT_EQ(manager().CurrentGoal(), &kill);
    const int uid = kill.UID;
    kill.replan = true;
    Think();
    EXPECT_EQ(manager().CurrentGoal(), &kill);
    EXPECT_GT(kill.UID, uid);            // activated again with the new plan
    EXPECT_EQ(melee->activations, 2);    // the step started over
    EXPECT_EQ(melee->deactivations, 1);  // the old plan's step ended

    // The running step turns invalid: the goal is dropped and the other one taken.
    melee->valid = false;
    Think();
    EXPECT_FALSE(kill.Active);
    EXPECT_EQ(manager().CurrentGoal(), &face);
}

TEST_F(GOAPManagerTest, ASatisfiedGoalIsDroppedAndAnUninterruptibleStepHoldsOff) {
    auto& face = AddGoal(agent, E_GOAPGoals::LookAtTarget, {{E_PropKey::LookingAtTarget, true}}, 0.5f);
    agent.InitializeGOAP();
    Think();
    ASSERT_EQ(manager().CurrentGoal(), &face);

    auto& kill = AddGoal(agent, E_GOAPGoals::KillTarget, {{E_PropKey::KillTarget, true}}, 0.8f);
    look->Interruptible = false;
    Think();
    EXPECT_EQ(manager().CurrentGoal(), &face);  // however relevant the other goal
    look->Interruptible = true;
    Think();
    EXPECT_EQ(manager().CurrentGoal(), &kill);  // now it takes over

    kill.satisfied = true;
    kill.relevancy = kill.maxRelevancy = 0.f;
    Think();
    EXPECT_FALSE(kill.Active);
    EXPECT_EQ(manager().CurrentGoal(), &face);
}

TEST_F(GOAPManagerTest, AGoalThatAlwaysFailsItsChanceIsNeverCurrent) {
    auto& kill = AddGoal(agent, E_GOAPGoals::KillTarget, {{E_PropKey::KillTarget, true}}, 0.8f);
    kill.FailChance = 100;
    agent.InitializeGOAP();
    for (int i = 0; i < 5; ++i) {
        Think();
        EXPECT_EQ(manager().CurrentGoal(), nullptr);
        EXPECT_GT(kill.NextEvaluationTime, engine::Time::TimeSinceLevelLoad());
    }
}

TEST_F(GOAPManagerTest, ARestInThePastDoesNotKeepTheGoalSearchGoing) {
    // No action gives UseWorldObject, so neither goal gets a plan; their rests end before now.
    auto& first = AddGoal(agent, E_GOAPGoals::UseWorldObject, {{E_PropKey::UseWorldObject, true}}, 0.8f);
    auto& second = AddGoal(agent, E_GOAPGoals::Move, {{E_PropKey::UseWorldObject, true}}, 0.7f);
    first.rest = second.rest = -1.f;
    agent.InitializeGOAP();
    Think();
    EXPECT_EQ(manager().CurrentGoal(), nullptr);
    EXPECT_EQ(first.evaluations, 1);  // each tried once in the step
    EXPECT_EQ(second.evaluations, 1);
}

TEST_F(GOAPManagerTest, AFirstStepThatRefusesToStartStillMakesTheGoalCurrent) {
    melee->canStart = false;
    auto& kill = AddGoal(agent, E_GOAPGoals::KillTarget, {{E_PropKey::KillTarget, true}}, 0.8f);
    agent.InitializeGOAP();
    Think();
    EXPECT_EQ(manager().CurrentGoal(), &kill);
    EXPECT_EQ(melee->activations, 0);
    EXPECT_EQ(manager().GetPlan()->CurrentStepIndex(), 0);
}

// The next step of a plan that refuses to start when the step before it completes is not
// activated: the plan fails and its goal is dropped.
TEST_F(GOAPManagerTest, ALaterStepThatRefusesToStartDropsTheGoal) {
    test::DomainAction& go = AddAction(agent, E_GOAPAction::GotoWeaponRange, {}, {{E_PropKey::InWeaponRange, true}}, 1.f);
    test::DomainAction& use = AddAction(agent, E_GOAPAction::AttackVomit, {{E_PropKey::InWeaponRange, true}},
                                        {{E_PropKey::UseWorldObject, true}}, 1.f);
    auto& goal = AddGoal(agent, E_GOAPGoals::UseWorldObject, {{E_PropKey::UseWorldObject, true}}, 0.8f);
    agent.InitializeGOAP();
    Think();
    ASSERT_EQ(manager().CurrentGoal(), &goal);
    ASSERT_EQ(go.activations, 1);
    EXPECT_EQ(manager().GetPlan()->CurrentStepIndex(), 0);

    use.canStart = false;
    go.complete = true;
    Think();
    EXPECT_EQ(go.deactivations, 1);
    EXPECT_EQ(use.activations, 0);
    EXPECT_FALSE(goal.Active);
    EXPECT_NE(manager().CurrentGoal(), &goal);
}

TEST_F(GOAPManagerTest, ResetAllDropsGoalsAndNoPlanIsMadeUntilInitialized) {
    AddGoal(agent, E_GOAPGoals::KillTarget, {{E_PropKey::KillTarget, true}}, 0.8f);
    agent.InitializeGOAP();
    Think();
    ASSERT_NE(manager().CurrentGoal(), nullptr);
    agent.DestroyEnemyConfig();  // the configuration goes: goals and actions with it
    EXPECT_TRUE(manager().Goals().empty());
    EXPECT_EQ(agent.GetAction(E_GOAPAction::AttackMelee), nullptr);
    Think();
    EXPECT_EQ(manager().CurrentGoal(), nullptr);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(GOAPManagerTest, ABusyActionHoldsThePlannerAndTheContestActionIsRefused) {
    EXPECT_EQ(agent.AddGOAPAction(E_GOAPAction::Contest), nullptr);
    AddGoal(agent, E_GOAPGoals::KillTarget, {{E_PropKey::KillTarget, true}}, 0.8f);
    agent.InitializeGOAP();
    agent.BlackBoard.BusyAction = true;
    Think();
    EXPECT_EQ(manager().CurrentGoal(), nullptr);
    agent.BlackBoard.BusyAction = false;
    Think();
    EXPECT_NE(manager().CurrentGoal(), nullptr);
}

}  // namespace
