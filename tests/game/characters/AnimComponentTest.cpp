#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CharactersFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/ComponentEnemy.h"
#include "game/ai/SpawnPointEnemy.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentActionAttackMelee.h"
#include "game/characters/AgentActionPlayAnim.h"
#include "game/characters/AnimSetPlayer.h"
#include "game/characters/AnimSetZombie.h"
#include "game/characters/AnimState.h"
#include "game/characters/AnimStateTeleport.h"

namespace {

using game::AgentAction;
using game::AgentActionFactory;
using game::AgentHuman;
using game::AnimComponent;
using game::E_AgentType;
using game::E_AnimFSMTypes;
using Kind = game::E_AgentActionType;

// Sends one melee attack with an action the zombie sets have no clip for, from its first frame.
class BadAttackProbe : public engine::Component {
public:
    void Update() override {
        if (sent) return;
        sent = true;
        auto* attack = static_cast<game::AgentActionAttackMelee*>(AgentActionFactory::Create(Kind::AttackMelee));
        attack->WeaponAction = game::E_WeaponAction::Fire;
        Owner().GetComponent<AgentHuman>()->BlackBoard.ActionAdd(attack);
    }
    bool sent = false;
};

class AnimComponentTest : public test::CharactersTest {
protected:
    AgentHuman& Animated(const std::string& name, E_AnimFSMTypes fsm, bool player = false) {
        engine::SceneObject& object = AgentObject(name, player ? E_AgentType::Player : E_AgentType::ZombieSlow1);
        if (player) {
            auto& set = object.AddComponent<game::AnimSetPlayer>();
            set.Anims.Idle = "Colt1911_Idle";
            set.Anims.Walk = "Colt1911_Walk";
            set.Anims.Run = "Colt1911_Run";
            set.Anims.Death = "Colt1911_Death";
            set.Anims.InjuryL = "Colt1911_InjuryL";
            set.Anims.InjuryR = "Colt1911_InjuryR";
        } else {
            object.AddComponent<game::AnimSetZombie>();
        }
        auto component = std::make_unique<AnimComponent>();
        component->TypeOfFSM = fsm;
        object.AddComponent(std::move(component));
        AgentHuman& agent = *object.GetComponent<AgentHuman>();
        object.SendMessage("Activate", &Spawn());
        Step();  // first frame: the handlers join the blackboard
        return agent;
    }
    game::SpawnPointEnemy& Spawn() {
        return engine::SceneObject::Create("Spawn").AddComponent<game::SpawnPointEnemy>();
    }
    static std::string Current(AgentHuman& agent) {
        game::AnimState* state = agent.AnimComponent()->CurrentAnimState();
        return state != nullptr ? std::string(state->Name()) : "none";
    }
    AgentAction* Send(AgentHuman& agent, Kind kind) {
        AgentAction* action = AgentActionFactory::Create(kind);
        if (auto* play = dynamic_cast<game::AgentActionPlayAnim*>(action)) play->AnimName = "Anim_Test";
        agent.BlackBoard.ActionAdd(action);
        return action;
    }
};

TEST_F(AnimComponentTest, EachMachineMapsItsKindsAndFailsTheRest) {
    struct Case {
        E_AnimFSMTypes fsm;
        Kind kind;
        const char* state;  // current state after the action; "failed" when nobody took it
        bool fails = false;  // taken, but failed at once
    };
    const Case cases[] = {
        {E_AnimFSMTypes::Player, Kind::Move, "AnimStateMove"},
        {E_AnimFSMTypes::Player, Kind::Goto, "AnimStateGoToWithoutNavmesh"},
        {E_AnimFSMTypes::Player, Kind::Death, "AnimStateDeath"},
        {E_AnimFSMTypes::Player, Kind::PlayAnim, "AnimStatePlayAnim"},
        {E_AnimFSMTypes::Player, Kind::Injury, "AnimStateIdle"},  // taken by the idle state itself
        {E_AnimFSMTypes::Player, Kind::AttackMelee, "failed"},
        {E_AnimFSMTypes::Player, Kind::CrawlTo, "failed"},
        // Taken; without a navigation mesh here the walk ends at once, its action succeeded then.
        {E_AnimFSMTypes::ZombieNormal, Kind::Goto, "AnimStateGoTo"},
        {E_AnimFSMTypes::ZombieNormal, Kind::CrawlTo, "AnimStateCrawlTo"},
        {E_AnimFSMTypes::ZombieNormal, Kind::AttackMelee, "AnimStateAttackMelee"},
        {E_AnimFSMTypes::ZombieNormal, Kind::PlayAnim, "AnimStatePlayAnim"},
        {E_AnimFSMTypes::ZombieNormal, Kind::Death, "AnimStateDeath"},
        {E_AnimFSMTypes::ZombieNormal, Kind::AttackVomit, "failed"},
        {E_AnimFSMTypes::ZombieNormal, Kind::Move, "failed"},
        {E_AnimFSMTypes::ZombieNormal, Kind::Teleport, "failed"},
        {E_AnimFSMTypes::ZombieVomit, Kind::AttackVomit, "AnimStateAttackVomit"},
        {E_AnimFSMTypes::ZombieVomit, Kind::AttackMelee, "AnimStateAttackMelee"},
        {E_AnimFSMTypes::ZombieBoss1, Kind::AttackVomit, "AnimStateAttackVomit"},
        {E_AnimFSMTypes::ZombieBoss1, Kind::Contest, "failed"},
        {E_AnimFSMTypes::ZombieBoss1, Kind::UseItem, "failed"},
    };
    int n = 0;
    for (const Case& c : cases) {
        AgentHuman& agent = Animated("A" + std::to_string(n++), c.fsm, c.fsm == E_AnimFSMTypes::Player);
        // The vomit state takes the zombie's enemy component when it starts.
        if (c.kind == Kind::AttackVomit) agent.Owner().AddComponent<game::ComponentEnemy>();
        ASSERT_EQ(Current(agent), "AnimStateIdle");
        AgentAction* action = Send(agent, c.kind);
        if (std::string(c.state) == "failed") {
            EXPECT_TRUE(action->IsFailed()) << game::NameOf(c.kind);
            EXPECT_EQ(Current(agent), "AnimStateIdle");
        } else {
            EXPECT_EQ(action->IsFailed(), c.fails) << game::NameOf(c.kind);
            EXPECT_EQ(Current(agent), c.state) << game::NameOf(c.kind);
        }
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(AnimComponentTest, AFinishedStateFallsBackToTheDefaultAndClipsPlay) {
    AgentHuman& zombie = Animated("Z", E_AnimFSMTypes::ZombieNormal);
    engine::Animation& clips = *zombie.GetAnimation();
    StepFrames(20);
    EXPECT_TRUE(clips.IsPlaying("Idle1"));
    game::AgentActionRef<> play = Send(zombie, Kind::PlayAnim);
    EXPECT_EQ(Current(zombie), "AnimStatePlayAnim");
    StepFrames(20);
    EXPECT_TRUE(clips.IsPlaying("Anim_Test"));
    StepFrames(60);  // past the 1 s clip
    EXPECT_EQ(Current(zombie), "AnimStateIdle");
    // Succeeded, and given back by a thinking step since.
    EXPECT_TRUE(!play || play->IsSuccess());
    EXPECT_GE(AgentActionFactory::FreeCount(Kind::PlayAnim), 1u);
    // A second death is offered to the death state, which takes and fails it; the first stays held.
    AgentAction* death = Send(zombie, Kind::Death);
    EXPECT_EQ(Current(zombie), "AnimStateDeath");
    AgentAction* again = Send(zombie, Kind::Death);
    EXPECT_TRUE(death->IsActive());
    EXPECT_TRUE(again->IsFailed());
    StepFrames(20);
    bool dying = false;
    for (const char* clip : {"DeathBody1", "DeathBody2", "DeathBody3"}) dying = dying || clips.IsPlaying(clip);
    EXPECT_TRUE(dying);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// The idle state follows its clip through a removal and a new clip of the same name: while the
// clip is missing each frame says so, and the new clip plays as soon as it is there.
TEST_F(AnimComponentTest, TheIdleStateFollowsItsClipWhenTheClipsChange) {
    AgentHuman& zombie = Animated("Z", E_AnimFSMTypes::ZombieNormal);
    engine::Animation& clips = *zombie.GetAnimation();
    StepFrames(20);
    ASSERT_EQ(Current(zombie), "AnimStateIdle");
    ASSERT_TRUE(clips.IsPlaying("Idle1"));
    clips.RemoveClip("Idle1");
    StepFrames(3);
    const int missing = log.Count(engine::LogLevel::Error, "no clip named 'Idle1'");
    EXPECT_GE(missing, 3) << log.Text();
    clips.AddClip(engine::AnimationClip::Create("Idle1", 1.f));
    StepFrames(20);
    EXPECT_TRUE(clips.IsPlaying("Idle1"));
    EXPECT_EQ(Current(zombie), "AnimStateIdle");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no clip named 'Idle1'"), missing);
}

TEST_F(AnimComponentTest, DeactivatedOrWithoutMachineTheComponentLeavesActionsAlone) {
    AgentHuman& zombie = Animated("Z", E_AnimFSMTypes::ZombieNormal);
    zombie.Owner().SendMessage("Deactivate");
    zombie.Owner().SendMessage("Deactivate");  // a restart from a checkpoint sends it twice
    EXPECT_FALSE(zombie.AnimComponent()->Enabled());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    AgentHuman& odd = Animated("Odd", static_cast<E_AnimFSMTypes>(7));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Odd unkown type of FSM"), 1) << log.Text();
    EXPECT_FALSE(odd.AnimComponent()->Enabled());
    odd.Owner().SendMessage("Activate", &Spawn());
    StepFrames(3);
    EXPECT_FALSE(odd.AnimComponent()->Enabled());
    AgentAction* action = Send(odd, Kind::Goto);
    EXPECT_TRUE(action->IsActive());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "unkown type of FSM"), 1) << log.Text();

    // A machine set later replaces nothing when its type is unknown too; a known one takes over.
    odd.AnimComponent()->SetFSM(E_AnimFSMTypes::ZombieBoss1);
    odd.Owner().SendMessage("Activate", &Spawn());
    EXPECT_EQ(Current(odd), "AnimStateIdle");
    EXPECT_TRUE(odd.AnimComponent()->Enabled());
}

TEST_F(AnimComponentTest, ASetsErrorEndsOnlyTheStepThatAskedAndNamesTheAgent) {
    AgentHuman& zombie = Animated("Shambler", E_AnimFSMTypes::ZombieNormal);
    zombie.BlackBoard.DangerousEnemy = &engine::SceneObject::Create("Target").AddComponent<AgentHuman>();
    zombie.Owner().AddComponent<BadAttackProbe>();
    StepFrames(3);  // the blow's clip starts once the zombie stands in position
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Shambler"), 1) << log.Text();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "GetWeaponAnim(): action = 2"), 1) << log.Text();
    // The run goes on: the attack state gives way and the zombie idles again.
    StepFrames(30);
    EXPECT_EQ(Current(zombie), "AnimStateIdle");
    EXPECT_TRUE(zombie.GetAnimation()->IsPlaying("Idle1"));
    EXPECT_EQ(log.ErrorCount(), 1) << log.Text();
}

TEST_F(AnimComponentTest, AgentsRideMovingPlatformsAndNothingRunsWhileTimeStands) {
    AgentHuman& zombie = Animated("Z", E_AnimFSMTypes::ZombieNormal);
    engine::SceneObject& lift = engine::SceneObject::Create("Lift");
    lift.GetTransform().SetPosition({0.f, -20.f, 0.f});  // far below: only its motion counts
    engine::BoxCollider& box = lift.AddComponent<engine::BoxCollider>();
    lift.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    engine::ControllerColliderHit hit;
    hit.controller = zombie.CharacterController();
    hit.collider = &box;
    const auto ride = [&](float dx) {
        zombie.AnimComponent()->OnControllerColliderHit(hit);
        lift.GetTransform().SetPosition(lift.GetTransform().Position() + engine::Vector3(dx, 0.f, 0.f));
        const float x = zombie.Position().x;
        Step();
        return zombie.Position().x - x;
    };
    EXPECT_NEAR(ride(0.5f), 0.5f, 0.02f);

    // At a time scale of 0 the agent neither rides nor plays on: a clip action stays where it is.
    engine::Time::SetTimeScale(0.f);
    EXPECT_NEAR(ride(0.5f), 0.f, 1e-4f);
    Send(zombie, Kind::PlayAnim);
    StepFrames(120);
    EXPECT_EQ(Current(zombie), "AnimStatePlayAnim");
    engine::Time::SetTimeScale(1.f);
    StepFrames(90);
    EXPECT_EQ(Current(zombie), "AnimStateIdle");
}

TEST_F(AnimComponentTest, TheUnmappedTeleportStateStopsTheAgentAndSaysItIsNotSupported) {
    AgentHuman& zombie = Animated("T", E_AnimFSMTypes::ZombieNormal);
    zombie.BlackBoard.MotionType = game::E_MotionType::Run;
    zombie.BlackBoard.MoveDir = engine::Vector3::Forward();
    zombie.BlackBoard.Speed = 3.f;
    game::AnimStateTeleport state(zombie.GetAnimation(), &zombie);
    AgentAction* teleport = AgentActionFactory::Create(Kind::Teleport);
    state.OnActivate(teleport);
    EXPECT_EQ(zombie.BlackBoard.MotionType, game::E_MotionType::None);
    EXPECT_EQ(zombie.BlackBoard.MoveDir, engine::Vector3::Zero());
    EXPECT_EQ(zombie.BlackBoard.Speed, 0.f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "teleporting is not supported"), 1) << log.Text();
    EXPECT_TRUE(teleport->IsFailed());
    EXPECT_TRUE(state.IsFinished());
    EXPECT_FALSE(state.HandleNewAction(teleport));
    log.Clear();
}

}  // namespace
