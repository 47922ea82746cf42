// The zombies' planner actions on bare agents: what agent actions they send and when they send
// them again, their completion and validity, their shared pacing, and their answers when a part
// they read is missing.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/ai/ComponentEnemy.h"
#include "game/ai/FactsFactory.h"
#include "game/ai/GOAPAction.h"
#include "game/ai/GOAPActionAttackMelee.h"
#include "game/ai/GOAPActionAttackVomit.h"
#include "game/ai/GOAPActionCheckEvent.h"
#include "game/ai/GOAPActionCrawlToWeaponRange.h"
#include "game/ai/GOAPActionFactory.h"
#include "game/ai/GOAPActionGoToWeaponRange.h"
#include "game/ai/GOAPActionLookAtTarget.h"
#include "game/characters/AgentActionAttackMelee.h"
#include "game/characters/AgentActionCrawlTo.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentActionGoTo.h"
#include "game/characters/AgentHuman.h"
#include "game/core/Game.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;
using game::E_AgentActionType;
using game::E_EventTypes;
using game::E_GOAPAction;
using game::E_PropKey;

// A point on the ground around the origin, with 0 degrees along +Z and positive angles toward +X:
// At(10, 90) is (10, 0, 0) and At(10, -90) is (-10, 0, 0), on the left of someone facing +Z.
Vector3 At(float distance, float degrees) {
    const float radians = degrees * engine::Mathf::Deg2Rad;
    return Vector3(std::sin(radians), 0.f, std::cos(radians)) * distance;
}

// Sets up one zombie at the origin with the player 10 m along +Z as its enemy. A receiver on the
// zombie's blackboard records each agent action it sends, and the tests judge the planner actions
// by that record. They drive Activate, Update and Deactivate by hand, without a planner.
class ZombieActionsTest : public test::EngineTest {
protected:
    ZombieActionsTest()
        : zombie(Agent("Zombie", game::E_AgentType::ZombieSlow1)), player(Agent("Player", game::E_AgentType::Player)) {
        game::AgentActionFactory::Clear();
        // The pause after a vomit is static and outlives a test, so it is cleared here; otherwise
        // an earlier test's vomit could hold this one's back.
        game::GOAPActionAttackVomit::ResetLevel();
        // Added before the first step, so that it starts in the same frame as the agents.
        limbs = &zombie.Owner().AddComponent<game::ComponentEnemy>();
        player.GetTransform().SetPosition({0.f, 0.f, 10.f});
        zombie.BlackBoard.DangerousEnemy = &player;
        zombie.BlackBoard.VisibleTarget = &player;
        m_Receiver = zombie.BlackBoard.AddActionReceiver([this](game::AgentAction* a) { sent.push_back(a); });
        Step();  // the agents start; the level clock runs
    }
    // The receiver's lambda writes to this fixture's list, so it is taken off while that list
    // still exists.
    ~ZombieActionsTest() override { zombie.BlackBoard.RemoveActionReceiver(m_Receiver); }

    // Level time moves on in frames of 0.1 s (a frame counts at most a third of a second).
    void Advance(float seconds) { StepFrames(static_cast<int>(std::lround(seconds / 0.1f)), 0.1f); }

    static game::AgentHuman& Agent(const char* name, game::E_AgentType type) {
        auto& agent = engine::SceneObject::Create(name).AddComponent<game::AgentHuman>();
        agent.SetAgentType(type);
        return agent;
    }
    template <class T>
    std::unique_ptr<T> Make(E_GOAPAction type) {
        // The factory returns the base type, and the cast below is unchecked: T must be the class
        // the factory builds for this kind. Ownership passes to the caller.
        std::unique_ptr<game::GOAPAction> action = game::GOAPActionFactory::Create(type, &zombie);
        EXPECT_NE(action, nullptr) << game::NameOf(type);
        return std::unique_ptr<T>(static_cast<T*>(action.release()));
    }
    // The agent actions of a kind sent so far.
    template <class T>
    std::vector<T*> Sent(E_AgentActionType type) const {
        // Kept in the order of sending, so index 0 is the first action of the kind. The cast is
        // unchecked here too, so T has to fit the type asked for.
        std::vector<T*> found;
        for (game::AgentAction* a : sent)
            if (a->Type == type) found.push_back(static_cast<T*>(a));
        return found;
    }
    void Remember(E_EventTypes type, const Vector3& at) {
        auto fact = game::FactsFactory::Create(type);
        fact->SetPosition(at);
        fact->SetAgent(&player);
        // No delay and a long life keep the fact's timing out of the tests, none of which stores a
        // fact for more than moments.
        fact->Delay = 0.f;
        fact->LiveTime = 100.f;
        zombie.Memory().AddFact(std::move(fact));
    }

    game::AgentHuman& zombie;
    game::AgentHuman& player;
    game::ComponentEnemy* limbs = nullptr;
    // Plain pointers that the fixture does not own; it only reads them, or marks one as done.
    std::vector<game::AgentAction*> sent;

private:
    engine::EventToken m_Receiver{};
};

TEST_F(ZombieActionsTest, TheChaseIsReAimedOnlyWhenTheTargetMovedHalfAMetreOrEveryThirtySeconds) {
    zombie.BlackBoard.MovementSkill = game::F_MovementSkill::Walk;
    auto chase = Make<game::GOAPActionGoToWeaponRange>(E_GOAPAction::GotoWeaponRange);
    chase->Activate();
    auto gotos = [&] { return Sent<game::AgentActionGoTo>(E_AgentActionType::Goto); };
    // The count of gotos is the measure for the whole test: it grows by one for each re-aim and
    // stays put when an update sends nothing.
    ASSERT_EQ(gotos().size(), 1u);
    EXPECT_EQ(gotos()[0]->FinalPosition, player.Position());
    EXPECT_EQ(gotos()[0]->Motion, game::E_MotionType::Walk);
    EXPECT_EQ(gotos()[0]->LookTarget.Get(), nullptr) << "not seeing its enemy, it faces its path";
    player.GetTransform().SetPosition({0.4f, 0.f, 10.f});
    chase->Update();
    EXPECT_EQ(gotos().size(), 1u) << "0.4 m is not enough";
    // The distance is taken from where the last goto was sent, x = 0, and not from the previous
    // update. Measured from 0.4 this step would be only 0.2 m and would send nothing.
    player.GetTransform().SetPosition({0.6f, 0.f, 10.f});
    chase->Update();
    ASSERT_EQ(gotos().size(), 2u) << "0.6 m is";
    // The clock runs from the second goto, and the player stands still from here on, so only time
    // can cause the next one: 29 s is too soon, 30.1 s is enough.
    Advance(29.f);
    chase->Update();
    EXPECT_EQ(gotos().size(), 2u);
    Advance(1.1f);
    chase->Update();
    EXPECT_EQ(gotos().size(), 3u) << "30 s after the last one";

    // Turning berserk: at once, running, with a new move clip and 2 m short.
    zombie.WorldState().SetWSProperty(E_PropKey::Berserk, true);
    // Neither distance nor time is due here, so the fourth goto comes from the berserk property
    // alone.
    chase->Update();
    ASSERT_EQ(gotos().size(), 4u);
    EXPECT_EQ(gotos()[3]->Motion, game::E_MotionType::Run);
    EXPECT_TRUE(gotos()[3]->ReselectMoveAnim);
    EXPECT_FLOAT_EQ(gotos()[3]->MinDistance, 2.f);
    zombie.WorldState().SetWSProperty(E_PropKey::Berserk, false);
    // Losing the property is a change as well, and sends a fifth goto without waiting.
    chase->Update();
    ASSERT_EQ(gotos().size(), 5u);
    EXPECT_EQ(gotos()[4]->Motion, game::E_MotionType::Walk) << "back to the skill's gait";

    // Done once within weapon range of where it was sent; never while on an action point.
    EXPECT_FALSE(chase->IsActionComplete());
    // The last goto was sent to the player at (0.6, 0, 10), so this puts the zombie 1.5 m short of
    // it, at z = 8.5.
    zombie.GetTransform().SetPosition(player.Position() - Vector3(0.f, 0.f, 1.5f));
    EXPECT_TRUE(chase->IsActionComplete());
    // Nothing but this flag changes, so the same spot that counted as arrival a line ago no longer
    // does.
    zombie.BlackBoard.ActionPointOn = true;
    EXPECT_FALSE(chase->IsActionComplete());
    zombie.BlackBoard.ActionPointOn = false;
    // A crawler leaves the walk to the crawl.
    zombie.WorldState().SetWSProperty(E_PropKey::BodyPose, game::E_BodyPose::Crawl);
    EXPECT_FALSE(chase->ValidateAction());
}

TEST_F(ZombieActionsTest, ABerserkSkillWalksUntilTheChargeAndSeeingTheEnemyMakesItFaceIt) {
    // Only the skill is set, not the Berserk property of the world state; it is the property that
    // makes the zombie run in the test above.
    zombie.BlackBoard.MovementSkill = game::F_MovementSkill::Berserk;
    // Set before Activate, because the goto takes its look target when it is sent.
    zombie.WorldState().SetWSProperty(E_PropKey::SeeEnemy, true);
    auto chase = Make<game::GOAPActionGoToWeaponRange>(E_GOAPAction::GotoWeaponRange);
    chase->Activate();
    auto go = Sent<game::AgentActionGoTo>(E_AgentActionType::Goto);
    ASSERT_EQ(go.size(), 1u);
    EXPECT_EQ(go[0]->Motion, game::E_MotionType::Walk);
    EXPECT_EQ(go[0]->LookTarget.Get(), &player.GetTransform());
    // With a target to face, the turning is no longer left to the path.
    EXPECT_FALSE(go[0]->UseNavMeshAgentRotation);
}

TEST_F(ZombieActionsTest, TheApproachGivesWayToAVomitAtMostOncePerSevenToFourteenSeconds) {
    zombie.AddGOAPAction(E_GOAPAction::AttackVomit);
    zombie.WorldState().SetWSProperty(E_PropKey::InVomitRange, true);
    auto chase = Make<game::GOAPActionGoToWeaponRange>(E_GOAPAction::GotoWeaponRange);
    chase->Activate();
    // This check has a side effect: by refusing, it gives the vomit its turn and sets the next
    // time. That is why the same call passes a few lines later, with no time gone by.
    EXPECT_FALSE(chase->ValidateAction());
    const float next = zombie.BlackBoard.NextVomitTime - engine::Time::TimeSinceLevelLoad();
    EXPECT_GE(next, 7.f);
    EXPECT_LE(next, 14.f);
    EXPECT_TRUE(chase->ValidateAction());
    // Just under the shortest pause of 7 s, so the approach must still hold whatever pause was
    // drawn.
    Advance(6.9f);
    EXPECT_TRUE(chase->ValidateAction());
}

TEST_F(ZombieActionsTest, ACrawlerLeansToTheSideOfItsRemainingArm) {
    struct Case {
        std::vector<game::E_BodyPart> lost;
        game::E_MotionSide side;
    };
    // With both arms gone there is no side left to favour, and the result is the same as for a
    // lost right arm.
    const Case cases[] = {{{}, game::E_MotionSide::Center},
                          {{game::E_BodyPart::RightArm}, game::E_MotionSide::Left},
                          {{game::E_BodyPart::LeftArm}, game::E_MotionSide::Right},
                          {{game::E_BodyPart::LeftArm, game::E_BodyPart::RightArm}, game::E_MotionSide::Left}};
    for (const Case& c : cases) {
        // The cases share one zombie, so its limbs are made whole again before each of them.
        limbs->LimbMgr.Init(&zombie);
        for (game::E_BodyPart part : c.lost) limbs->LimbMgr.DecapitateLimbs(&zombie, part, false);
        // Drops the crawl of the previous case, so that the count of one below belongs to this
        // case.
        sent.clear();
        auto crawl = Make<game::GOAPActionCrawlToWeaponRange>(E_GOAPAction::CrawlToWeaponRange);
        crawl->Activate();
        auto crawls = Sent<game::AgentActionCrawlTo>(E_AgentActionType::CrawlTo);
        ASSERT_EQ(crawls.size(), 1u);
        EXPECT_EQ(crawls[0]->MotionSide, c.side);
        EXPECT_EQ(crawls[0]->Motion, game::E_MotionType::Crawl);
    }
}

TEST_F(ZombieActionsTest, TheStrikingHandFollowsTheLostArms) {
    auto melee = Make<game::GOAPActionAttackMelee>(E_GOAPAction::AttackMelee);
    limbs->LimbMgr.DecapitateLimbs(&zombie, game::E_BodyPart::LeftArm, false);
    EXPECT_EQ(melee->ChooseWeaponAction(), game::E_WeaponAction::MeleeRight);
    limbs->LimbMgr.DecapitateLimbs(&zombie, game::E_BodyPart::RightArm, false);
    EXPECT_EQ(melee->ChooseWeaponAction(), game::E_WeaponAction::MeleeLeft) << "both lost";
    // Gives both arms back, which makes the choice of hand random again.
    limbs->LimbMgr.Init(&zombie);
    int left = 0;
    // Even odds over 200 draws give about 100 lefts with a standard deviation near 7. The bounds
    // of 60 and 140 lie more than five deviations away, so chance will hardly ever fail the test.
    for (int i = 0; i < 200; ++i) left += melee->ChooseWeaponAction() == game::E_WeaponAction::MeleeLeft;
    EXPECT_GT(left, 60);
    EXPECT_LT(left, 140);
    melee->Activate();
    auto blows = Sent<game::AgentActionAttackMelee>(E_AgentActionType::AttackMelee);
    ASSERT_EQ(blows.size(), 1u);
    EXPECT_FALSE(melee->IsActionComplete());
    // The blow finishes only through the agent action it sent; the test reports the success in
    // place of whoever would carry it out.
    blows[0]->SetSuccess();
    EXPECT_TRUE(melee->IsActionComplete());
    melee->Deactivate();
    // Leaving the attack sends an idle.
    EXPECT_EQ(Sent<game::AgentAction>(E_AgentActionType::Idle).size(), 1u);
}

TEST_F(ZombieActionsTest, WithoutAnEnemyComponentTheBlowAndTheCrawlFailLoggedOnce) {
    engine::Destroy(*limbs);
    // Destroy takes effect with the frame, so the actions are made only after this step, when the
    // component is really gone.
    Step();
    auto melee = Make<game::GOAPActionAttackMelee>(E_GOAPAction::AttackMelee);
    auto crawl = Make<game::GOAPActionCrawlToWeaponRange>(E_GOAPAction::CrawlToWeaponRange);
    for (int i = 0; i < 3; ++i) {
        melee->Activate();
        EXPECT_FALSE(melee->ValidateAction());
        EXPECT_FALSE(melee->IsActionComplete());
        crawl->Activate();
        EXPECT_FALSE(crawl->ValidateAction());
    }
    EXPECT_TRUE(sent.empty());
    // Two planner actions over three rounds make six failed activations but two errors: each
    // action logs its own once and then stays quiet.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ComponentEnemy not found"), 2) << log.Text();
    log.Clear();
}

TEST_F(ZombieActionsTest, OneVomitHoldsEveryZombieBackFiveSecondsAndANewLevelStartsFree) {
    game::AgentHuman& other = Agent("Other", game::E_AgentType::Vomitter1);
    auto mine = Make<game::GOAPActionAttackVomit>(E_GOAPAction::AttackVomit);
    auto theirs = game::GOAPActionFactory::Create(E_GOAPAction::AttackVomit, &other);
    ASSERT_TRUE(theirs->ValidateContextPreconditions(nullptr, true));
    // The first zombie vomits, and it is the other one's answer that changes, since the pause is
    // shared by all of them.
    mine->Activate();
    ASSERT_EQ(Sent<game::AgentAction>(E_AgentActionType::AttackVomit).size(), 1u);
    EXPECT_FALSE(theirs->ValidateContextPreconditions(nullptr, true));
    // 4.9 s is still inside the five-second pause; the 0.2 s after it makes 5.1 s and ends it.
    Advance(4.9f);
    EXPECT_FALSE(theirs->ValidateContextPreconditions(nullptr, true));
    Advance(0.2f);
    EXPECT_TRUE(theirs->ValidateContextPreconditions(nullptr, true));
    // The next level's clock starts at 0 again; the pause goes with the level's pools.
    mine->Activate();
    // Runs the resets registered for the level's end. The Activate above started a fresh pause, so
    // the zero below shows that the vomit's reset is among them.
    for (const auto& reset : game::Game::LevelPools()) reset();
    EXPECT_EQ(game::GOAPActionAttackVomit::TimeAllowed, 0.f);
    // A crawler does not vomit.
    other.WorldState().SetWSProperty(E_PropKey::BodyPose, game::E_BodyPose::Crawl);
    // The pause is already cleared, so only the crawl pose can be the reason for the refusal.
    EXPECT_FALSE(theirs->ValidateContextPreconditions(nullptr, true));
}

TEST_F(ZombieActionsTest, AGoneTargetIsInNoContest) {
    auto melee = game::GOAPActionFactory::Create(E_GOAPAction::AttackMelee, &zombie);
    auto vomit = game::GOAPActionFactory::Create(E_GOAPAction::AttackVomit, &zombie);
    engine::Destroy(player.Owner());
    // After this frame the enemy is one that was set and has gone, which differs from one that was
    // never set.
    Step();
    game::GOAPActionAttackVomit::ResetLevel();
    EXPECT_TRUE(melee->ValidateContextPreconditions(nullptr, false));
    EXPECT_TRUE(vomit->ValidateContextPreconditions(nullptr, false));
}

TEST_F(ZombieActionsTest, TheLookEndsWhenFacingOrAfterASecondAndFailsWhenTheEnemyIsLost) {
    auto look = Make<game::GOAPActionLookAtTarget>(E_GOAPAction::LookAtTarget);
    zombie.WorldState().SetWSProperty(E_PropKey::SeeEnemy, true);
    player.GetTransform().SetPosition(At(10.f, 15.f));
    // Repeated before each Activate, as a planner would ask before starting the action.
    ASSERT_TRUE(look->ValidateContextPreconditions(nullptr, true));
    look->Activate();
    EXPECT_TRUE(look->IsActionComplete()) << "15 degrees off is facing";
    player.GetTransform().SetPosition(At(10.f, 30.f));
    ASSERT_TRUE(look->ValidateContextPreconditions(nullptr, false));
    look->Activate();
    EXPECT_FALSE(look->IsActionComplete());
    // The player is still 30 degrees off, so only the time limit can end the look.
    Advance(1.1f);
    EXPECT_TRUE(look->IsActionComplete()) << "a second has passed";
    EXPECT_TRUE(look->ValidateAction());
    zombie.WorldState().SetWSProperty(E_PropKey::SeeEnemy, false);
    EXPECT_FALSE(look->ValidateAction());
    // With only a step heard, the look has nothing to face while the glance does.
    zombie.BlackBoard.DangerousEnemy = nullptr;
    Remember(E_EventTypes::EnemyStep, player.Position());
    auto glance = game::GOAPActionFactory::Create(E_GOAPAction::CheckEvent, &zombie);
    EXPECT_FALSE(look->ValidateContextPreconditions(nullptr, true));
    EXPECT_TRUE(glance->ValidateContextPreconditions(nullptr, true));
}

TEST_F(ZombieActionsTest, TheGlanceForgetsOnlyTheVeryFactItLookedAt) {
    auto glance = Make<game::GOAPActionCheckEvent>(E_GOAPAction::CheckEvent);
    Remember(E_EventTypes::EnemyFire, At(10.f, 90.f));
    Remember(E_EventTypes::EnemyInjuredMe, At(10.f, -90.f));
    ASSERT_TRUE(glance->ValidateContextPreconditions(nullptr, true));
    EXPECT_EQ(glance->CheckingType, E_EventTypes::EnemyInjuredMe) << "a hit before a shot";
    // The player is moved to where the hit came from, so that the fact's place and its agent lie
    // on the same side.
    player.GetTransform().SetPosition(At(10.f, -90.f));
    glance->Activate();
    // A negative x after the turn means left; the shot remembered at 90 degrees would have given a
    // positive one.
    EXPECT_LT((zombie.BlackBoard.Desires.Rotation * Vector3::Forward()).x, 0.f) << "toward the hit, on the left";
    // Meanwhile a new hit replaces the fact (the old one goes back to the pool).
    Remember(E_EventTypes::EnemyInjuredMe, At(10.f, 90.f));
    zombie.WorldState().SetWSProperty(E_PropKey::Event, E_EventTypes::EnemyInjuredMe);
    // The fact that was looked at is no longer the one in memory, so nothing is forgotten, but the
    // event in the world state is cleared all the same.
    glance->Deactivate();
    EXPECT_NE(zombie.Memory().GetFact(E_EventTypes::EnemyInjuredMe), nullptr) << "the newer hit is kept";
    EXPECT_EQ(zombie.WorldState().GetWSProperty(E_PropKey::Event)->GetEvent(), E_EventTypes::None);
    // Unchanged, the fact is forgotten.
    ASSERT_TRUE(glance->ValidateContextPreconditions(nullptr, true));
    glance->Activate();
    Advance(0.5f);
    EXPECT_TRUE(glance->IsActionComplete());
    glance->Deactivate();
    EXPECT_EQ(zombie.Memory().GetFact(E_EventTypes::EnemyInjuredMe), nullptr);
    // The shot was never the one looked at, so its fact survives both rounds.
    EXPECT_NE(zombie.Memory().GetFact(E_EventTypes::EnemyFire), nullptr);
}

TEST_F(ZombieActionsTest, KindsWithoutAClassAreLoggedAndTheContestIsNeverHeld) {
    for (E_GOAPAction kind : {E_GOAPAction::ShielderGoto, E_GOAPAction::CritInjury}) {
        EXPECT_EQ(game::GOAPActionFactory::Create(kind, &zombie), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error,
                            "GOAPActionFactory -  unknow state " + std::string(game::NameOf(kind))),
                  1)
            << log.Text();
    }
    log.Clear();
    // The contest is neither returned nor kept on the agent, so looking it up afterwards finds
    // nothing either.
    EXPECT_EQ(zombie.AddGOAPAction(E_GOAPAction::Contest), nullptr);
    EXPECT_EQ(zombie.GetAction(E_GOAPAction::Contest), nullptr);
}

}  // namespace
