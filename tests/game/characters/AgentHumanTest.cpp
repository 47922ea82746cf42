#include <gtest/gtest.h>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurfaceSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Physics.h"
#include "game/ai/FactsFactory.h"
#include "game/ai/EnemyConfig.h"
#include "game/ai/SpawnPointPlayer.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSet.h"
#include "game/ai/ComponentEnemy.h"
#include "game/combat/HitZone.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/CoreFixture.h"
#include "game/core/Game.h"
#include "game/core/ObjectLayer.h"
#include "game/playerdata/PPIEquipList.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::AgentHuman;
using game::E_AgentType;
using game::E_EventTypes;
using game::E_PropKey;

// A hit zone that counts how often it was made whole again.
class CountingHitZone : public game::HitZone {
public:
    void Reset() override { ++resets; }
    int resets = 0;
};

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
    game::AnimSet* set = boss.AnimSet();
    ASSERT_NE(set, nullptr);
    const float walk = boss.BlackBoard.BaseSetup.MaxWalkSpeed;
    data.m_Type = E_AgentType::Player;
    boss.ApplyModifications(data);
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "AgentHuman.CreateEnemyConfig() : UNSUPPORTED Agent Type=Player, agent=Boss"),
              1);
    // The refused kind changed nothing: same kind, same configuration, same set and speeds.
    StepFrames(1);
    EXPECT_EQ(boss.AgentType(), E_AgentType::Walker1);
    EXPECT_EQ(boss.AnimSet(), set);
    EXPECT_NE(boss.Owner().GetComponent<game::EnemyConfig>(), nullptr);
    EXPECT_FLOAT_EQ(boss.BlackBoard.BaseSetup.MaxWalkSpeed, walk);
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

TEST_F(AgentHumanTest, ReturningOneZombieResetsOnlyItsOwnHitZonesAndToleratesASecondDeactivate) {
    AgentHuman& first = Agent("First", E_AgentType::ZombieSlow1);
    AgentHuman& second = Agent("Second", E_AgentType::ZombieSlow1);
    const auto zoneBelow = [](AgentHuman& agent) -> CountingHitZone& {
        agent.Owner().AddComponent<game::ComponentEnemy>();  // the zones' owner
        SceneObject& limb = SceneObject::Create("Larm");
        limb.GetTransform().SetParent(&agent.GetTransform());
        return limb.AddComponent<CountingHitZone>();
    };
    CountingHitZone& firstZone = zoneBelow(first);
    CountingHitZone& secondZone = zoneBelow(second);
    first.Activate(&Spawn({0.f, 0.f, 0.f}, engine::Quaternion::Identity()));
    second.Activate(&Spawn({2.f, 0.f, 0.f}, engine::Quaternion::Identity()));
    const int secondBefore = secondZone.resets;

    first.Deactivate();
    EXPECT_EQ(firstZone.resets, 1);
    EXPECT_EQ(secondZone.resets, secondBefore);  // the zombie still in play keeps its limb damage

    // A restart from a checkpoint deactivates twice: the second call finds a reset agent.
    first.Deactivate();
    EXPECT_EQ(firstZone.resets, 2);
    EXPECT_TRUE(first.BlackBoard.DontUpdate);
    EXPECT_FLOAT_EQ(first.BlackBoard.Health, first.BlackBoard.RealMaxHealth());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(AgentHumanTest, PushingLooseBodiesSkipsAMoveThatFlattensToNothing) {
    AgentHuman& agent = Agent("Zombie", E_AgentType::ZombieSlow1);
    SceneObject& crate = SceneObject::Create("Crate");
    crate.GetTransform().SetPosition({0.f, 0.f, 1.f});
    engine::BoxCollider& box = crate.AddComponent<engine::BoxCollider>();
    engine::Rigidbody& body = crate.AddComponent<engine::Rigidbody>();
    engine::ControllerColliderHit hit;
    hit.controller = agent.CharacterController();
    hit.collider = &box;

    struct Case {
        Vector3 move;
        Vector3 pushed;  // velocity given to the crate
    };
    const Case cases[] = {
        {{0.f, 0.f, 3.f}, {0.f, 0.f, 2.f}},     // flattened and normalised, times the pushing force
        {{3.f, 0.5f, 0.f}, {2.f, 0.f, 0.f}},    // a rising move pushes level
        {{0.f, -1.f, 0.f}, {0.f, 0.f, 2.f}},    // steeply down: along the agent's facing
        {{0.f, 1.f, 0.f}, {0.f, 0.f, 0.f}},     // straight up flattens to nothing: no push
        {{0.f, -0.7f, 0.f}, {0.f, 0.f, 0.f}},   // not steep enough for the facing, nothing flat either
    };
    for (const Case& c : cases) {
        body.SetVelocity(Vector3::Zero());
        hit.moveDirection = c.move;
        agent.OnControllerColliderHit(hit);
        const Vector3 v = body.Velocity();
        EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z));
        EXPECT_NEAR((v - c.pushed).Magnitude(), 0.f, 1e-4f) << c.move.x << " " << c.move.y << " " << c.move.z;
    }
    body.SetIsKinematic(true);
    hit.moveDirection = {0.f, 0.f, 1.f};
    agent.OnControllerColliderHit(hit);
    EXPECT_NEAR(body.Velocity().Magnitude(), 0.f, 1e-4f);
}

TEST_F(AgentHumanTest, ZombiesThinkEveryTenthOfASecondAndCatchUpByTeleportBehindTheTarget) {
    SceneObject& floor = SceneObject::Create("Floor");
    floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
    floor.AddComponent<engine::NavMeshSurfaceSource>().m_Size = {10.f, 1.f, 60.f};
    ASSERT_TRUE(engine::NavMesh::BuildFromScene());

    AgentHuman& player = Agent("Player", E_AgentType::Player, {0.f, 0.f, 16.f});
    player.Activate(&Spawn({0.f, 0.f, 16.f}, engine::Quaternion::Identity()));  // faces +z, away
    SceneObject& zombieObject = SceneObject::Create("Zombie");
    zombieObject.AddComponent<engine::CharacterController>();
    engine::NavMeshAgent& nav = zombieObject.AddComponent<engine::NavMeshAgent>();
    nav.m_Speed = 0.f;  // the path is only sampled, never walked
    AgentHuman& zombie = zombieObject.AddComponent<AgentHuman>();
    zombie.SetAgentType(E_AgentType::ZombieSlow1);
    zombie.Activate(&Spawn({0.f, 0.f, 0.f}, engine::Quaternion::Identity()));

    // A zombie thinks once per 0.1 s: a fact of 0.3 s life fades over three or four thinking steps,
    // 15 to 25 frames of 0.02 s (the player, thinking every frame, forgets it in three or four).
    Step(0.02f);
    zombie.AddFactToMemory(E_EventTypes::EnemyStep, &player, 0.3f, 0.f);
    int frames = 0;
    while (zombie.Memory().GetFact(E_EventTypes::EnemyStep) != nullptr && frames < 100) {
        Step(0.02f);
        ++frames;
    }
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 25);

    const auto aim = [&](float distance) {
        zombie.BlackBoard.VisibleTarget = &player;
        zombie.BlackBoard.DistanceToTarget = distance;
        zombie.BlackBoard.DirToTarget = (player.Position() - zombie.Position()).Normalized();
        zombie.TeleportTimer = 0.f;
    };
    ASSERT_TRUE(nav.SetDestination(player.Position()));
    Step(0.02f);

    // Exactly 15 m: not tried.
    aim(15.f);
    Step(0.02f);
    EXPECT_FLOAT_EQ(zombie.TeleportTimer, 0.f);

    // 16 m behind a target facing away, the point 7 m along the path also behind it: moved there,
    // and not tried again for 5 s.
    aim(16.f);
    Step(0.02f);
    float now = engine::Time::TimeSinceLevelLoad();
    EXPECT_NEAR(zombie.Position().z, 7.f, 0.3f);
    EXPECT_NEAR(zombie.TeleportTimer, now + 5.f, 0.03f);

    // Without a path to sample: tried again 1 s later.
    nav.ResetPath();
    aim(16.f);
    Step(0.02f);
    now = engine::Time::TimeSinceLevelLoad();
    EXPECT_NEAR(zombie.TeleportTimer, now + 1.f, 0.03f);

    // The target faces the zombie: 2 s later.
    player.GetTransform().SetRotation(engine::Quaternion::Euler(0.f, 180.f, 0.f));
    aim(16.f);
    const Vector3 before = zombie.Position();
    Step(0.02f);
    now = engine::Time::TimeSinceLevelLoad();
    EXPECT_NEAR(zombie.TeleportTimer, now + 2.f, 0.03f);
    EXPECT_NEAR((zombie.Position() - before).Magnitude(), 0.f, 0.05f);

    // A freshly configured zombie waits 10 s before any try.
    game::AgentHuman::ModData data;
    data.m_Type = E_AgentType::ZombieSlow1;
    data.m_Health = 50.f;
    zombie.ApplyModifications(data);
    EXPECT_NEAR(zombie.TeleportTimer, engine::Time::TimeSinceLevelLoad() + 10.f, 1e-3f);
}

TEST_F(AgentHumanTest, CollisionsPlannerTableAnimationRequestsAndContests) {
    // ToggleCollisions(false, true): box on, capsule and sphere off, listed colliders on the
    // IgnorePlayer layer, character controller off; (true, true) puts everything back.
    game::ObjectLayer::Setup();  // the layer numbers by name, as the loader finds them at start-up
    SceneObject& object = SceneObject::Create("Zombie");
    object.SetLayer(game::ObjectLayer::Enemy);
    SceneObject* parts[3];
    const char* names[3] = {"_Box", "_Capsule", "_Sphere"};
    for (int i = 0; i < 3; ++i) {
        parts[i] = &SceneObject::Create(names[i]);
        parts[i]->GetTransform().SetParent(&object.GetTransform());
    }
    SceneObject& limb = SceneObject::Create("Limb");
    limb.GetTransform().SetParent(&object.GetTransform());
    limb.SetLayer(game::ObjectLayer::Enemy);
    engine::BoxCollider& limbCollider = limb.AddComponent<engine::BoxCollider>();
    object.AddComponent<engine::CharacterController>();
    AgentHuman& zombie = object.AddComponent<AgentHuman>();
    zombie.SetAgentType(E_AgentType::ZombieSlow1);
    ASSERT_GE(zombie.Colliders.size(), 1u);
    zombie.ToggleCollisions(false, true);
    EXPECT_TRUE(parts[0]->ActiveSelf());
    EXPECT_FALSE(parts[1]->ActiveSelf());
    EXPECT_FALSE(parts[2]->ActiveSelf());
    EXPECT_TRUE(limbCollider.Enabled());
    EXPECT_EQ(limb.Layer(), game::ObjectLayer::IgnorePlayer);
    EXPECT_FALSE(zombie.CharacterController()->Enabled());
    zombie.ToggleCollisions(true, true);
    EXPECT_TRUE(parts[1]->ActiveSelf());
    EXPECT_EQ(limb.Layer(), game::ObjectLayer::Enemy);
    EXPECT_TRUE(zombie.CharacterController()->Enabled());

    // The planner's contest action is never carried; the table only counts what it holds.
    EXPECT_EQ(zombie.AddGOAPAction(game::E_GOAPAction::Contest), nullptr);
    EXPECT_EQ(zombie.GetNumberOfActions(), 0);

    // A clip request without a name changes nothing; with one it becomes the planner's wish.
    zombie.BlackBoard.Desires.Animation = "Before";
    EXPECT_FLOAT_EQ(zombie.PlayAnim("", game::E_TriState::True), 0.f);
    EXPECT_EQ(zombie.BlackBoard.Desires.Animation, "Before");
    EXPECT_FALSE(zombie.WorldState().GetWSProperty(E_PropKey::PlayAnim)->GetBool());
    zombie.PlayAnim("LookF", game::E_TriState::True);
    EXPECT_EQ(zombie.BlackBoard.Desires.Animation, "LookF");
    EXPECT_EQ(zombie.BlackBoard.Desires.Invulnerable, game::E_TriState::True);
    EXPECT_TRUE(zombie.WorldState().GetWSProperty(E_PropKey::PlayAnim)->GetBool());

    // Reconfigured from the pool, the speeds start from the kind's: both varied by one factor.
    game::AgentHuman::ModData data;
    data.m_Type = E_AgentType::ZombieSlow1;
    data.m_Health = 50.f;
    for (int i = 0; i < 5; ++i) {
        zombie.ApplyModifications(data);
        const float walk = zombie.BlackBoard.BaseSetup.MaxWalkSpeed, run = zombie.BlackBoard.BaseSetup.MaxRunSpeed;
        EXPECT_GE(walk, 1.1f * 0.9f - 1e-5f);
        EXPECT_LE(walk, 1.1f * 1.1f + 1e-5f);
        EXPECT_NEAR(run / 2.5f, walk / 1.1f, 1e-5f);
    }

    // A contest needs the zombie standing, in range, and no big heads in the player's equip list.
    game::Game& game = SceneObject::Create("Game").AddComponent<game::Game>();
    AgentHuman& player = Agent("Player", E_AgentType::Player);
    zombie.WorldState().SetWSProperty(E_PropKey::InContestRange, true);
    EXPECT_TRUE(zombie.CanDoContest(&player, true));
    EXPECT_FALSE(zombie.CanDoContest(nullptr, true));
    game::PPIItemData bigHeads;
    bigHeads.ID = game::E_ItemID::BigHeads;
    bigHeads.EquipSlotIdx = 0;
    game.PlayerPersistentInfo().EquipList.Items.push_back(bigHeads);
    EXPECT_FALSE(zombie.CanDoContest(&player, true));
    game.PlayerPersistentInfo().EquipList.Items.pop_back();
    zombie.WorldState().SetWSProperty(E_PropKey::BodyPose, game::E_BodyPose::Crawl);
    EXPECT_FALSE(zombie.CanDoContest(&player, true));
}

}  // namespace
