/*
 * Checks how an agent's blackboard holds its mood, its remembered facts, its running actions and
 * its claim on a barricade. Some tests use a bare board, others an agent whose memory or damage
 * drives the board. Actions come from a shared pool: the board passes them to its receivers, keeps
 * them while they run and gives them back in PostUpdate or Reset. Facts added to an agent's memory
 * change its mood and sight, and Update picks the dangerous enemy from them. Several calls act at
 * once, so most checks need no frame.
 */
#include <gtest/gtest.h>

#include "game/ai/AttackPoint.h"
#include "game/ai/BlackBoard.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentHuman.h"
#include "game/core/DestructibleObject.h"
#include "support/EngineFixture.h"

namespace {

using game::E_EventTypes;

using BlackBoardTest = test::EngineTest;

TEST_F(BlackBoardTest, MoodLimitsAndResetValues) {
    game::BlackBoard board;
    board.CombatSetup.RageMin = 1.f;
    board.CombatSetup.RageMax = 5.f;
    // Above the range the value stops at the upper limit, 9 to 5; below it at the lower one, -3 to
    // 1.
    board.SetRage(9.f);
    EXPECT_FLOAT_EQ(board.Rage, 5.f);
    board.SetRage(-3.f);
    EXPECT_FLOAT_EQ(board.Rage, 1.f);
    // With equal limits every value ends on that one number, so 0.5 becomes 2.
    board.CombatSetup.FearMin = board.CombatSetup.FearMax = 2.f;
    board.SetFear(0.5f);
    EXPECT_FLOAT_EQ(board.Fear, 2.f);

    board.Health = 3.f;
    board.Desires.MoveSpeedModifier = 0.f;
    // These flags and the values above are set away from what Reset gives, so the checks below
    // show that it wrote them.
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
    // FriendDeath is added first and is valid at once, so it names the enemy while EnemyFire still
    // waits for its delay.
    agent.AddFactToMemory(E_EventTypes::FriendDeath, &friendKiller, 1.f, 0.f);
    agent.AddFactToMemory(E_EventTypes::EnemyFire, &shooter, 1.f, 0.5f);  // not valid yet
    agent.BlackBoard.Update();
    EXPECT_EQ(agent.BlackBoard.DangerousEnemy.Get(), &friendKiller);
    // Clearing the delay makes the fact valid without letting time pass. Both facts are valid now,
    // and EnemyFire wins although it was added later.
    agent.Memory().GetFact(E_EventTypes::EnemyFire)->Delay = 0.f;
    agent.BlackBoard.Update();
    EXPECT_EQ(agent.BlackBoard.DangerousEnemy.Get(), &shooter);
    // The first fact alarmed the agent with the combat sight values.
    EXPECT_TRUE(agent.BlackBoard.Alarmed);
    EXPECT_FLOAT_EQ(agent.BlackBoard.SightRange, agent.BlackBoard.BaseSetup.SightRangeInCombat);
}

TEST_F(BlackBoardTest, ActionsReachTheReceiversAndFinishedOnesGoBackOnePerUpdate) {
    using game::AgentActionFactory;
    using Kind = game::E_AgentActionType;
    game::BlackBoard board;
    board.IdleTimer = 3.f;
    game::AgentAction* lost = AgentActionFactory::Create(Kind::Idle);
    // With no receiver the board does not keep the action, so the test still holds it and must
    // return it to the pool itself.
    board.ActionAdd(lost);  // nobody listens: nothing happens
    EXPECT_TRUE(board.ActiveActions().empty());
    EXPECT_FLOAT_EQ(board.IdleTimer, 3.f);
    AgentActionFactory::Return(lost);

    std::vector<game::AgentAction*> received;
    board.AddActionReceiver([&](game::AgentAction* action) { received.push_back(action); });
    std::vector<game::AgentAction*> actions;
    for (int i = 0; i < 3; ++i) {
        actions.push_back(AgentActionFactory::Create(Kind::Idle));
        board.ActionAdd(actions.back());
    }
    // The receiver is called inside ActionAdd, in the order of the calls, before any update.
    EXPECT_EQ(received, actions);
    EXPECT_FLOAT_EQ(board.IdleTimer, 0.f);

    // A reference to a hand-out reads null once the action went back, even when handed out again.
    game::AgentActionRef<> first(actions[0]);
    for (game::AgentAction* action : actions) action->SetSuccess();
    // The middle action is set back to running, to show that a later finished one is not held up
    // by it.
    actions[1]->SetActive();
    // One finished action leaves per call: the first call returns actions[0], the second skips the
    // running actions[1] and returns actions[2].
    board.PostUpdate();
    EXPECT_EQ(board.ActiveActions().size(), 2u);
    EXPECT_EQ(first.Get(), nullptr);
    board.PostUpdate();
    ASSERT_EQ(board.ActiveActions().size(), 1u);
    EXPECT_EQ(board.ActiveActions().front(), actions[1]);  // still running
    // Reset gives back the running action too, so nothing stays out of the pool when the board
    // starts again.
    board.Reset();
    EXPECT_TRUE(board.ActiveActions().empty());
    EXPECT_TRUE(actions[1]->IsUnused());
    // The actions went back in the order 0, 2, 1, and the pool hands out the one returned first.
    EXPECT_EQ(AgentActionFactory::Create(Kind::Idle), actions[0]);  // the pool keeps its order
    // The same object is in use again, yet the old reference stays null: it belongs to the earlier
    // hand-out, not to the address.
    EXPECT_EQ(first.Get(), nullptr);
}

TEST_F(BlackBoardTest, InjuriesAndAttacksMoveTheMoodAndASecondFactDoesNotAlarmAgain) {
    auto& agent = engine::SceneObject::Create("Zombie").AddComponent<game::AgentHuman>();
    game::BlackBoard& board = agent.BlackBoard;
    board.CombatSetup = {};
    // The upper limits are set high so that no sum below is cut off.
    board.CombatSetup.RageMax = board.CombatSetup.FearMax = board.CombatSetup.DodgeMax = 100.f;
    board.CombatSetup.FearInjuryModificator = 10.f;
    board.CombatSetup.RageInjuryModificator = 20.f;
    board.CombatSetup.DodgeInjuryModificator = 5.f;
    board.CombatSetup.RageAttackModificator = 4.f;
    auto* injury = game::AgentActionFactory::Create<game::AgentActionInjury>(game::E_AgentActionType::Injury);
    ASSERT_NE(injury, nullptr);
    board.UpdateCombatSetting(injury);
    EXPECT_FLOAT_EQ(board.Fear, 10.f);
    EXPECT_FLOAT_EQ(board.Rage, 20.f);
    EXPECT_FLOAT_EQ(board.Dodge, 5.f);
    game::AgentAction* attack = game::AgentActionFactory::Create(game::E_AgentActionType::Attack);
    board.UpdateCombatSetting(attack);
    // An attack lets off rage: 20 - 4 = 16. An idle action then changes nothing.
    EXPECT_FLOAT_EQ(board.Rage, 16.f);
    board.UpdateCombatSetting(game::AgentActionFactory::Create(game::E_AgentActionType::Idle));
    EXPECT_FLOAT_EQ(board.Rage, 16.f);

    agent.AddFactToMemory(E_EventTypes::EnemyFire, &agent, 1.f, 0.f);  // not looked at: fear 1/4, rage 1/2
    // A quarter of the fear for an injury, 10 / 4 = 2.5, is added to 10; half of the rage, 20 / 2
    // = 10, is added to 16.
    EXPECT_FLOAT_EQ(board.Fear, 12.5f);
    EXPECT_FLOAT_EQ(board.Rage, 26.f);
    // A marker value: raising the alarm again would overwrite it with the combat sight range.
    board.SightRange = 1.f;
    agent.AddFactToMemory(E_EventTypes::EnemyFire, &agent, 1.f, 0.f);
    EXPECT_FLOAT_EQ(board.SightRange, 1.f);  // already alarmed
}

TEST_F(BlackBoardTest, TakingABarricadeClaimsItsNearestPointAndDeathOrDeactivationFreesIt) {
    auto& barricadeObject = engine::SceneObject::Create("Barricade");
    auto& near = engine::SceneObject::Create("AttackPoint0");
    near.GetTransform().SetParent(&barricadeObject.GetTransform());
    near.GetTransform().SetPosition(engine::Vector3(1.f, 0.f, 0.f));
    near.AddComponent<game::AttackPoint>();
    auto& far = engine::SceneObject::Create("AttackPoint1");
    far.GetTransform().SetParent(&barricadeObject.GetTransform());
    far.GetTransform().SetPosition(engine::Vector3(9.f, 0.f, 0.f));
    far.AddComponent<game::AttackPoint>();
    // The barricade sleeps while its component is filled, so on waking it finds both points, its
    // health and the flag in place.
    barricadeObject.SetActive(false);
    auto& barricade = barricadeObject.AddComponent<game::DestructibleObject>();
    barricade.m_IsImportantObject = true;  // zombies take its attack points
    barricade.m_Versions.resize(2);
    barricade.m_Versions[0].m_Health = 100.f;
    barricadeObject.SetActive(true);
    ASSERT_EQ(barricade.AttackPoints.size(), 2u);

    auto& zombie = engine::SceneObject::Create("Zombie").AddComponent<game::AgentHuman>();
    // The bait phase starts at another value, so the change to Surprise can be seen.
    zombie.BlackBoard.BaitPhase = game::BlackBoard::E_BaitPhase::Stare;
    zombie.BlackBoard.SetImportantObject(&barricade);
    EXPECT_EQ(zombie.BlackBoard.BaitPhase, game::BlackBoard::E_BaitPhase::Surprise);
    EXPECT_EQ(barricade.GetRegisteredAgentsCount(), 1);
    EXPECT_EQ(barricade.GetAttackPoint(&zombie), &near.GetTransform());
    // The near point is taken, so the search offers the far one, even though it lies 9 m away.
    EXPECT_EQ(barricade.FindAttackPoint(nullptr), far.GetComponent<game::AttackPoint>());

    // Far more damage than the agent's health, so this is the path through death; the second agent
    // below takes the path through Deactivate.
    zombie.TakeDamage(nullptr, 1000.f, nullptr, engine::Vector3(), game::E_WeaponID::None, game::E_WeaponType{},
                      game::E_BodyPart::Body, false);
    EXPECT_EQ(barricade.GetRegisteredAgentsCount(), 0);
    EXPECT_EQ(barricade.GetAttackPoint(&zombie), nullptr);
    EXPECT_EQ(zombie.BlackBoard.ImportantObject(), nullptr);

    auto& other = engine::SceneObject::Create("Other").AddComponent<game::AgentHuman>();
    other.BlackBoard.SetImportantObject(&barricade);
    other.Deactivate();
    EXPECT_EQ(barricade.GetRegisteredAgentsCount(), 0);
}

}  // namespace
