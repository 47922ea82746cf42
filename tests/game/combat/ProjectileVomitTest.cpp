// The shipped vomit gobs under the projectile manager: the still launch, the flight on its arc,
// the burst at the first obstacle or after the overrun, and the explosion each kind bursts into.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/characters/Agent.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/ExplosionCache.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/ProjectileVomit.h"
#include "game/combat/Throw.h"
#include "game/core/CoreFixture.h"
#include "game/core/Mission.h"
#include "game/core/ObjectLayer.h"

using engine::SceneObject;
using engine::Vector3;
using game::E_ProjectileType;
using game::ProjectileVomit;

namespace {

constexpr float kStep = 0.02f;  // one physics step per frame
const Vector3 kMouth(0.f, 1.7f, 0.f);

// What one explosion told a target; the tests read it after the gob has gone.
struct Blow {
    float damage;
    game::E_WeaponID weapon;
    game::Agent* attacker;
};
// Shared by all targets and lasting beyond each test, so it is cleared by the fixture and again
// for each case of a loop.
std::vector<Blow> g_blows;

class Target : public game::Agent {
public:
    // Records the blow without applying it, so the target takes any number of blows unchanged.
    void OnReceiveRangeDamage(game::Agent* attacker, float damage, const Vector3& /*impuls*/, game::E_WeaponID weaponID,
                              game::E_WeaponType /*weaponType*/) override {
        g_blows.push_back({damage, weaponID, attacker});
    }
    // The object's position is also the centre of its box, so the chest lies at mid-height.
    Vector3 ChestPosition() const override { return Position(); }
    bool IsAlive() const override { return true; }
    bool IsInvulnerable() const override { return false; }
    bool IsVisible() const override { return true; }
};

class ProjectileVomitTest : public test::CoreTest {
protected:
    ProjectileVomitTest() {
        // The steps below build on one another: the explosion pools are defined before Init fills
        // them, and the log is cleared last.
        g_blows.clear();
        engine::Time::SetFixedDeltaTime(kStep);
        game::ObjectLayer::Setup();
        game::Throw::ResetGravity();
        SceneObject& missionObject = SceneObject::Create("Mission");
        mission = &missionObject.AddComponent<game::Mission>();
        missionObject.SetActive(false);  // only its explosion pools are under test
        for (const char* path : {"Weapons/Explosions/VomitRed", "Weapons/Explosions/VomitGreen"})
            mission->m_ExplosionCache.Definition.push_back({engine::Resources::Load<engine::Prefab>(path), 1});
        // Has to follow the loop above, as it builds the pools from the definitions collected
        // there.
        mission->m_ExplosionCache.Init();
        manager = &SceneObject::Create("Level").AddComponent<game::ProjectileManager>();
        // Drops whatever loading the templates logged, so the error counts in the tests cover the
        // flights alone.
        log.Clear();
    }

    ProjectileVomit& Spit(E_ProjectileType type, const Vector3& destination, game::AgentHuman* zombie = nullptr) {
        game::ProjectileInitSettings settings;
        settings.Destination = destination;
        settings.Damage = 20.f;
        settings.Agent = zombie;
        const Vector3 d = destination - kMouth;
        // Adding the length of d to its height aims halfway between the target's direction and
        // straight up, the direction that needs the least speed. For a target 8 m away at mouth
        // height this is (0, 8, 8), or 45 degrees.
        manager->SpawnProjectile(type, kMouth, {d.x, d.y + d.Magnitude(), d.z}, settings);
        // The gob just spawned is the last in the active list.
        auto* gob = dynamic_cast<ProjectileVomit*>(manager->ActiveProjectiles.back().Get());
        EXPECT_NE(gob, nullptr);
        return *gob;
    }
    // Steps until the gob has burst (at most `seconds`); the time it took.
    float FlyUntilBurst(ProjectileVomit& gob, float seconds) {
        float t = 0.f;
        // The limit ends the loop for a gob that never bursts, and the returned time alone does
        // not tell the two apart, so callers check IsFinished as well.
        while (!gob.IsFinished() && t < seconds) {
            Step(kStep);
            t += kStep;
        }
        return t;
    }
    static SceneObject& Wall(const Vector3& at) {
        SceneObject& wall = SceneObject::Create("Wall");
        wall.GetTransform().SetPosition(at);
        // Ten metres tall, so a gob cannot arc over it: centred at a height of 1 it reaches up to
        // 6, while an 8 m arc from the mouth peaks at about 3.7.
        wall.AddComponent<engine::BoxCollider>().SetSize({4.f, 10.f, 0.2f});
        // Makes the new collider known to physics before the gob's first step.
        engine::Physics::SyncTransforms();
        return wall;
    }
    static Target& Victim(const Vector3& at) {
        SceneObject& object = SceneObject::Create("Victim");
        object.GetTransform().SetPosition(at);
        // At 1.8 m tall and placed at a height of 0.9, the victim stands on the ground.
        object.AddComponent<engine::BoxCollider>().SetSize({0.5f, 1.8f, 0.5f});
        engine::Physics::SyncTransforms();
        return object.AddComponent<Target>();
    }

    game::Mission* mission = nullptr;
    game::ProjectileManager* manager = nullptr;
};

TEST_F(ProjectileVomitTest, AGobThatMeetsNothingBurstsFiveSecondsPastItsAimTime) {
    const Vector3 aim(0.f, 1.7f, 8.f);
    ProjectileVomit& gob = Spit(E_ProjectileType::VomitRed, aim);
    // Launched at 45 degrees, a range of 8 m takes sqrt(2 * 8 / 9.81), about 1.28 s, so the
    // duration comes to about 6.28 s.
    const float arcTime = std::sqrt(2.f * 8.f / 9.81f);  // the least-speed arc between equal heights
    EXPECT_NEAR(gob.Duration, arcTime + 5.f, 0.05f);
    // The clock starts below zero: the time up to zero is the still launch, and the arc begins
    // when it gets there.
    EXPECT_NEAR(gob.FlightTime, -0.3f, 1e-6f);

    // Over the aim point at its aim time, still flying.
    for (float t = 0.f; t < 0.3f + arcTime - kStep / 2; t += kStep) Step(kStep);
    // The loop's bound is lowered by half a step so that rounding in the summed time cannot add a
    // step. The gob covers about 0.13 m of ground per step, well within the half metre allowed.
    EXPECT_NEAR((gob.GetTransform().Position() - aim).Magnitude(), 0.f, 0.5f);
    EXPECT_FALSE(gob.IsFinished());

    // The limit of 6 s leaves room beyond the expected 5, so a late burst shows as a wrong time.
    const float more = FlyUntilBurst(gob, 6.f);
    EXPECT_TRUE(gob.IsFinished());
    EXPECT_NEAR(more, 5.f, 3 * kStep);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ProjectileVomitTest, AGobHoldsStillForItsFirstThreeTenthsAndCannotBurstMeanwhile) {
    // The near face is 0.2 m from the mouth, so a gob that moved or tested for obstacles early
    // would burst during the hold.
    Wall({0.f, 1.7f, 0.3f});  // right in front of the mouth
    ProjectileVomit& gob = Spit(E_ProjectileType::VomitRed, {0.f, 1.7f, 6.f});
    for (int i = 0; i < 14; ++i) {
        Step(kStep);
        // Exact equality is meant: 14 steps are 0.28 s, still inside the hold, so the position
        // must not have changed at all.
        ASSERT_EQ(gob.GetTransform().Position(), kMouth) << "step " << i;
        ASSERT_FALSE(gob.IsFinished());
        ASSERT_EQ(gob.CurrentParticle.Get(), nullptr) << "no trail yet";
    }
    FlyUntilBurst(gob, 0.3f);
    EXPECT_TRUE(gob.IsFinished()) << "then it meets the wall at once";

    // A gob given back before its trail came up never shows it.
    ProjectileVomit& early = Spit(E_ProjectileType::VomitRed, {0.f, 1.7f, -6.f});
    Step(kStep);
    // Returned after 0.02 s, well before the hold ends. The 30 steps that follow run 0.6 s, past
    // the moment its trail would have come up.
    manager->ReturnProjectile(&early);
    for (int i = 0; i < 30; ++i) Step(kStep);
    EXPECT_EQ(early.CurrentParticle.Get(), nullptr);
}

TEST_F(ProjectileVomitTest, AGobSpatAtATargetBehindAWallBurstsAtTheWall) {
    Wall({0.f, 1.f, 4.f});
    Target& victim = Victim({0.f, 0.9f, 8.f});
    ProjectileVomit& gob = Spit(E_ProjectileType::VomitRed, {0.f, 1.7f, 8.f});
    const float t = FlyUntilBurst(gob, 8.f);
    EXPECT_TRUE(gob.IsFinished());
    // The wall stands halfway along the arc, so the burst comes well ahead of the time the gob
    // would need to reach its aim.
    EXPECT_LT(t, 0.3f + std::sqrt(2.f * 8.f / 9.81f)) << "before its aim time";
    EXPECT_NEAR(gob.GetTransform().Position().z, 4.f, 0.6f) << "at most one step past the wall";
    // The explosion acts in the frame after the burst, so without this step an empty list would
    // prove nothing.
    Step(kStep);
    EXPECT_TRUE(g_blows.empty()) << "the wall shields " << victim.Owner().Name();
}

TEST_F(ProjectileVomitTest, EachKindBurstsIntoItsOwnExplosionCreditedToTheZombie) {
    struct Case {
        E_ProjectileType type;
        game::E_WeaponID weapon;
    };
    const Case cases[] = {{E_ProjectileType::VomitRed, game::E_WeaponID::VomitRed},
                          {E_ProjectileType::VomitGreen, game::E_WeaponID::VomitGreen}};
    for (const Case& c : cases) {
        SCOPED_TRACE(game::E_ProjectileTypeName(c.type));
        g_blows.clear();
        Target& victim = Victim({0.f, 0.9f, 6.f});
        // The aim, at a height of 1.7, is just inside the top of the victim's box, which ends at
        // 1.8, so the gob bursts on the victim.
        ProjectileVomit& gob = Spit(c.type, {0.f, 1.7f, 6.f});
        FlyUntilBurst(gob, 4.f);
        ASSERT_TRUE(gob.IsFinished());
        ASSERT_NE(gob.CurrentParticle.Get(), nullptr) << "the splash plays";
        Step(kStep);  // the explosion's first frame
        ASSERT_EQ(g_blows.size(), 1u);
        EXPECT_EQ(g_blows[0].weapon, c.weapon);
        EXPECT_GT(g_blows[0].damage, 0.f);
        // At most the damage Spit puts into the settings.
        EXPECT_LE(g_blows[0].damage, 20.f);
        // Kept in a reference of its own, which reads as null once the object is removed, so the
        // splash can be followed after the gob is done with it.
        const engine::Ref<SceneObject> splash = gob.CurrentParticle;
        // Removed before the next kind is spat, so that its explosion finds a single target.
        Destroy(victim.Owner());
        for (int i = 0; i < 60; ++i) Step(kStep);
        EXPECT_NE(splash.Get(), nullptr) << "the splash plays out";
        // The splash is still there 1.2 s after the burst and gone by 3.6 s.
        for (int i = 0; i < 120; ++i) Step(kStep);
        EXPECT_EQ(splash.Get(), nullptr) << "and is removed after";
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
