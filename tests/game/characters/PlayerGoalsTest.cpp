// The player's goals planned and run on the planner, and the player's planner actions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "game/ai/GOAPAction.h"
#include "game/ai/GOAPGoal.h"
#include "game/ai/GOAPManager.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentActionWeaponChange.h"
#include "game/core/InteractionObjectUse.h"
#include "game/hud/GuiHUD.h"

namespace {

using game::E_GOAPAction;
using game::E_GOAPGoals;
using game::E_PropKey;
using game::E_WeaponID;
using Kind = game::E_AgentActionType;

// Checks the player's planning at three levels: a goal is asked for its relevancy, a whole plan
// runs while frames are stepped, or a single action is activated or updated by hand. Posted
// actions are the main evidence: Watch registers a receiver that collects them and Posted counts
// them by kind, so Watch has to come before the posts a test wants to count. None of these tests
// adds the animation machine, so a test that needs a use to end reports its success itself.
class PlayerGoalsTest : public test::PlayerTest {
protected:
    // Recalculates before reading, so the value reflects what the test has just changed and not
    // the planner's last pass. A missing goal is recorded as a failure and gives -1, which matches
    // none of the expected relevancies.
    float Relevancy(E_GOAPGoals kind) {
        game::GOAPGoal* goal = agent->GetGOAPGoal(kind);
        EXPECT_NE(goal, nullptr);
        if (goal == nullptr) return -1.f;
        goal->CalculateGoalRelevancy();
        return goal->GoalRelevancy;
    }
    // Every action of the kinds posted on the blackboard from now on.
    std::vector<game::AgentAction*>& Watch() {
        // Each call adds one more receiver, so calling Watch twice in a test would count every
        // action twice.
        agent->BlackBoard.AddActionReceiver([this](game::AgentAction* action) { posted.push_back(action); });
        return posted;
    }
    int Posted(Kind kind) const {
        int count = 0;
        for (const game::AgentAction* action : posted) count += action->Type == kind ? 1 : 0;
        return count;
    }
    std::vector<game::AgentAction*> posted;
};

TEST_F(PlayerGoalsTest, ThePlayerHoldsItsSixGoalsAndItsActions) {
    for (E_GOAPGoals kind : {E_GOAPGoals::Move, E_GOAPGoals::UseWorldObject, E_GOAPGoals::WeaponReload,
                             E_GOAPGoals::WeaponChange, E_GOAPGoals::Contest, E_GOAPGoals::UseGadget})
        EXPECT_NE(agent->GetGOAPGoal(kind), nullptr) << game::NameOf(kind);
    for (E_GOAPAction kind : {E_GOAPAction::Goto, E_GOAPAction::Move, E_GOAPAction::Use, E_GOAPAction::WeaponReload,
                              E_GOAPAction::WeaponChange, E_GOAPAction::UseGadget})
        EXPECT_NE(agent->GetAction(kind), nullptr) << game::NameOf(kind);
    // Contest is the exception: the player holds the goal but no action of that kind.
    EXPECT_EQ(agent->GetAction(E_GOAPAction::Contest), nullptr);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(PlayerGoalsTest, ReloadRelevancyNeedsAWeaponWithRoundsInReserve) {
    Spawn();
    // The weapon is marked as not loaded before the readings, so that a 0 comes from the condition
    // being tested and not from a loaded weapon. The mark is repeated after steps that may change
    // it, such as taking a weapon in hand or running frames.
    agent->WorldState().SetWSProperty(E_PropKey::WeaponLoaded, false);
    EXPECT_FLOAT_EQ(Relevancy(E_GOAPGoals::WeaponReload), 0.f);  // no weapon in hand
    game::WeaponBase& colt = Weapon(E_WeaponID::Colt1911, 8, 0);
    weapons->SetDefaultWeaponToHand(E_WeaponID::Colt1911);
    agent->WorldState().SetWSProperty(E_PropKey::WeaponLoaded, false);
    EXPECT_FLOAT_EQ(Relevancy(E_GOAPGoals::WeaponReload), 0.f);  // nothing in reserve
    // The clip is passed back unchanged, so the reserve alone lifts the relevancy from 0 to 0.8.
    colt.SetAmmo(colt.ClipAmmo(), game::WeaponBase::kUnlimited);
    EXPECT_FLOAT_EQ(Relevancy(E_GOAPGoals::WeaponReload), 0.8f);
    colt.SetBusy(1.f);
    EXPECT_FLOAT_EQ(Relevancy(E_GOAPGoals::WeaponReload), 0.f);
    // 70 frames at 60 a second are about 1.17 s, longer than the 1 s busy time, so the next 0 is
    // due to ActionPointOn alone.
    StepFrames(70);
    agent->WorldState().SetWSProperty(E_PropKey::WeaponLoaded, false);
    agent->BlackBoard.ActionPointOn = true;
    EXPECT_FLOAT_EQ(Relevancy(E_GOAPGoals::WeaponReload), 0.f);
    agent->BlackBoard.ActionPointOn = false;

    // AtTargetPos is false for both readings; only the motion type differs, giving 0 while walking
    // and 0.5 when standing.
    agent->BlackBoard.MotionType = game::E_MotionType::Walk;
    agent->WorldState().SetWSProperty(E_PropKey::AtTargetPos, false);
    EXPECT_FLOAT_EQ(Relevancy(E_GOAPGoals::Move), 0.f);
    agent->BlackBoard.MotionType = game::E_MotionType::None;
    EXPECT_FLOAT_EQ(Relevancy(E_GOAPGoals::Move), 0.5f);
}

TEST_F(PlayerGoalsTest, AnEmptiedClipIsReloadedThroughThePlanner) {
    game::WeaponBase& colt = Weapon(E_WeaponID::Colt1911, 8, 16);
    Spawn(E_WeaponID::Colt1911);
    Watch();
    // One round is left, so a single shot empties the clip. The trigger is not released
    // afterwards, but this pistol fires once per press, so the refilled clip stays at 8.
    colt.SetClipAmmo(1);
    player->ActionBeginFire();
    StepFrames(3);
    EXPECT_EQ(colt.ClipAmmo(), 0);
    EXPECT_TRUE(Prop(E_PropKey::WeaponLoaded, false));
    StepFrames(30);
    EXPECT_EQ(Posted(Kind::Reload), 1);
    EXPECT_EQ(colt.ClipAmmo(), 8);
    // The reload moves 8 rounds into the clip: 16 - 8 leaves 8 in reserve.
    EXPECT_EQ(colt.WeaponAmmo(), 8);
    EXPECT_TRUE(Prop(E_PropKey::WeaponLoaded, true));
}

TEST_F(PlayerGoalsTest, AWeaponChangeIsPlannedFromTheDesiredWeapon) {
    Weapon(E_WeaponID::Colt1911, 8, 16);
    Weapon(E_WeaponID::M4, 30, 60, true);
    Spawn(E_WeaponID::Colt1911);
    Watch();
    // The delegate is called once and the change action is expected from the planner in the frames
    // that follow.
    player->Controls.ChangeWeaponDelegate(E_WeaponID::M4);
    StepFrames(3);
    ASSERT_EQ(Posted(Kind::WeaponChange), 1);
    for (game::AgentAction* action : posted) {
        if (action->Type == Kind::WeaponChange) {
            EXPECT_EQ(static_cast<game::AgentActionWeaponChange*>(action)->NewWeapon, E_WeaponID::M4);
        }
    }
}

TEST_F(PlayerGoalsTest, MovingReloadsOnceEvenWithAnUnlimitedReserve) {
    game::WeaponBase& colt = Weapon(E_WeaponID::Colt1911, 8, game::WeaponBase::kUnlimited);
    Spawn(E_WeaponID::Colt1911);
    Watch();
    colt.SetClipAmmo(0);
    scheme->direction = engine::Vector3::Forward();
    scheme->force = 1.f;
    StepFrames(2);
    // Sets the baseline: the walk has been posted and no reload yet, so the reload counted below
    // comes from the direct Update call.
    ASSERT_EQ(Posted(Kind::Move), 1);
    ASSERT_EQ(Posted(Kind::Reload), 0);
    // An unlimited reserve reloads on the move; while that reload runs (no animation machine here
    // finishes it) a second empty clip sends no second reload.
    game::GOAPAction* move = agent->GetAction(E_GOAPAction::Move);
    ASSERT_NE(move, nullptr);
    agent->WorldState().SetWSProperty(E_PropKey::WeaponLoaded, false);
    // Update is called directly instead of stepping a frame, which keeps the planner from running
    // its own reload goal in between.
    move->Update();
    EXPECT_EQ(Posted(Kind::Reload), 1);
    // The clip is already full although the reload action has not finished.
    EXPECT_EQ(colt.ClipAmmo(), 8);
    colt.SetClipAmmo(0);
    agent->WorldState().SetWSProperty(E_PropKey::WeaponLoaded, false);
    move->Update();
    EXPECT_EQ(Posted(Kind::Reload), 1);
}

// A receiver that finishes every action of a kind inside the send.
void FinishInsideTheSend(game::AgentHuman& agent, Kind kind) {
    // The kind is captured by value because the receiver outlives this function's parameters.
    agent.BlackBoard.AddActionReceiver([kind](game::AgentAction* action) {
        if (action->Type == kind) action->SetSuccess();
    });
}

// The action is already over when the send returns. A busy flag raised after that point would have
// nothing left to clear it, and the planner is skipped while the flag is set.
TEST_F(PlayerGoalsTest, AUseThatEndsInsideItsSendLeavesThePlannerFree) {
    Spawn();
    // Both receivers must be in place before the actions are activated, or the sends would return
    // with the use still open.
    FinishInsideTheSend(*agent, Kind::UseItem);
    FinishInsideTheSend(*agent, Kind::Use);
    game::GOAPAction* gadget = agent->GetAction(E_GOAPAction::UseGadget);
    game::GOAPAction* use = agent->GetAction(E_GOAPAction::Use);
    ASSERT_NE(gadget, nullptr);
    ASSERT_NE(use, nullptr);
    gadget->Activate();
    EXPECT_FALSE(agent->BlackBoard.BusyAction);
    EXPECT_TRUE(gadget->IsActionComplete());
    use->Activate();
    EXPECT_FALSE(agent->BlackBoard.BusyAction);
    EXPECT_FALSE(agent->BlackBoard.Stop);
}

TEST_F(PlayerGoalsTest, AUseInProgressHoldsThePlayerUntilItEnds) {
    Spawn();
    auto& lever = engine::SceneObject::Create("Lever").AddComponent<game::InteractionObjectUse>();
    // The trigger is held down first, so that the later check shows the use has let go of it.
    agent->BlackBoard.Desires.WeaponTriggerOn = true;
    player->ActionUseObject(&lever);
    EXPECT_TRUE(Prop(E_PropKey::UseWorldObject, true));
    StepFrames(2);
    EXPECT_TRUE(agent->BlackBoard.BusyAction);
    EXPECT_TRUE(agent->BlackBoard.Stop);
    EXPECT_FALSE(agent->BlackBoard.Desires.WeaponTriggerOn);
    EXPECT_EQ(agent->BlackBoard.InteractionObject.Get(), &lever);
    // Stands in for the animation that would end the use; active actions of other kinds are left
    // alone.
    for (game::AgentAction* action : agent->BlackBoard.ActiveActions())
        if (action->Type == Kind::Use) action->SetSuccess();
    // The planner is skipped while busy; the goal's plan ends when it next runs.
    agent->BlackBoard.BusyAction = false;
    // These frames let the planner run again, which releases Stop and takes back the wish to use
    // the object.
    StepFrames(2);
    EXPECT_FALSE(agent->BlackBoard.Stop);
    EXPECT_TRUE(Prop(E_PropKey::UseWorldObject, false));
}

}  // namespace
