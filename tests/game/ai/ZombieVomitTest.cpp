// A vomiting zombie in a test level spits at a standing player: the red gob flies, bursts at the
// player and hurts it.

#include <gtest/gtest.h>

#include "ZombieLevel.h"
#include "engine/data/Resources.h"
#include "game/characters/AnimComponent.h"
#include "game/combat/ExplosionCache.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/ProjectileVomit.h"
#include "game/core/Mission.h"

namespace {

using engine::Vector3;
using game::E_AgentType;

// Adds a mission with explosion pools to the level, for the gobs to burst with.
class ZombieVomitTest : public test::ZombieLevel {
protected:
    ZombieVomitTest() {
        engine::SceneObject& missionObject = engine::SceneObject::Create("Mission");
        game::Mission& mission = missionObject.AddComponent<game::Mission>();
        missionObject.SetActive(false);  // the level's flow is not under test: only its pools
        // The definitions must be filled in before `Init` runs, with a count of 2 for each of the
        // two colours.
        for (const char* path : {"Weapons/Explosions/VomitRed", "Weapons/Explosions/VomitGreen"})
            mission.m_ExplosionCache.Definition.push_back({engine::Resources::Load<engine::Prefab>(path), 2});
        mission.m_ExplosionCache.Init();
        // The base constructor has already run and added the `ProjectileManager` to the scene.
        // Each test still asserts the pointer first, so a missing manager ends the test instead of
        // crashing it.
        manager = game::ProjectileManager::Instance();
        // A bare mission misses the level's zone controller and says so; nothing here needs it.
        EXPECT_EQ(log.ErrorCount(), log.Count(engine::LogLevel::Error, "Global NES-Controller not found"));
        // Clearing comes after the check that the known message was the only error. The gob test
        // below expects an error count of zero and would otherwise fail on it.
        log.Clear();
    }
    game::ProjectileManager* manager = nullptr;
};

TEST_F(ZombieVomitTest, AVomitingZombieSpitsAtAStandingPlayerAndHurtsIt) {
    ASSERT_NE(manager, nullptr);
    game::AgentHuman& player = SpawnPlayer();
    StepFrames(2);
    const float before = player.BlackBoard.Health;
    game::AgentHuman& zombie =
        SpawnZombie(TemplateOf(E_AgentType::Vomitter1), E_AgentType::Vomitter1, {0.f, 0.f, 7.f});
    bool vomited = false, gobFlew = false;
    float nearest = 1e9f;
    // Stops at the first loss of health, so `nearest` below covers just the time up to the hit, or
    // 20 s if none comes.
    for (int frame = 0; frame < 20 * 30 && player.BlackBoard.Health >= before; ++frame) {
        Step(1.f / 30.f);
        vomited |= zombie.BlackBoard.MotionType == game::E_MotionType::Vomit;
        // The list may hold projectiles of other classes. The cast yields null for those and they
        // are skipped, while a red gob counts once its flight time has moved past zero.
        for (const auto& projectile : manager->ActiveProjectiles)
            if (const auto* gob = dynamic_cast<const game::ProjectileVomit*>(projectile.Get()))
                gobFlew |= gob->ProjectileType == game::E_ProjectileType::VomitRed && gob->FlightTime > 0.f;
        nearest = std::min(nearest, (zombie.Position() - player.Position()).Magnitude());
    }
    EXPECT_TRUE(vomited);
    EXPECT_TRUE(gobFlew);
    EXPECT_LT(player.BlackBoard.Health, before) << "the gob's burst hurt the player";
    EXPECT_GT(nearest, zombie.BlackBoard.WeaponRange) << "from a distance, not by a blow";
}

// Spawns the gobs directly, with no zombie in the level, and gives both colours the same damage,
// so a difference in health comes from the projectile type.
TEST_F(ZombieVomitTest, ARedGobHurtsTheStandingPlayerAndAGreenOneDoesNot) {
    ASSERT_NE(manager, nullptr);
    game::AgentHuman& player = SpawnPlayer();
    StepFrames(2);
    struct Case {
        game::E_ProjectileType type;
        bool hurts;
    };
    for (const Case c : {Case{game::E_ProjectileType::VomitRed, true}, Case{game::E_ProjectileType::VomitGreen, false}}) {
        SCOPED_TRACE(game::E_ProjectileTypeName(c.type));
        player.BlackBoard.Health = player.BlackBoard.RealMaxHealth();
        const float before = player.BlackBoard.Health;
        game::ProjectileInitSettings settings;
        settings.Damage = 15.f;
        settings.Destination = player.EyePosition();
        const Vector3 mouth(0.f, 1.7f, 6.f);
        const Vector3 d = settings.Destination - mouth;
        // Adding the length of `d` to its height turns the straight line into a lob. With the eyes
        // level with the mouth, `d` would be (0, 0, -6) and the vector (0, 6, -6), which is 45
        // degrees upwards.
        manager->SpawnProjectile(c.type, mouth, {d.x, d.y + d.Magnitude(), d.z}, settings);
        // 120 frames give the gob 4 s to fly and burst before the health is read.
        StepFrames(4 * 30, 1.f / 30.f);
        if (c.hurts)
            EXPECT_LT(player.BlackBoard.Health, before);
        else
            EXPECT_EQ(player.BlackBoard.Health, before);
        EXPECT_TRUE(player.IsAlive());
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
