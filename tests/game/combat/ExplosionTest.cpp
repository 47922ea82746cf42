// Explosions from the mission's pools over small scenes of victims: the linear fall-off, each agent
// struck once through the first of its colliders the blast reaches, what blocks the blast and what
// does not, and the pools' growth, unknown templates and return after the blast.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/Agent.h"
#include "game/combat/Explosion.h"
#include "game/combat/ExplosionCache.h"
#include "game/combat/HitZone.h"
#include "game/combat/MeleeDamageData.h"
#include "game/combat/IHitZoneOwner.h"
#include "game/core/Mission.h"
#include "game/core/ObjectLayer.h"
#include "game/foundation/DeviceInfo.h"
#include "game/core/CoreFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::Explosion;

namespace {

// One delivery of area damage. `victim` is the name of the agent's object, or of the hit zone's
// object for a level object, so the tests look blows up by name.
struct Blow {
    std::string victim;
    float damage;
    Vector3 impulse;
    game::E_WeaponID weapon;
    game::E_WeaponType type;
};
// Global so that victims can record without knowing the test. It outlives a single test, hence the
// clearing in the fixture's constructor and between the phases of a test.
std::vector<Blow> g_blows;

// An agent that records the area damage it receives.
class Victim : public game::Agent {
public:
    void OnReceiveRangeDamage(game::Agent* /*attacker*/, float damage, const Vector3& impuls, game::E_WeaponID weaponID,
                              game::E_WeaponType weaponType) override {
        g_blows.push_back({Owner().Name(), damage, impuls, weaponID, weaponType});
    }
    // Fixed answers: an agent that is alive, visible and vulnerable, so a missing blow points at
    // the blast's reach or at an obstacle and not at the agent's state.
    Vector3 ChestPosition() const override { return Position(); }
    bool IsAlive() const override { return true; }
    bool IsInvulnerable() const override { return false; }
    bool IsVisible() const override { return true; }
};

// A damageable level object that owns hit zones.
class ZoneOwner : public engine::Component, public game::IHitZoneOwner {
public:
    // Projectile and melee hits are ignored, so whatever reaches `g_blows` came as range damage.
    void OnHitZoneProjectileHit(game::HitZone& /*zone*/, game::Projectile& /*projectile*/) override {}
    void OnHitZoneMeleeDamage(game::HitZone& /*zone*/, game::MeleeDamageData& /*data*/) override {}
    void OnHitZoneRangeDamage(game::HitZone& zone, game::Agent* /*attacker*/, float damage, const Vector3& impulse,
                              game::E_WeaponID weaponID, game::E_WeaponType weaponType) override {
        // Records the zone's object and not the owner's, which lets a test tell apart the parts of
        // one level object.
        g_blows.push_back({zone.Owner().Name(), damage, impulse, weaponID, weaponType});
    }
};

// Full damage of 100 up to 2 m, then a linear drop to nothing at 5 m: damage = 100 * (5 -
// distance) / (5 - 2).
constexpr const char* kTemplate = R"({"name": "Blast", "layer": 2, "components": [
    {"type": "Explosion", "fields": {"m_DamageRadius": 5, "m_MaxDamageRadius": 2, "m_MaxDamage": 100}}]})";

class ExplosionTest : public test::CoreTest {
protected:
    // The definition must be in the list before Init, which fills the pool with two explosions.
    // The log is cleared last, so messages from the set-up do not enter the tests' counts.
    ExplosionTest() {
        g_blows.clear();
        game::ObjectLayer::Setup();
        SceneObject& missionObject = SceneObject::Create("Mission");
        mission = &missionObject.AddComponent<game::Mission>();
        missionObject.SetActive(false);  // only its pools are under test
        blast = engine::Prefab::FromText(kTemplate, "Blast");
        mission->m_ExplosionCache.Definition.push_back({blast, 2});
        mission->m_ExplosionCache.Init();
        log.Clear();
    }

    // A 0.2 m box whose near face lies `distance` m from the blast at (0, 1, 0), along +x, or along
    // -x for a negative distance.
    static SceneObject& Box(const std::string& name, float distance) {
        SceneObject& object = SceneObject::Create(name);
        // The centre lies half the box's width beyond the requested distance, on the outer side: 1
        // gives x = 1.1 and -4.8 gives -4.9. The blast measures to the nearest point, so the face
        // has to be at `distance`.
        object.GetTransform().SetPosition({distance + (distance < 0.f ? -0.1f : 0.1f), 1.f, 0.f});
        object.AddComponent<engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
        return object;
    }
    static Victim& Agent(const std::string& name, float distance) {
        SceneObject& object = Box(name, distance);
        return object.AddComponent<Victim>();
    }
    // `x` is the centre of a slab 0.1 m thick. It reaches 2 m to each side of the blast's axis and
    // so hides the boxes placed behind it.
    static SceneObject& WallAt(float x, int layer = 0) {
        SceneObject& wall = SceneObject::Create("Wall");
        wall.SetLayer(layer);
        wall.GetTransform().SetPosition({x, 1.f, 0.f});
        wall.AddComponent<engine::BoxCollider>().SetSize({0.1f, 4.f, 4.f});
        return wall;
    }
    // Takes an explosion from the pool without setting it off; the blast comes with the next Step.
    // Tests use that gap to change its fields. The sync first brings colliders moved since the
    // last step up to date in the physics scene.
    Explosion* Blast(std::vector<engine::Ref<engine::Transform>> exempt = {}) {
        engine::Physics::SyncTransforms();
        return mission->Explosions().Get(blast, {0.f, 1.f, 0.f}, engine::Quaternion::Identity(), std::move(exempt));
    }
    float DamageTo(const std::string& name) const {
        float total = 0.f;
        for (const Blow& blow : g_blows)
            if (blow.victim == name) total += blow.damage;
        return total;
    }
    int BlowsTo(const std::string& name) const {
        int count = 0;
        for (const Blow& blow : g_blows) count += blow.victim == name;
        return count;
    }

    game::Mission* mission = nullptr;
    std::shared_ptr<engine::Prefab> blast;
};

TEST_F(ExplosionTest, DamageFallsOffLinearlyFromTheFullDamageRadius) {
    struct Case {
        float distance, expected;  // the victim's nearest point, metres; damage, -1: none
    };
    // At 3.5 m the damage is 100 * 1.5 / 3 = 50, at 4.5 m 100 * 0.5 / 3, about 16.7. At exactly 5
    // m the formula gives zero, and no blow at all is expected rather than one of zero damage.
    const Case cases[] = {{0.5f, 100.f}, {1.f, 100.f}, {2.f, 100.f}, {3.5f, 50.f}, {4.5f, 100.f / 6.f}, {5.f, -1.f}};
    for (const Case& c : cases) {
        // A name for each distance, so blows from earlier cases can stay in `g_blows` for the
        // checks after the loop.
        const std::string name = "at " + std::to_string(c.distance);
        SCOPED_TRACE(name);
        Victim& victim = Agent(name, c.distance);
        Explosion* explosion = Blast();
        ASSERT_NE(explosion, nullptr);
        // Set after the explosion leaves the pool and before the step that sets it off; the weapon
        // is handed on with each blow.
        explosion->FromWeapon = game::E_WeaponID::VomitRed;
        Step();
        EXPECT_TRUE(explosion->Exploded());
        // A victim left standing would be between the blast and the next, more distant one.
        Destroy(victim.Owner());
        Step();  // gone before the next case
        if (c.expected < 0.f) {
            EXPECT_EQ(BlowsTo(name), 0);
            continue;
        }
        ASSERT_EQ(BlowsTo(name), 1);
        EXPECT_NEAR(DamageTo(name), c.expected, 0.05f);
    }
    // The victims stood along +x, so an impulse with x close to 1 points straight away from the
    // centre.
    for (const Blow& blow : g_blows) {
        EXPECT_EQ(blow.weapon, game::E_WeaponID::VomitRed);
        EXPECT_EQ(blow.type, game::E_WeaponType::Explosion);
        EXPECT_NEAR(blow.impulse.x, 1.f, 1e-3f) << "away from the blast";
    }
}

TEST_F(ExplosionTest, EqualRadiiDealFullDamageEverywhereInsideAndZeroDamageDealsNothing) {
    Agent("near", 1.f);
    // On the opposite side of the blast, so the near victim cannot shield it, and just inside the
    // radius of 5 m.
    Agent("far", -4.8f);
    Explosion* full = Blast();
    // With both radii at 5 the span of the fall-off is zero. The damage must stay at the full 100
    // and not suffer from a division by that span.
    full->damageMaxRadius = full->damageRadius;
    Step();
    EXPECT_NEAR(DamageTo("near"), 100.f, 1e-3f);
    EXPECT_NEAR(DamageTo("far"), 100.f, 1e-3f);

    g_blows.clear();
    Explosion* harmless = Blast();
    // Zero damage suppresses the blows but not the explosion itself, which still counts as
    // exploded.
    harmless->damage = 0.f;
    Step();
    EXPECT_TRUE(harmless->Exploded());
    EXPECT_TRUE(g_blows.empty());
}

TEST_F(ExplosionTest, ASolidColliderBlocksTheBlastButTriggersEnemiesAndExemptNodesDoNot) {
    Agent("behind a wall", 3.f);
    // The wall spans x = 1.95 to 2.05, between the blast and the victim's near face at 3 m.
    WallAt(2.f);
    Step();
    Explosion* first = Blast();
    ASSERT_NE(first, nullptr);
    Step();
    EXPECT_EQ(BlowsTo("behind a wall"), 0);

    struct Case {
        const char* what;
        int layer;
        bool trigger, exempt;
    };
    // Each row changes one property of an obstacle that would otherwise block like the wall above:
    // trigger, layer or exemption.
    const Case cases[] = {
        {"a trigger volume", 0, true, false},
        {"a zombie's body", game::ObjectLayer::Enemy, false, false},
        {"a zombie's box", game::ObjectLayer::EnemyBox, false, false},
        {"an exempt node", 0, false, true},
    };
    // Lanes are 20 m apart along z and the blast reaches 5 m, so victims and walls of other cases
    // play no part. The first lane is already clear of the wall at z = 0.
    float lane = 0.f;  // each case on a lane of its own, out of the others' reach
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lane += 20.f;
        Victim& victim = Agent(c.what, 3.f);
        // Agent() places the box at z = 0, so it is moved to its lane here. The centre at 3.1
        // keeps the near face 3 m from the blast.
        victim.GetTransform().SetPosition({3.1f, 1.f, lane});
        SceneObject& between = WallAt(2.f, c.layer);
        between.GetTransform().SetPosition({2.f, 1.f, lane});
        between.GetComponent<engine::BoxCollider>()->SetIsTrigger(c.trigger);
        std::vector<engine::Ref<engine::Transform>> exempt;
        if (c.exempt) exempt.emplace_back(between.GetTransform());
        // Blast() fires at z = 0 only, so this test asks the pool directly and has to sync the
        // moved colliders itself.
        engine::Physics::SyncTransforms();
        Explosion* explosion = mission->Explosions().Get(blast, {0.f, 1.f, lane}, engine::Quaternion::Identity(), exempt);
        ASSERT_NE(explosion, nullptr);
        Step();
        EXPECT_EQ(BlowsTo(c.what), 1);
    }
}

TEST_F(ExplosionTest, AnAgentIsStruckOnceThroughTheFirstOfItsCollidersTheBlastReaches) {
    // Two colliders of one agent in the sphere, the near one behind a wall: struck once, through
    // the far one in the open.
    Victim& zombie = Agent("zombie", 1.f);
    SceneObject& leg = SceneObject::Create("Leg");
    leg.GetTransform().SetParent(&zombie.GetTransform(), false);
    // Puts the leg at (1.1, 1, 2). The line to it from the blast passes x = 0.6 at z of about 1.1,
    // clear of the narrowed wall, which ends at z = 0.5.
    leg.GetTransform().SetLocalPosition({0.f, 0.f, 2.f});
    leg.AddComponent<engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
    SceneObject& wall = WallAt(0.6f);
    wall.GetComponent<engine::BoxCollider>()->SetSize({0.1f, 4.f, 1.f});  // covers the near one only
    Blast();
    Step();
    EXPECT_EQ(BlowsTo("zombie"), 1);
    // The leg's nearest point is about 2.15 m away, already in the fall-off, so the test asks for
    // some damage and not for the full 100.
    EXPECT_GT(DamageTo("zombie"), 0.f);

    g_blows.clear();
    Destroy(wall);
    // Lets the destruction of the wall take effect before the next blast looks for obstacles.
    Step();
    Blast();
    Step();
    EXPECT_EQ(BlowsTo("zombie"), 1) << "both colliders in the open: still struck once";
}

TEST_F(ExplosionTest, EachHitZoneOfALevelObjectTakesItsOwnShare) {
    SceneObject& crate = SceneObject::Create("Crate");
    crate.AddComponent<ZoneOwner>();
    // The parts lie on opposite sides, so neither shields the other. At 1 m the share is the full
    // 100, at 3.5 m it is 50; unlike an agent's colliders, both zones are struck by the same
    // blast.
    for (float distance : {1.f, -3.5f}) {
        SceneObject& part = Box("part at " + std::to_string(distance), distance);
        // Keeps the world position, so the distance set by Box() still holds under the crate. The
        // parts have no owner of their own; their blows arrive through the crate's ZoneOwner.
        part.GetTransform().SetParent(&crate.GetTransform(), true);
        part.AddComponent<game::HitZone>();
    }
    Blast();
    Step();
    EXPECT_EQ(BlowsTo("part at " + std::to_string(1.f)), 1);
    EXPECT_NEAR(DamageTo("part at " + std::to_string(1.f)), 100.f, 0.05f);
    EXPECT_NEAR(DamageTo("part at " + std::to_string(-3.5f)), 50.f, 0.05f);
}

TEST_F(ExplosionTest, PoolsGrowOneAtATimeAndTakeTheirExplosionsBackAfterTheBlast) {
    game::ExplosionCache& cache = mission->Explosions();
    EXPECT_EQ(cache.FreeCount(blast), 2);
    std::vector<Explosion*> taken;
    // Four requests against a pool of two: the last two each grow it by one and log a warning,
    // hence the two warnings below.
    for (int i = 0; i < 4; ++i) taken.push_back(Blast());
    for (Explosion* explosion : taken) ASSERT_NE(explosion, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "ExplosionCache: Cache for item "), 2);
    EXPECT_EQ(cache.FreeCount(blast), 0);
    taken[0]->causer = nullptr;
    // These values are changed on purpose, to show that a used explosion does not carry them into
    // its next blast.
    taken[0]->damage = 7.f;
    taken[1]->FromWeapon = game::E_WeaponID::VomitRed;  // as a gob of vomit sets it

    Step();  // the blasts
    Step();  // nothing plays on: back to the pool
    // The two explosions added by growth stay in the pool, so it holds four and not the original
    // two.
    EXPECT_EQ(cache.FreeCount(blast), 4);
    for (Explosion* explosion : taken) {
        EXPECT_FALSE(explosion->Owner().ActiveSelf());
        EXPECT_FALSE(explosion->Exploded());
        EXPECT_EQ(explosion->cacheKey, nullptr);
    }
    EXPECT_EQ(taken[0]->damage, 100.f) << "restored from the template";
    EXPECT_EQ(taken[1]->FromWeapon, game::E_WeaponID::None) << "the next blast of the pool is no vomit";

    // Built from the same text but never listed in the definition. A matching content does not
    // make it known to the cache, which returns null and logs an error.
    const std::shared_ptr<engine::Prefab> unknown = engine::Prefab::FromText(kTemplate, "Unlisted");
    EXPECT_EQ(cache.Get(unknown, {}, engine::Quaternion::Identity()), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ExplosionCache: unknown type "), 1);
    // Returning null is logged as an error and otherwise has no effect.
    cache.Return(nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ExplosionCache: sombody is trying return null object to cache"), 1);

    // A checkpoint restart gives back what is still running.
    Explosion* running = Blast();
    ASSERT_NE(running, nullptr);
    cache.Reset();
    EXPECT_FALSE(running->Owner().ActiveSelf());
    EXPECT_EQ(cache.FreeCount(blast), 4);
}

TEST_F(ExplosionTest, ALowGradeDeviceSkipsTheParticlesOfABlastNearTheCameraButNotItsDamage) {
    // The burst does not play by itself, so if it plays, the explosion started it. Emission lasts
    // 0.5 s and particles live up to 0.3 s more, which bounds how long the explosion stays out.
    const std::shared_ptr<engine::Prefab> sparks = engine::Prefab::FromText(R"({"name": "Sparks", "layer": 2,
        "components": [{"type": "Explosion", "fields": {"m_DamageRadius": 5, "m_MaxDamage": 10}}],
        "children": [{"name": "Burst", "components": [{"type": "ParticleSystem", "fields": {
            "m_Duration": 0.5, "m_Loop": false, "m_PlayOnAwake": false,
            "m_StartLifetime": {"min": 0.2, "max": 0.3}, "m_Bursts": [{"time": 0, "count": 5}]}}]}]})",
                                                                             "Sparks");
    mission->m_ExplosionCache.Clear();
    // Replaces the fixture's pool with one holding a single explosion. The second case can reuse
    // it because the first waits for its return.
    mission->m_ExplosionCache.Definition.push_back({sparks, 1});
    mission->m_ExplosionCache.Init();
    SceneObject& cameraObject = SceneObject::Create("MainCamera");
    cameraObject.SetTag("MainCamera");
    // Three metres from the blast, near enough for the low grade to drop the particles. The tag
    // above marks this as the main camera.
    cameraObject.GetTransform().SetPosition({0.f, 1.f, -3.f});
    cameraObject.AddComponent<engine::Camera>();
    Agent("victim", 1.f);

    struct Case {
        game::DeviceInfo::Performance grade;
        bool particles;
    };
    for (const Case c : {Case{game::DeviceInfo::Performance::Low, false}, Case{game::DeviceInfo::Performance::High, true}}) {
        SCOPED_TRACE(static_cast<int>(c.grade));
        // The grade is set before the explosion is taken and set off, so the whole blast runs
        // under it.
        game::DeviceInfo::Initialize(c.grade);
        g_blows.clear();
        engine::Physics::SyncTransforms();
        Explosion* explosion = mission->Explosions().Get(sparks, {0.f, 1.f, 0.f}, engine::Quaternion::Identity());
        ASSERT_NE(explosion, nullptr);
        Step();
        const auto* burst = explosion->Owner().GetComponentInChildren<engine::ParticleSystem>();
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->IsPlaying(), c.particles);
        EXPECT_EQ(BlowsTo("victim"), 1) << "the damage is the same";
        // Steps long enough for emission and the last particles to end. In the low-grade case
        // nothing plays, and the explosion must return all the same.
        for (int i = 0; i < 120; ++i) Step();
        EXPECT_FALSE(explosion->Owner().ActiveSelf()) << "back in its pool once nothing plays";
    }
    // The grade is global state; without the reset later tests would run with the high grade of
    // the last case.
    game::DeviceInfo::Reset();
}

}  // namespace
