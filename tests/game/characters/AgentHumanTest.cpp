#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/ai/FactsFactory.h"
#include "game/ai/SpawnPointPlayer.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/CoreFixture.h"
#include "game/core/Game.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::AgentHuman;
using game::E_AgentType;
using game::E_EventTypes;
using game::E_PropKey;

class AgentHumanTest : public test::CoreTest {
protected:
    AgentHuman& Agent(const std::string& name, E_AgentType type, Vector3 position = {}) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::CharacterController>();
        AgentHuman& agent = object.AddComponent<AgentHuman>();
        agent.SetAgentType(type);
        return agent;
    }
    game::SpawnPointPlayer& Spawn(Vector3 position, engine::Quaternion rotation) {
        SceneObject& object = SceneObject::Create("Spawn");
        object.GetTransform().SetPositionAndRotation(position, rotation);
        return object.AddComponent<game::SpawnPointPlayer>();
    }
    // A 20 x 1 x 20 slab whose top lies at `top`.
    void Slab(int layer, float top) {
        SceneObject& object = SceneObject::Create("Slab");
        object.SetLayer(layer);
        object.GetTransform().SetPosition({0.f, top - 0.5f, 0.f});
        object.AddComponent<engine::BoxCollider>().SetSize({20.f, 1.f, 20.f});
        engine::Physics::SyncTransforms();
    }
    void Hit(AgentHuman& victim, float damage, AgentHuman* attacker = nullptr) {
        victim.TakeDamage(attacker, damage, nullptr, Vector3::Zero(), game::E_WeaponID::None,
                          game::E_WeaponType::Unknown, game::E_BodyPart::Body, false);
    }
};

TEST_F(AgentHumanTest, ActivationStandsOnTheSpawnGroundOfLayer14Only) {
    Slab(14, 0.f);
    Slab(0, 1.5f);  // another layer between the spawn point and the ground is looked through
    AgentHuman& agent = Agent("Zombie", E_AgentType::ZombieSlow1);
    EXPECT_TRUE(agent.BlackBoard.DontUpdate);
    const engine::Quaternion facing = engine::Quaternion::Euler(0.f, 90.f, 0.f);
    agent.Activate(&Spawn({3.f, 2.f, 4.f}, facing));
    const Vector3 placed = agent.GetTransform().Position();
    EXPECT_NEAR(placed.x, 3.f, 1e-4f);
    EXPECT_NEAR(placed.y, 0.f, 1e-3f);
    EXPECT_NEAR(placed.z, 4.f, 1e-4f);
    EXPECT_FALSE(agent.BlackBoard.DontUpdate);
    EXPECT_NEAR(Vector3::Dot(agent.Forward(), Vector3(1.f, 0.f, 0.f)), 1.f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(agent.BlackBoard.Desires.FireDirection, Vector3(1.f, 0.f, 0.f)), 1.f, 1e-4f);
    EXPECT_FLOAT_EQ(agent.PrevHealth, agent.BlackBoard.Health);

    // Ground more than 4 m below the point is out of the ray's reach: the point itself is used.
    agent.Activate(&Spawn({-2.f, 5.5f, 1.f}, facing));
    EXPECT_NEAR(agent.GetTransform().Position().y, 5.5f, 1e-4f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Player is probably upside down!"), 0);

    agent.Activate(&Spawn({0.f, 1.f, 0.f}, engine::Quaternion::Euler(180.f, 0.f, 0.f)));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Player is probably upside down! ("), 1) << log.Text();
    EXPECT_TRUE(agent.IsAlive());
}

TEST_F(AgentHumanTest, AliveFriendsAndTheUnsupportedKind) {
    AgentHuman& player = Agent("Player", E_AgentType::Player);
    AgentHuman& slow = Agent("Slow", E_AgentType::ZombieSlow1);
    AgentHuman& boss = Agent("Boss", E_AgentType::Boss1);
    EXPECT_TRUE(slow.IsFriend(&boss));
    EXPECT_TRUE(player.IsFriend(&player));
    EXPECT_FALSE(player.IsFriend(&slow));
    EXPECT_FALSE(slow.IsFriend(&player));
    EXPECT_FALSE(slow.IsFriend(nullptr));

    EXPECT_TRUE(slow.IsAlive());
    slow.Owner().SetActive(false);
    EXPECT_FALSE(slow.IsAlive());
    slow.Owner().SetActive(true);
    slow.BlackBoard.Health = 0.f;
    EXPECT_FALSE(slow.IsAlive());

    // A zombie kind takes its configuration silently; a kind without one is reported.
    game::AgentHuman::ModData data;
    data.m_Type = E_AgentType::Walker1;
    data.m_Health = 40.f;
    data.m_AttackDamage = 10.f;
    boss.ApplyModifications(data);
    EXPECT_EQ(boss.AgentType(), E_AgentType::Walker1);
    EXPECT_FLOAT_EQ(boss.BlackBoard.Health, 40.f);
    EXPECT_FLOAT_EQ(boss.BlackBoard.RealMaxHealth(), 40.f);
    EXPECT_FLOAT_EQ(boss.BlackBoard.AttackSetup.VomitAttackDamage, 5.f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "UNSUPPORTED"), 0);
    data.m_Type = E_AgentType::Player;
    boss.ApplyModifications(data);
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "AgentHuman.CreateEnemyConfig() : UNSUPPORTED Agent Type=Player, agent=Boss"),
              1);
}

TEST_F(AgentHumanTest, DamageDownToDeathAndTheTwoInvulnerabilities) {
    game::Game& game = SceneObject::Create("Game").AddComponent<game::Game>();
    AgentHuman& player = Agent("Player", E_AgentType::Player);
    AgentHuman& zombie = Agent("Zombie", E_AgentType::ZombieFast1);
    zombie.BlackBoard.BaseSetup.MaxHealth = 30.f;
    zombie.Reset();
    player.KillExperience = 7;

    Hit(zombie, 10.f, &player);
    EXPECT_FLOAT_EQ(zombie.BlackBoard.Health, 20.f);
    const game::Fact* fact = zombie.Memory().GetFact(E_EventTypes::EnemyInjuredMe);
    ASSERT_NE(fact, nullptr);
    EXPECT_EQ(fact->Agent(), &player);
    EXPECT_GE(fact->Delay, 2.1f);
    EXPECT_LE(fact->Delay, 2.3f);
    EXPECT_EQ(zombie.WorldState().GetWSProperty(E_PropKey::Event)->GetEvent(), E_EventTypes::EnemyInjuredMe);

    // The blackboard's flag stops everything; the settings' flag keeps the health only.
    zombie.Memory().Reset();
    zombie.BlackBoard.Invulnerable = true;
    Hit(zombie, 10.f, &player);
    EXPECT_FLOAT_EQ(zombie.BlackBoard.Health, 20.f);
    EXPECT_EQ(zombie.Memory().Count(), 0u);
    zombie.BlackBoard.Invulnerable = false;
    zombie.BlackBoard.DamageSetup.Invulnerable = true;
    Hit(zombie, 10.f, &player);
    EXPECT_FLOAT_EQ(zombie.BlackBoard.Health, 20.f);
    EXPECT_NE(zombie.Memory().GetFact(E_EventTypes::EnemyInjuredMe), nullptr);
    zombie.BlackBoard.DamageSetup.Invulnerable = false;

    // Both agents' damage modifiers apply, the victim's first; 50 on 20 health ends at 0.
    zombie.ModifierDamage.Add([](float d) { return d + 5.f; });
    const int token = player.ModifierDamage.Add([](float d) { return d * 2.f; });
    Hit(zombie, 5.f, &player);
    EXPECT_FLOAT_EQ(zombie.BlackBoard.Health, 0.f);
    EXPECT_FALSE(zombie.IsAlive());
    EXPECT_TRUE(zombie.BlackBoard.DontUpdate);
    EXPECT_EQ(zombie.WorldState().GetWSProperty(E_PropKey::Event)->GetEvent(), E_EventTypes::Died);
    EXPECT_EQ(game.MissionResultData.KilledZombies, 1);
    player.ModifierDamage.Remove(token);

    // Nothing hurts once the mission is won.
    game.MissionResultData.Result = game::MissionResult::Type::SUCCESS;
    Hit(player, 50.f, &zombie);
    EXPECT_FLOAT_EQ(player.BlackBoard.Health, player.BlackBoard.RealMaxHealth());
}

TEST_F(AgentHumanTest, HealthChangesAreReportedAfterTheFrameAndThePlayerThinksEveryFrame) {
    SceneObject& object = SceneObject::Create("Player");
    object.AddComponent<engine::CharacterController>();
    AgentHuman& agent = object.AddComponent<AgentHuman>();
    agent.SetAgentType(E_AgentType::Player);
    auto& component = object.AddComponent<game::ComponentPlayer>();
    agent.Activate(&Spawn({0.f, 0.f, 0.f}, engine::Quaternion::Identity()));
    component.Activate(nullptr);
    EXPECT_EQ(game::Player::Instance(), &component);
    EXPECT_NEAR(agent.CharacterController()->Height(), 1.72f, 1e-5f);

    std::vector<float> changes;
    agent.OnHealthChanged.Add([&](AgentHuman& who, float change) {
        EXPECT_EQ(&who, &agent);
        changes.push_back(change);
    });
    Step(0.02f);
    agent.BlackBoard.Health -= 12.5f;
    Step(0.02f);
    Step(0.02f);
    EXPECT_EQ(changes, std::vector<float>{-12.5f});

    // A fact fades by one 0.1 s step per frame for the player: 0.2 s of life is gone in two frames.
    agent.AddFactToMemory(E_EventTypes::EnemyStep, &agent, 0.2f, 0.f);
    Step(0.02f);
    ASSERT_NE(agent.Memory().GetFact(E_EventTypes::EnemyStep), nullptr);
    EXPECT_FLOAT_EQ(agent.Memory().GetFact(E_EventTypes::EnemyStep)->Belief, 0.5f);
    Step(0.02f);
    EXPECT_EQ(agent.Memory().GetFact(E_EventTypes::EnemyStep), nullptr);

    component.StopMove(true);
    EXPECT_TRUE(agent.BlackBoard.Stop);
    EXPECT_TRUE(agent.WorldState().GetWSProperty(E_PropKey::AtTargetPos)->GetBool());
    component.StopMove(false);
    EXPECT_FALSE(agent.BlackBoard.Stop);
    game::Player::ClearInstance();
}

TEST_F(AgentHumanTest, DeactivationResetsTheAgentForThePool) {
    AgentHuman& agent = Agent("Zombie", E_AgentType::Swat);
    agent.Activate(&Spawn({0.f, 0.f, 0.f}, engine::Quaternion::Identity()));
    agent.BlackBoard.Health = 3.f;
    agent.BlackBoard.Stop = true;
    agent.AddFactToMemory(E_EventTypes::EnemySee, &agent, 1.f, 0.f);
    agent.WorldState().SetWSProperty(E_PropKey::Contest, true);
    agent.CharacterController()->SetEnabled(false);
    agent.Deactivate();
    EXPECT_FLOAT_EQ(agent.BlackBoard.Health, agent.BlackBoard.RealMaxHealth());
    EXPECT_FALSE(agent.BlackBoard.Stop);
    EXPECT_TRUE(agent.BlackBoard.DontUpdate);
    EXPECT_EQ(agent.Memory().Count(), 0u);
    EXPECT_FALSE(agent.WorldState().GetWSProperty(E_PropKey::Contest)->GetBool());
    EXPECT_FALSE(agent.WorldState().IsWSPropertySet(E_PropKey::UseGadget));
    EXPECT_TRUE(agent.CharacterController()->Enabled());
    EXPECT_FLOAT_EQ(agent.BlackBoard.Desires.MoveSpeedModifier, 1.f);
}

}  // namespace
