/*
 * Drives a running mission through the player's revival and through the removal of a dead zombie.
 * Zombies are built by hand around the player and listed in a zone, then damage, the revive dialog
 * or a dissolve is triggered and frames are stepped until the effect is due. The revival runs over
 * several frames, with the player's invulnerability marking its span, so the tests wait for that
 * flag to drop before they look at the results. A mission has to be started first, since the
 * helpers reach for the player and the zone.
 */
#include <gtest/gtest.h>

#include <string>

#include "MissionFixture.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "game/ai/SpawnManager.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/TimeManager.h"
#include "game/hud/GuiHUD.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::AgentHuman;

class AgentRevivalTest : public test::MissionTest {
protected:
    // A living zombie at `offset` from the player, listed in zone 0.
    AgentHuman& Zombie(const std::string& name, Vector3 offset) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(PlayerAgent().Position() + offset);
        auto& agent = object.AddComponent<AgentHuman>();
        agent.SetAgentType(game::E_AgentType::ZombieSlow1);
        agent.BlackBoard.BaseSetup.MaxHealth = 100.f;
        // The reset comes after the maximum is set, so that the zombie starts with its full 100
        // health, which later checks count on.
        agent.Reset();
        Zone(0).AddEnemy(agent);
        return agent;
    }
    AgentHuman& PlayerAgent() { return *game::Player::Instance()->Owner(); }
    int Kills() const { return game::Game::Instance()->MissionResultData.KilledZombies; }
};

TEST_F(AgentRevivalTest, TheRevivalKillsTheZombiesWithinEightMetresOnly) {
    StartMission();
    AgentHuman& player = PlayerAgent();
    // The three offsets pin down the radius: exactly 8 m still dies, 8.01 m survives, and the
    // close one stands about 1.41 m away on the diagonal.
    AgentHuman& near = Zombie("Near", {8.f, 0.f, 0.f});
    AgentHuman& far = Zombie("Far", {0.f, 0.f, 8.01f});
    AgentHuman& close = Zombie("Close", {-1.f, 0.f, 1.f});
    const int kills = Kills();
    const int money = game::Game::Instance()->PlayerPersistentInfo().roundMoney();
    // Nearly dead on purpose, so that full health at the end can only come from the revival.
    player.BlackBoard.Health = 1.f;

    player.ReviveAndKill();
    EXPECT_TRUE(player.BlackBoard.Invulnerable);
    // Hits do nothing while it runs.
    player.TakeDamage(&near, 500.f, nullptr, {}, game::E_WeaponID::None, game::E_WeaponType::Melee,
                      game::E_BodyPart::Body, false);
    EXPECT_FLOAT_EQ(player.BlackBoard.Health, 1.f);
    ASSERT_TRUE(StepUntil([&] { return !player.BlackBoard.Invulnerable; }, 5.f));

    EXPECT_FLOAT_EQ(player.BlackBoard.Health, player.BlackBoard.RealMaxHealth());
    EXPECT_FALSE(near.IsAlive());
    EXPECT_FALSE(close.IsAlive());
    EXPECT_TRUE(far.IsAlive());
    EXPECT_FLOAT_EQ(far.BlackBoard.Health, 100.f);
    // The routine's kills are the player's, without weapon money.
    EXPECT_EQ(Kills(), kills + 2);
    EXPECT_EQ(game::Game::Instance()->PlayerPersistentInfo().roundMoney(), money);
}

TEST_F(AgentRevivalTest, TheReviveOffersOkRevivesThePlayerThroughTheRevival) {
    StartMission();
    game::GuiHUD* hud = game::GuiHUD::Instance();
    // The dialog is looked for right after the fatal blow, so a HUD has to exist before it falls.
    if (hud == nullptr) hud = &SceneObject::Create("Hud").AddComponent<game::GuiHUD>();
    AgentHuman& player = PlayerAgent();
    AgentHuman& zombie = Zombie("Biter", {1.f, 0.f, 0.f});

    player.TakeDamage(&zombie, 10000.f, nullptr, {}, game::E_WeaponID::None, game::E_WeaponType::Melee,
                      game::E_BodyPart::Body, false);
    ASSERT_TRUE(hud->ReviveDialogShown());
    EXPECT_FALSE(player.IsAlive());
    if (game::TimeManager::Instance() != nullptr) {
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.f);  // paused while the offer shows
    }

    hud->ReviveDialogOk();
    EXPECT_FALSE(hud->ReviveDialogShown());
    // The zombie stands 1 m away, well within the revival's reach, so the same wait covers its
    // death.
    ASSERT_TRUE(StepUntil([&] { return !player.BlackBoard.Invulnerable; }, 5.f));
    EXPECT_TRUE(player.IsAlive());
    EXPECT_FALSE(zombie.IsAlive());
    EXPECT_FALSE(player.DeathHandled());
    EXPECT_FALSE(player.BlackBoard.DontUpdate);
}

TEST_F(AgentRevivalTest, ADeadZombieDissolvesAndGoesBackWithItsCountsSettled) {
    StartMission();
    game::SpawnManager& spawn = *game::SpawnManager::CreateInstance({});
    int died = 0, despawned = 0;
    // The handlers hold references to these local counters, so the manager is destroyed further
    // down, before the counters go out of scope.
    spawn.OnEnemyDead.Add([&](AgentHuman*) { ++died; });
    spawn.OnEnemyDespawn.Add([&](AgentHuman*) { ++despawned; });
    AgentHuman& zombie = Zombie("Walker", {3.f, 0.f, 0.f});
    zombie.SetAgentType(game::E_AgentType::Walker1);
    SceneObject& eyes = SceneObject::Create("Eyes");
    eyes.GetTransform().SetParent(&zombie.GetTransform());
    auto& eyeClips = eyes.AddComponent<engine::Animation>();
    // Bare clips will do, as only the name of the one playing is checked.
    for (const char* clip : {"eye_green", "eye_green_off"}) eyeClips.AddClip(engine::AnimationClip::Create(clip, 1.f));
    zombie.TransformEye = &eyes.GetTransform();

    zombie.TakeDamage(&PlayerAgent(), 500.f, nullptr, {}, game::E_WeaponID::Colt1911, game::E_WeaponType::Pistol,
                      game::E_BodyPart::Body, false);
    ASSERT_FALSE(zombie.IsAlive());
    zombie.Dissolve(0.5f);
    EXPECT_EQ(died, 1);
    EXPECT_TRUE(eyeClips.IsPlaying("eye_green_off"));
    // The two waits bracket the moment of removal: after 20 frames the body is still there, after
    // 30 it has gone back.
    StepFrames(20, kFrame);
    EXPECT_EQ(despawned, 0);  // still lying
    StepFrames(10, kFrame);
    EXPECT_EQ(despawned, 1);
    EXPECT_EQ(spawn.DeadNum(), 0);
    // Back in the pool: switched off and reset for its next life.
    EXPECT_FALSE(zombie.Owner().ActiveSelf());
    // The 500 damage had used up its health, so 100 here shows that the reset has run.
    EXPECT_FLOAT_EQ(zombie.BlackBoard.Health, 100.f);
    EXPECT_FALSE(zombie.DeathHandled());
    game::SpawnManager::DestroyInstance();

    // The player never dissolves.
    PlayerAgent().Dissolve(0.f);
    StepFrames(5, kFrame);
    EXPECT_TRUE(PlayerAgent().Owner().ActiveSelf());
}

}  // namespace
