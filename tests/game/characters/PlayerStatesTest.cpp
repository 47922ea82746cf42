// The play-animation state's invulnerability and refusal of a second clip, and the move state's
// motion type and speed on real time.

#include <gtest/gtest.h>

#include <memory>

#include "CharactersFixture.h"
#include "game/ai/SpawnPointEnemy.h"
#include "game/characters/AgentActionPlayAnim.h"
#include "game/characters/AnimComponent.h"
#include "game/characters/AnimSetPlayer.h"
#include "game/characters/AnimSetZombie.h"
#include "game/characters/AnimState.h"
#include "game/characters/AnimStateInjury.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/characters/AgentActionInjury.h"

namespace {

using game::AgentActionFactory;
using game::AgentHuman;
using game::E_TriState;
using Kind = game::E_AgentActionType;

// Builds agents that run on a real animation machine, so the tests can watch which state an action
// leads to and what it leaves on the blackboard.
class PlayerStatesTest : public test::CharactersTest {
protected:
    // The machine's kind is set before the component joins the object, so it is already known when
    // the component is attached. The spawn point travels with the Activate message, and one step
    // then lets the agent run its first frame before a test uses it.
    AgentHuman& Zombie() {
        engine::SceneObject& object = AgentObject("Z", game::E_AgentType::ZombieSlow1);
        object.AddComponent<game::AnimSetZombie>();
        auto component = std::make_unique<game::AnimComponent>();
        component->TypeOfFSM = game::E_AnimFSMTypes::ZombieNormal;
        object.AddComponent(std::move(component));
        object.SendMessage("Activate", &engine::SceneObject::Create("Spawn").AddComponent<game::SpawnPointEnemy>());
        Step();
        return *object.GetComponent<AgentHuman>();
    }
    // ActionAdd is handled at once, without waiting for a frame, so the returned action can be
    // checked for refusal or failure straight after this call.
    game::AgentActionPlayAnim& Play(AgentHuman& agent, E_TriState invulnerable) {
        auto* play = AgentActionFactory::Create<game::AgentActionPlayAnim>(Kind::PlayAnim);
        play->AnimName = "Anim_Test";
        play->Invulnerable = invulnerable;
        agent.BlackBoard.ActionAdd(play);
        return *play;
    }
    static std::string Current(AgentHuman& agent) {
        const game::AnimState* state = agent.AnimComponent()->CurrentAnimState();
        return state != nullptr ? std::string(state->Name()) : "none";
    }
};

TEST_F(PlayerStatesTest, PlayAnimRestoresTheBlackboardsOwnInvulnerability) {
    AgentHuman& zombie = Zombie();
    // Invulnerable by its damage settings, not by the blackboard's flag.
    zombie.BlackBoard.DamageSetup.Invulnerable = true;
    ASSERT_FALSE(zombie.BlackBoard.Invulnerable);
    Play(zombie, E_TriState::Default);
    // 70 frames are about 1.17 s, which leaves ten frames of slack after the clip's end.
    StepFrames(70);  // past the 1 s clip
    EXPECT_EQ(Current(zombie), "AnimStateIdle");
    EXPECT_FALSE(zombie.BlackBoard.Invulnerable);

    // Now the clip itself asks for invulnerability: the flag must go up while it plays and return
    // to the false it had before.
    Play(zombie, E_TriState::True);
    Step();
    EXPECT_TRUE(zombie.BlackBoard.Invulnerable);
    StepFrames(70);
    EXPECT_FALSE(zombie.BlackBoard.Invulnerable);
}

TEST_F(PlayerStatesTest, ASecondClipIsRefusedWithoutRestartingTheFirst) {
    AgentHuman& zombie = Zombie();
    game::AgentActionPlayAnim& first = Play(zombie, E_TriState::Default);
    StepFrames(30);
    game::AgentActionPlayAnim& second = Play(zombie, E_TriState::Default);
    // A refused action may be marked failed or already be back among the unused ones, so either
    // counts as a refusal.
    EXPECT_TRUE(second.IsFailed() || second.IsUnused());
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(Current(zombie), "AnimStatePlayAnim");
    // 30 + 35 frames are about 1.08 s since the first clip began. Had the refused one restarted
    // it, the state would last until frame 90 and still be playing here.
    StepFrames(35);  // the first clip ends on its own time, not 1 s after the refused one
    EXPECT_EQ(Current(zombie), "AnimStateIdle");
}

TEST_F(PlayerStatesTest, AClipWithoutANameFailsAndEndsTheState) {
    AgentHuman& zombie = Zombie();
    auto* play = AgentActionFactory::Create<game::AgentActionPlayAnim>(Kind::PlayAnim);
    zombie.BlackBoard.ActionAdd(play);
    // The failure shows before any frame has run; the step that follows only lets the machine go
    // back to idle.
    EXPECT_TRUE(play->IsFailed());
    Step();
    EXPECT_EQ(Current(zombie), "AnimStateIdle");
}

TEST_F(PlayerStatesTest, AnInjuryPushesPlaysItsClipAndAQuickSecondOneOnlyWaits) {
    engine::SceneObject& floor = engine::SceneObject::Create("Floor");
    floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
    floor.AddComponent<engine::BoxCollider>().SetSize({20.f, 1.f, 20.f});
    AgentHuman& player = WithSet<game::AnimSetPlayer>("P", game::E_AgentType::Player);
    player.Owner().GetComponent<game::AnimSetPlayer>()->Anims.InjuryL = "Colt1911_InjuryL";
    engine::Physics::SyncTransforms();
    StepFrames(10);  // standing on the floor
    auto injury = [&](engine::Vector3 impuls) {
        auto* made = AgentActionFactory::Create<game::AgentActionInjury>(Kind::Injury);
        made->Direction = game::E_Direction::Left;
        made->Impuls = impuls;
        return made;
    };
    const auto now = [] { return engine::Time::TimeSinceLevelLoad(); };
    // This state is created by hand and is not the machine's current one, so the test itself must
    // call Update after every step and OnDeactivate at the end.
    game::AnimStateInjury state(player.GetAnimation(), &player);
    // Starting from Walk makes the later None a change the state has made, not a value left over.
    player.BlackBoard.MotionType = game::E_MotionType::Walk;
    const float startX = player.GetTransform().Position().x;
    state.OnActivate(injury({2.f, 0.f, 0.f}));
    // A first injury leaves the motion at none; its 1 s clip sets the state's length.
    EXPECT_EQ(player.BlackBoard.MotionType, game::E_MotionType::None);
    EXPECT_TRUE(player.GetAnimation()->IsPlaying("Colt1911_InjuryL"));
    EXPECT_NEAR(state.GetEndOfStateTime() - now(), 1.f, 1e-4f);
    for (int i = 0; i < 12; ++i) {  // 0.2 s: the push (at most 0.09 s) is over
        Step();
        state.Update();
    }
    const float pushed = player.GetTransform().Position().x - startX;
    // The bounds ask for a real but short push: a steady speed of 2 over the full 0.09 s would
    // cover 0.18, well above the upper limit.
    EXPECT_GT(pushed, 0.03f);
    EXPECT_LT(pushed, 0.1f);

    // Within the first 35 % of the clip a new injury starts no clip and lasts 0.2 s.
    player.GetAnimation()->Stop();
    // Only 12 frames, 0.2 s or 20 % of the 1 s clip, have passed since the first injury. The clip
    // was stopped just before, so IsPlaying below tells whether this injury started it again.
    EXPECT_TRUE(state.HandleNewAction(injury(engine::Vector3::Zero())));
    EXPECT_FALSE(player.GetAnimation()->IsPlaying("Colt1911_InjuryL"));
    EXPECT_NEAR(state.GetEndOfStateTime() - now(), 0.2f, 1e-4f);
    EXPECT_EQ(player.BlackBoard.MotionType, game::E_MotionType::Injury);  // a restart keeps it
    int frames = 0;
    while (!state.IsFinished() && frames < 100) {
        Step();
        state.Update();
        ++frames;
    }
    // 0.2 s at 60 frames a second is 12 frames, give or take one for rounding.
    EXPECT_NEAR(frames, 12, 1);
    // Past 35 % of the first clip the next injury plays its clip again.
    state.SetFinished(false);
    // By now about 24 frames, or 40 % of the first clip, have gone by, which is past the 35 %
    // limit. The finished flag was cleared by hand so that the same state object can take one more
    // injury.
    EXPECT_TRUE(state.HandleNewAction(injury(engine::Vector3::Zero())));
    EXPECT_TRUE(player.GetAnimation()->IsPlaying("Colt1911_InjuryL"));
    EXPECT_NEAR(state.GetEndOfStateTime() - now(), 1.f, 1e-4f);
    // An action of another kind is turned down with false, which leaves it to the caller.
    EXPECT_FALSE(state.HandleNewAction(AgentActionFactory::Create(Kind::Reload)));
    state.OnDeactivate();
    EXPECT_EQ(player.BlackBoard.MotionType, game::E_MotionType::None);
}

}  // namespace
