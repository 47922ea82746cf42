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

namespace {

using game::AgentActionFactory;
using game::AgentHuman;
using game::E_TriState;
using Kind = game::E_AgentActionType;

class PlayerStatesTest : public test::CharactersTest {
protected:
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
    StepFrames(70);  // past the 1 s clip
    EXPECT_EQ(Current(zombie), "AnimStateIdle");
    EXPECT_FALSE(zombie.BlackBoard.Invulnerable);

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
    EXPECT_TRUE(second.IsFailed() || second.IsUnused());
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(Current(zombie), "AnimStatePlayAnim");
    StepFrames(35);  // the first clip ends on its own time, not 1 s after the refused one
    EXPECT_EQ(Current(zombie), "AnimStateIdle");
}

TEST_F(PlayerStatesTest, AClipWithoutANameFailsAndEndsTheState) {
    AgentHuman& zombie = Zombie();
    auto* play = AgentActionFactory::Create<game::AgentActionPlayAnim>(Kind::PlayAnim);
    zombie.BlackBoard.ActionAdd(play);
    EXPECT_TRUE(play->IsFailed());
    Step();
    EXPECT_EQ(Current(zombie), "AnimStateIdle");
}

}  // namespace
