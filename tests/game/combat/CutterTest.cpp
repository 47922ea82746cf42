// The two placed cutters from their shipped templates, in a small level with a mission's zone and
// blast pools: the laser cutter's budget and burn, what its beams do to hit zones of each kind,
// how they shorten for the player who placed it; the blade cutter's chop (which leg, whom it
// ignores) and its blades folding for the player; how both end (also without a stopping sound)
// and the radii of their blast. Then the player's own gadget buttons place them among zombies.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/ai/ComponentEnemy.h"
#include "game/combat/CutterLaser.h"
#include "game/combat/CutterMechanical.h"
#include "game/combat/DirectionalMeshSensor.h"
#include "game/combat/Explosion.h"
#include "game/combat/HitDetection.h"
#include "game/combat/HitZone.h"
#include "game/combat/IHitZoneOwner.h"
#include "game/combat/MappingChange.h"
#include "game/core/GameplayData.h"
#include "support/GadgetLevel.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using game::Cutter;
using game::E_AgentType;
using game::E_BodyPart;

constexpr float kFrame = 1.f / 30.f;  // seconds

// A level object that only records the area damage its zones pass on.
class DamageRecorder : public engine::Component, public game::IHitZoneOwner {
public:
    void OnHitZoneMeleeDamage(game::HitZone&, game::MeleeDamageData&) override {}
    void OnHitZoneProjectileHit(game::HitZone&, game::Projectile&) override {}
    void OnHitZoneRangeDamage(game::HitZone&, game::Agent*, float damage, const Vector3&, game::E_WeaponID,
                              game::E_WeaponType type) override {
        total += damage;
        laser = laser && type == game::E_WeaponType::Laser;
    }
    float total = 0.f;
    bool laser = true;
};

class CutterTest : public test::GadgetLevel {
protected:
    CutterTest() : GadgetLevel({{"Items/Explosions/Cutter", 2}}, TimeManagerFirst::Yes) {
        blast = Blast(0);
        health = static_cast<float>(game::GameplayData::Instance().EnemyHealth());
    }

    // A cutter from its shipped template, placed at `at` by the player; not yet run.
    template <class T>
    T& Place(const std::string& path, const Vector3& at) {
        return *PlaceItem(path, at, Vector3::Forward(), InitTo::Children).GetComponent<T>();
    }
    // Steps until the cutter is running (bounded by its starting sound).
    void RunUntilActive(const Cutter& cutter) {
        for (int frame = 0; frame < 3 * 30 && cutter.GetState() == Cutter::State::Activating; ++frame) Step(kFrame);
        ASSERT_EQ(cutter.GetState(), Cutter::State::Active);
    }
    // A wall whose zone records what it takes.
    DamageRecorder& RecordingWall(const Vector3& at, const Vector3& size) {
        SceneObject& object = SceneObject::Create("Target");
        object.GetTransform().SetPosition(at);
        DamageRecorder& recorder = object.AddComponent<DamageRecorder>();
        SceneObject& collider = SceneObject::Create("Zone");
        collider.GetTransform().SetParent(&object.GetTransform(), false);
        collider.AddComponent<engine::BoxCollider>().SetSize(size);
        collider.AddComponent<game::HitZone>();
        engine::Physics::SyncTransforms();
        return recorder;
    }
    static game::HitZone* ZoneNamed(game::AgentHuman& agent, const std::string& name) {
        for (game::HitZone* zone : agent.Owner().GetComponentsInChildren<game::HitZone>(true))
            if (zone->Owner().Name() == name) return zone;
        return nullptr;
    }
    static game::HitInfo HitOn(game::HitZone* zone) {
        game::HitInfo hit;
        hit.hitZone = zone;
        if (zone != nullptr) hit.data.point = zone->GetTransform().Position();
        hit.data.distance = 1.f;
        return hit;
    }
    int RunningBlasts() const { return GadgetLevel::RunningBlasts(blast); }

    std::shared_ptr<engine::Prefab> blast;
    float health = 0.f;  // the mission's enemy health
};

// ----- The laser cutter -----

TEST_F(CutterTest, TheLaserBurnsItsBudgetAtItsRatePerBeamThenEndsWithItsBlast) {
    player->GetTransform().SetPosition({0.f, 0.f, -10.f});
    game::CutterLaser& laser = Place<game::CutterLaser>("Items/CutterLaser", {0.f, 0.f, 0.f});
    laser.m_SpinDuration = 0.f;  // it stands still, each beam on its own target
    StepFrames(1, kFrame);
    ASSERT_EQ(laser.Lasers().size(), 3u);
    EXPECT_FLOAT_EQ(laser.DamageSensor(), health / 2.f);
    EXPECT_FLOAT_EQ(laser.DamageTotal(), 10.f * health);
    for (const auto& beam : laser.Lasers()) EXPECT_FALSE(beam->Owner().ActiveSelf()) << "off while spinning up";
    std::vector<DamageRecorder*> targets;
    for (const auto& beam : laser.Lasers()) {
        const Vector3 ahead = beam->GetTransform().Position() + beam->GetTransform().Forward() * 2.f;
        targets.push_back(&RecordingWall(ahead, {0.6f, 0.6f, 0.6f}));
    }
    RunUntilActive(laser);
    float active = 0.f;
    for (int frame = 0; frame < 20 * 30 && laser.GetState() == Cutter::State::Active; ++frame, active += kFrame) Step(kFrame);
    // Three beams at H / 2 per second: 10 H in 6.67 s (give or take the frame it starts in).
    EXPECT_NEAR(active, 10.f * health / (3.f * health / 2.f), 2.f * kFrame);
    float total = 0.f;
    for (DamageRecorder* target : targets) {
        EXPECT_NEAR(target->total, 10.f * health / 3.f, health / 2.f * 2.f * kFrame);
        EXPECT_TRUE(target->laser);
        total += target->total;
    }
    EXPECT_NEAR(total, 10.f * health, 1.5f * 3.f * health / 2.f * kFrame);
    EXPECT_LE(laser.DamageRemaining(), 0.f);
    EXPECT_LE(laser.LifeBar()->Value, 0.f);
    const Ref<SceneObject> object = &laser.Owner();
    StepFrames(3 * 30, kFrame);  // the spin-down, the delay
    EXPECT_EQ(object.Get(), nullptr) << "removed";
    EXPECT_EQ(RunningBlasts(), 1);
}

TEST_F(CutterTest, ABeamBurnsWhatAZoneLetsThroughAndNeverMoreThanAZombieHasLeft) {
    player->GetTransform().SetPosition({0.f, 0.f, -10.f});
    game::CutterLaser& laser = Place<game::CutterLaser>("Items/CutterLaser", {0.f, 0.f, 0.f});
    StepFrames(1, kFrame);
    game::AgentHuman& weak = StandingZombie({5.f, 0.f, 5.f});
    game::AgentHuman& strong = StandingZombie({-5.f, 0.f, 5.f});
    weak.BlackBoard.Health = 3.f;
    const float strongBefore = strong.BlackBoard.Health;
    DamageRecorder& wall = RecordingWall({0.f, 1.f, 8.f}, {1.f, 1.f, 1.f});
    engine::SceneObject& bare = SceneObject::Create("Bare");
    bare.AddComponent<engine::BoxCollider>();
    game::HitInfo noZone;
    noZone.data.distance = 1.f;
    struct Case {
        const char* what;
        game::HitInfo hit;
        float given, left;  // share given and what the beam reports it dealt
        bool applied;
    };
    const Case cases[] = {
        {"no hit zone", noZone, 10.f, 10.f, false},
        {"a level object's zone", HitOn(wall.Owner().GetComponentInChildren<game::HitZone>()), 10.f, 10.f, true},
        {"a weak zombie's body", HitOn(ZoneNamed(weak, "Spine01")), 10.f, 3.f, true},
        {"a zombie's arm", HitOn(ZoneNamed(strong, "Larm")), 10.f, 10.f, true},
        {"a zombie's head", HitOn(ZoneNamed(strong, "Head")), 10.f, 10.f, true},
    };
    for (const Case& c : cases) {
        float share = c.given;
        EXPECT_EQ(laser.ApplyDamage(c.hit, share), c.applied) << c.what;
        EXPECT_FLOAT_EQ(share, c.left) << c.what;
    }
    EXPECT_FLOAT_EQ(wall.total, 10.f);
    EXPECT_FALSE(weak.IsAlive()) << "the 3 it had";
    EXPECT_FLOAT_EQ(strong.BlackBoard.Health, strongBefore) << "limbs and head keep the beam's blows";
}

TEST_F(CutterTest, TheBeamsStopShortOfThePlayerWhoPlacedIt) {
    game::CutterLaser& laser = Place<game::CutterLaser>("Items/CutterLaser", {0.f, 0.f, 0.f});
    StepFrames(1, kFrame);
    struct Case {
        Vector3 feet;
        bool alive;
        float radius;
    };
    const Case cases[] = {
        {{1.f, 0.f, 0.f}, true, 0.7f},   // among the beams: 0.3 m short of the player
        {{0.f, 0.f, 0.4f}, true, 0.f},   // 0.1 m would be left: no beam at all
        {{2.5f, 0.f, 0.f}, true, 2.2f},
        {{5.f, 0.f, 0.f}, true, 3.f},    // beyond their reach
        {{1.f, 2.f, 0.f}, true, 3.f},    // above them (feet over the top beam)
        {{1.f, -3.f, 0.f}, true, 3.f},   // far below them
        {{1.f, 0.f, 0.f}, false, 3.f},   // dead
    };
    for (const Case& c : cases) {
        player->GetTransform().SetPosition(c.feet);
        player->BlackBoard.Health = c.alive ? 100.f : 0.f;
        EXPECT_NEAR(laser.GetRadius(), c.radius, 1e-4f) << c.feet.x << " " << c.feet.y << " " << c.feet.z;
    }
    // Every beam takes the length for its next cast; at 0 it finds nothing.
    player->BlackBoard.Health = 100.f;
    player->GetTransform().SetPosition({0.f, 0.f, 0.4f});
    RecordingWall({0.f, 1.25f, 0.5f}, {4.f, 1.f, 0.1f});
    RunUntilActive(laser);
    StepFrames(2, kFrame);
    for (const auto& beam : laser.Lasers()) {
        EXPECT_FLOAT_EQ(beam->m_MaxLength, 0.f);
        EXPECT_FALSE(beam->HitFound());
    }
}

// ----- The blade cutter -----

TEST_F(CutterTest, ABladeTakesTheLegOnTheCuttersSideOfAZombieWithBothLegs) {
    player->GetTransform().SetPosition({0.f, 0.f, -10.f});
    game::CutterMechanical& blades = Place<game::CutterMechanical>("Items/CutterMechanical", {0.f, 0.f, 0.f});
    StepFrames(1, kFrame);
    struct Case {
        const char* what;
        const char* zone;
        float side;  // the cutter along the zombie's right axis
        E_BodyPart lost;
    };
    const Case cases[] = {
        {"right calf, cutter on its right", "Rcalf", 1.f, E_BodyPart::RightLeg},
        {"left calf, cutter on its left", "Lcalf", -1.f, E_BodyPart::LeftLeg},
        {"an arm, cutter on its right", "Larm", 1.f, E_BodyPart::RightLeg},
    };
    float x = 4.f;
    for (const Case& c : cases) {
        game::AgentHuman& zombie = StandingZombie({x, 0.f, 6.f});
        x += 2.f;
        blades.GetTransform().SetPosition(zombie.Position() + zombie.GetTransform().Right() * c.side);
        auto* enemy = zombie.Owner().GetComponent<game::ComponentEnemy>();
        ASSERT_NE(enemy, nullptr);
        EXPECT_TRUE(blades.ProcessHit(HitOn(ZoneNamed(zombie, c.zone)))) << c.what;
        EXPECT_TRUE(enemy->IsLimbDecapitated(c.lost)) << c.what;
        EXPECT_EQ(enemy->GetNumDecapitatedLimbs(), 1) << c.what;
        EXPECT_NEAR(zombie.BlackBoard.Health, 0.5f * zombie.BlackBoard.RealMaxHealth(), 1e-3f) << c.what;
        // With one leg gone it is ignored.
        EXPECT_FALSE(blades.ProcessHit(HitOn(ZoneNamed(zombie, c.zone)))) << c.what;
        EXPECT_EQ(enemy->GetNumDecapitatedLimbs(), 1) << c.what;
    }
    // A zone of no enemy, and no zone at all.
    DamageRecorder& wall = RecordingWall({0.f, 1.f, 8.f}, {1.f, 1.f, 1.f});
    EXPECT_FALSE(blades.ProcessHit(HitOn(wall.Owner().GetComponentInChildren<game::HitZone>())));
    EXPECT_FALSE(blades.ProcessHit(HitOn(nullptr)));
}

TEST_F(CutterTest, TheBladesFoldUpForThePlayerAndCutOnlyWhenDown) {
    player->GetTransform().SetPosition({0.f, 0.f, -10.f});
    game::CutterMechanical& blades = Place<game::CutterMechanical>("Items/CutterMechanical", {0.f, 0.f, 0.f});
    StepFrames(1, kFrame);
    EXPECT_FLOAT_EQ(blades.BladesTilt(), 1.f) << "folded while spinning up";
    RunUntilActive(blades);
    StepFrames(static_cast<int>(game::CutterMechanical::TiltChangeDuration / kFrame) + 1, kFrame);
    EXPECT_FLOAT_EQ(blades.BladesTilt(), 0.f) << "down within 0.2 s";
    // The player steps between the blades: up within 0.2 s, and no cut once above the threshold.
    player->GetTransform().SetPosition({0.f, 0.f, 0.f});
    Step(kFrame);
    Step(kFrame);
    ASSERT_GT(blades.BladesTilt(), game::CutterMechanical::TiltDamageThreshold);
    game::AgentHuman& zombie = StandingZombie({0.55f, 0.f, 0.f});
    auto* enemy = zombie.Owner().GetComponent<game::ComponentEnemy>();
    StepFrames(static_cast<int>(game::CutterMechanical::TiltChangeDuration / kFrame), kFrame);
    EXPECT_FLOAT_EQ(blades.BladesTilt(), 1.f);
    StepFrames(30, kFrame);
    EXPECT_EQ(enemy->GetNumDecapitatedLimbs(), 0);
    EXPECT_EQ(blades.HitsRemaining(), 10);
    // The player leaves: the blades come down and cut the zombie beside them.
    player->GetTransform().SetPosition({0.f, 0.f, -10.f});
    StepFrames(30, kFrame);
    EXPECT_EQ(enemy->GetNumDecapitatedLimbs(), 1);
    EXPECT_EQ(blades.HitsRemaining(), 9);
    EXPECT_FLOAT_EQ(blades.LifeBar()->Value, 0.9f);
}

// ----- How both end -----

TEST_F(CutterTest, BothCuttersEndWithoutAStoppingSound) {
    player->GetTransform().SetPosition({0.f, 0.f, -10.f});
    for (const char* path : {"Items/CutterLaser", "Items/CutterMechanical"}) {
        Cutter* cutter = nullptr;
        if (std::string(path) == "Items/CutterLaser") {
            auto& laser = Place<game::CutterLaser>(path, {0.f, 0.f, 0.f});
            laser.m_AverageKilledNum = 0.f;  // nothing to burn: it stops at once
            cutter = &laser;
        } else {
            auto& blades = Place<game::CutterMechanical>(path, {0.f, 0.f, 0.f});
            blades.m_HitsLimit = 0;
            cutter = &blades;
        }
        cutter->m_SndDeactivating = nullptr;
        const Ref<SceneObject> object = &cutter->Owner();
        RunUntilActive(*cutter);
        StepFrames(3, kFrame);
        ASSERT_NE(object.Get(), nullptr) << path;
        EXPECT_EQ(cutter->GetState(), Cutter::State::Inactive) << path;
        EXPECT_FALSE(cutter->Audio()->IsPlaying()) << path << ": the running loop stopped";
        StepFrames(static_cast<int>(cutter->m_Deactivation.m_Delay / kFrame) + 2, kFrame);
        EXPECT_EQ(object.Get(), nullptr) << path;
        EXPECT_EQ(RunningBlasts(), 1) << path;
        StepFrames(3 * 30, kFrame);  // the blast ends and goes back to its pool
    }
}

TEST_F(CutterTest, EachBlastRadiusIsSetByItsOwnField) {
    player->GetTransform().SetPosition({0.f, 0.f, -10.f});
    constexpr float kTemplates = -1.f;  // the blast template's own radius
    struct Case {
        float radius, radiusMax;
        float damageMaxRadius, damageRadius;  // expected
    };
    const Case cases[] = {
        {1.f, 4.f, 1.f, 4.f},
        {0.f, 3.5f, kTemplates, 3.5f},
        {1.5f, 0.f, 1.5f, kTemplates},
        {0.f, 0.f, kTemplates, kTemplates},
    };
    for (const Case& c : cases) {
        auto& cutter = Place<game::CutterMechanical>("Items/CutterMechanical", {0.f, 0.f, 0.f});
        cutter.m_Deactivation.m_ExplosionRadius = c.radius;
        cutter.m_Deactivation.m_ExplosionRadiusMax = c.radiusMax;
        cutter.m_Deactivation.m_ExplosionDamageCoef = 2.f;
        cutter.OnDeactivation();
        game::Explosion* taken = nullptr;
        for (game::Explosion* explosion : engine::FindObjectsOfType<game::Explosion>())
            if (!explosion->Exploded()) taken = explosion;
        ASSERT_NE(taken, nullptr);
        EXPECT_FLOAT_EQ(taken->damageMaxRadius, c.damageMaxRadius == kTemplates ? taken->m_MaxDamageRadius : c.damageMaxRadius)
            << c.radius << " " << c.radiusMax;
        EXPECT_FLOAT_EQ(taken->damageRadius, c.damageRadius == kTemplates ? taken->m_DamageRadius : c.damageRadius)
            << c.radius << " " << c.radiusMax;
        EXPECT_FLOAT_EQ(taken->damage, 2.f * health);
        EXPECT_EQ(taken->causer.Get(), player);
        StepFrames(3 * 30, kFrame);
    }
}

// ----- Placed by the player's gadget buttons -----

class CutterScenarioTest : public CutterTest {
protected:
    CutterScenarioTest() {
        // The player as a mission spawns it, with its gadgets; it keeps its health, so the run
        // does not hang on the zombies' blows.
        RespawnWithGadgets({game::E_ItemID::CutterLaser, game::E_ItemID::CutterMechanical}, 1,
                           [](game::AgentHuman& spawned) { spawned.BlackBoard.DamageSetup.Invulnerable = true; });
    }

    // The player looks ahead and down and uses the gadget as its HUD button does; the cutter it
    // placed, or null.
    SceneObject* PlaceWithButton(game::E_ItemID id, const std::string& name) {
        if (!UseGadgetAlong(id, Vector3(0.f, -0.3f, 1.f).Normalized())) return nullptr;
        return SceneObject::Find(name + "(Clone)");
    }
    // Zombies in a row ahead, walking at the player.
    std::vector<game::AgentHuman*> Wave(int count, float z, float spread = 1.5f) {
        std::vector<game::AgentHuman*> zombies;
        for (int i = 0; i < count; ++i)
            zombies.push_back(&SpawnZombie(TemplateOf(E_AgentType::ZombieSlow1), E_AgentType::ZombieSlow1,
                                           {spread * static_cast<float>(i % 3 - 1), 0.f, z + 1.5f * static_cast<float>(i / 3)}));
        return zombies;
    }
};

TEST_F(CutterScenarioTest, ALaserCutterPlacedByThePlayerKillsUntilItsBudgetEnds) {
    SceneObject* placed = PlaceWithButton(game::E_ItemID::CutterLaser, "CutterLaser");
    ASSERT_NE(placed, nullptr) << log.Text();
    const Ref<SceneObject> cutter = placed;
    ASSERT_NE(placed->GetComponent<game::CutterLaser>(), nullptr);
    EXPECT_NEAR(placed->GetTransform().Position().y, 0.f, 1e-3f) << "on the floor";
    // The player stands just beyond the beams' reach, where the zombies' blows do not push it, in
    // a niche open towards the cutter: the zombies come at it through the beams and stand within
    // them while they strike.
    const Vector3 stand(0.f, 0.f, -2.3f);
    Wall({0.f, 1.5f, stand.z - 0.6f}, {1.8f, 3.f, 0.2f});
    for (float side : {-1.f, 1.f}) Wall({0.8f * side, 1.5f, stand.z + 0.1f}, {0.2f, 3.f, 1.4f});
    std::vector<game::AgentHuman*> zombies = Wave(6, 6.f);
    std::set<const game::AgentHuman*> killed;
    int lastGroup = 0;
    for (int frame = 0; frame < 240 * 30 && cutter.Get() != nullptr; ++frame) {
        player->GetTransform().SetPosition(stand);
        Step(kFrame);
        for (const game::AgentHuman* zombie : zombies)
            if (!zombie->IsAlive()) killed.insert(zombie);
        // A new group of three while it burns, as a mission's spawns keep coming: when fewer than
        // three are left standing, and at least every 20 s. Never many at once, so the beams'
        // share is not spread thinly over a crowd.
        const bool few = zombies.size() - killed.size() < 3;
        if ((few || frame - lastGroup >= 20 * 30) && zombies.size() < 24) {
            lastGroup = frame;
            for (game::AgentHuman* zombie : Wave(3, 7.f)) zombies.push_back(zombie);
        }
    }
    EXPECT_EQ(cutter.Get(), nullptr) << "its budget ended and it went";
    // Beams that meet an arm or the head spend the budget on a zone that keeps the blow: only the
    // body's share kills, so the budget of ten zombies' health kills far fewer.
    EXPECT_GE(killed.size(), 1u) << "of " << zombies.size();
    EXPECT_TRUE(player->IsAlive());
}

TEST_F(CutterScenarioTest, ABladeCutterPlacedByThePlayerCripplesZombiesByALeg) {
    SceneObject* placed = PlaceWithButton(game::E_ItemID::CutterMechanical, "CutterMechanical");
    ASSERT_NE(placed, nullptr) << log.Text();
    const Ref<SceneObject> cutter = placed;
    auto* blades = placed->GetComponent<game::CutterMechanical>();
    // The player stands just behind the blades' reach; the zombies that come at it walk into them.
    const Vector3 stand(0.f, 0.f, -0.3f);
    std::vector<game::AgentHuman*> zombies = Wave(3, 6.f, 0.6f);
    int crippled = 0;
    const auto running = [&] {
        return cutter.Get() != nullptr &&
               (blades->GetState() == Cutter::State::Activating || blades->GetState() == Cutter::State::Active);
    };
    for (int frame = 0; frame < 180 * 30 && running(); ++frame) {
        player->GetTransform().SetPosition(stand);
        Step(kFrame);
        // A new group every 10 s: those crippled crawl on at the player, and some stand aside.
        if (frame % 300 == 299 && zombies.size() < 24)
            for (game::AgentHuman* zombie : Wave(3, 7.f, 0.6f)) zombies.push_back(zombie);
    }
    for (game::AgentHuman* zombie : zombies) {
        const auto* enemy = zombie->Owner().GetComponent<game::ComponentEnemy>();
        const bool leg = enemy->IsLimbDecapitated(E_BodyPart::LeftLeg) || enemy->IsLimbDecapitated(E_BodyPart::RightLeg);
        crippled += leg ? 1 : 0;
        EXPECT_FALSE(enemy->IsLimbDecapitated(E_BodyPart::LeftLeg) && enemy->IsLimbDecapitated(E_BodyPart::RightLeg));
    }
    ASSERT_NE(cutter.Get(), nullptr);
    EXPECT_EQ(blades->HitsRemaining(), 0);
    EXPECT_EQ(crippled, 10) << "one leg each, of " << zombies.size();
    StepFrames(3 * 30, kFrame);
    EXPECT_EQ(cutter.Get(), nullptr) << "spun down and went";
}

// ----- The same fight, twice in one process -----

// The blade cutter's fight as above, 30 s of it, recorded frame by frame: the shared random
// source's next draw, the blades' hits left, and each zombie's place, health and lost limbs, the
// floats by their exact bits. A second fight in the same process meets other addresses, a heap
// that earlier objects used, the engine's and the game's statics as the first left them and a
// later real time; none of that may change what happens.
class RecordedBladeFight final : public CutterScenarioTest {
public:
    void TestBody() override {}

    std::vector<std::string> Play() {
        std::vector<std::string> frames;
        EXPECT_EQ(engine::Time::WallClockSeconds(), kTestWallClock) << "a mission seeds its run from it";
        SceneObject* placed = PlaceWithButton(game::E_ItemID::CutterMechanical, "CutterMechanical");
        EXPECT_NE(placed, nullptr) << log.Text();
        if (placed == nullptr) return frames;
        const auto* blades = placed->GetComponent<game::CutterMechanical>();
        std::vector<game::AgentHuman*> zombies = Wave(3, 6.f, 0.6f);
        for (int frame = 0; frame < 30 * 30; ++frame) {
            player->GetTransform().SetPosition({0.f, 0.f, -0.3f});
            Step(kFrame);
            if (frame % 300 == 299)
                for (game::AgentHuman* zombie : Wave(3, 7.f, 0.6f)) zombies.push_back(zombie);
            engine::RandomGenerator next = engine::Random::Shared();  // a copy: the run draws on
            std::string line = "draw " + std::to_string(next.NextUInt()) + " hits " +
                               std::to_string(blades->HitsRemaining());
            char buffer[160];
            for (const game::AgentHuman* zombie : zombies) {
                const Vector3 at = zombie->Position();
                const auto* enemy = zombie->Owner().GetComponent<game::ComponentEnemy>();
                std::snprintf(buffer, sizeof buffer, " | %a %a %a health %a limbs %d", at.x, at.y, at.z,
                              zombie->HealthPercent(), enemy->GetNumDecapitatedLimbs());
                line += buffer;
            }
            frames.push_back(std::move(line));
        }
        return frames;
    }
};

TEST(BladeFightRepeatTest, TheSameFightPlaysOutTheSameTwiceInOneProcess) {
    std::vector<std::string> first;
    {
        RecordedBladeFight fight;
        first = fight.Play();
    }
    std::vector<std::string> second;
    {
        RecordedBladeFight fight;
        second = fight.Play();
    }
    ASSERT_EQ(first.size(), 30u * 30u);
    ASSERT_EQ(second.size(), first.size());
    EXPECT_LT(std::stoi(first.back().substr(first.back().find(" hits ") + 6)), 10) << "the blades cut";
    for (size_t frame = 0; frame < first.size(); ++frame)
        ASSERT_EQ(second[frame], first[frame]) << "the runs part at frame " << frame;
}

}  // namespace
