#include <gtest/gtest.h>

#include "game/ai/BlackBoard.h"
#include "game/characters/AgentHuman.h"
#include "support/EngineFixture.h"

namespace {

using game::E_EventTypes;

using BlackBoardTest = test::EngineTest;

TEST_F(BlackBoardTest, MoodLimitsAndResetValues) {
    game::BlackBoard board;
    board.CombatSetup.RageMin = 1.f;
    board.CombatSetup.RageMax = 5.f;
    board.SetRage(9.f);
    EXPECT_FLOAT_EQ(board.Rage, 5.f);
    board.SetRage(-3.f);
    EXPECT_FLOAT_EQ(board.Rage, 1.f);
    board.CombatSetup.FearMin = board.CombatSetup.FearMax = 2.f;
    board.SetFear(0.5f);
    EXPECT_FLOAT_EQ(board.Fear, 2.f);

    board.Health = 3.f;
    board.Desires.MoveSpeedModifier = 0.f;
    board.Stop = board.Invulnerable = true;
    board.Reset();
    EXPECT_FLOAT_EQ(board.Health, board.RealMaxHealth());
    EXPECT_FLOAT_EQ(board.Desires.MoveSpeedModifier, 1.f);
    EXPECT_FLOAT_EQ(board.Rage, 1.f);
    EXPECT_FALSE(board.Stop);
    EXPECT_FALSE(board.Invulnerable);
    EXPECT_FALSE(board.DontUpdate);
}

TEST_F(BlackBoardTest, TheDangerousEnemyComesFromTheFirstValidFactInOrder) {
    auto& agent = engine::SceneObject::Create("Zombie").AddComponent<game::AgentHuman>();
    auto& shooter = engine::SceneObject::Create("Shooter").AddComponent<game::AgentHuman>();
    auto& friendKiller = engine::SceneObject::Create("Other").AddComponent<game::AgentHuman>();
    agent.AddFactToMemory(E_EventTypes::FriendDeath, &friendKiller, 1.f, 0.f);
    agent.AddFactToMemory(E_EventTypes::EnemyFire, &shooter, 1.f, 0.5f);  // not valid yet
    agent.BlackBoard.Update();
    EXPECT_EQ(agent.BlackBoard.DangerousEnemy.Get(), &friendKiller);
    agent.Memory().GetFact(E_EventTypes::EnemyFire)->Delay = 0.f;
    agent.BlackBoard.Update();
    EXPECT_EQ(agent.BlackBoard.DangerousEnemy.Get(), &shooter);
    // The first fact alarmed the agent with the combat sight values.
    EXPECT_TRUE(agent.BlackBoard.Alarmed);
    EXPECT_FLOAT_EQ(agent.BlackBoard.SightRange, agent.BlackBoard.BaseSetup.SightRangeInCombat);
}

}  // namespace
