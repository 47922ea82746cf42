// The sentry gun in a small level with a mission's zone and blast pool, from its shipped template:
// its motors, its stock and clips, how it scores and chooses a zombie, what hides one, how far it
// turns, corpses, a stock of nothing and its blast. Then the player places one with the gadget
// button and it kills until its stock is spent, then blows up.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/HitZone.h"
#include "game/combat/MappingChange.h"
#include "game/combat/Turret.h"
#include "support/GadgetLevel.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using game::E_AgentType;
using game::Turret;
using game::TurretRotator;

constexpr float kFrame = 1.f / 30.f;  // seconds
constexpr float kDeg = 0.01745329252f;

// ----- The motor -----

TEST(TurretRotatorTest, TurnsAtItsSpeedWithinItsLimitsAndTheShortWayRound) {
    // The turret's horizontal motor: 140 degrees of range at 40 degrees per second.
    TurretRotator limited(0.f, 140.f * kDeg, 40.f * kDeg);
    EXPECT_TRUE(limited.m_AngleLimited);
    EXPECT_NEAR(limited.m_AngleLimitMin, -70.f * kDeg, 1e-5f);
    EXPECT_NEAR(limited.m_AngleLimitMax, 70.f * kDeg, 1e-5f);
    EXPECT_FALSE(limited.IsActive());
    limited.SetTarget(100.f * kDeg);
    EXPECT_NEAR(limited.TargetAngle(), 70.f * kDeg, 1e-5f) << "clamped to the limit";
    EXPECT_TRUE(limited.IsActive());
    limited.Update(1.f);
    EXPECT_NEAR(limited.Angle(), 40.f * kDeg, 1e-5f) << "at most its speed";
    limited.Update(1.f);
    EXPECT_NEAR(limited.Angle(), 70.f * kDeg, 1e-5f) << "stops on the target";
    EXPECT_FALSE(limited.IsActive());
    limited.SetTarget(70.2f * kDeg);
    EXPECT_FALSE(limited.IsActive()) << "within half a degree is there";

    struct Case {
        float current, wanted, expected;  // degrees
    };
    // An unlimited motor (a negative range) takes each target within half a turn of its angle.
    for (const Case& c : {Case{170.f, -170.f, 190.f}, Case{-170.f, 170.f, -190.f}, Case{10.f, 350.f, -10.f},
                          Case{0.f, 720.f + 30.f, 30.f}, Case{0.f, -90.f, -90.f}}) {
        TurretRotator free(0.f, -1.f, 1000.f);
        EXPECT_FALSE(free.m_AngleLimited);
        free.SetTarget(c.current * kDeg);
        free.Update(10.f);
        ASSERT_NEAR(free.Angle(), c.current * kDeg, 1e-4f);
        free.SetTarget(c.wanted * kDeg);
        EXPECT_NEAR(free.TargetAngle(), c.expected * kDeg, 1e-4f) << c.current << " -> " << c.wanted;
        EXPECT_LE(free.AbsDiff(), 3.1416f);
    }
    // A start angle is brought into one turn.
    EXPECT_NEAR(TurretRotator(-0.5f, -1.f, 1.f).Angle(), 6.283185f - 0.5f, 1e-5f);
    EXPECT_NEAR(TurretRotator(7.f, -1.f, 1.f).Angle(), 7.f - 6.283185f, 1e-5f);
}

// ----- Stock and score -----

TEST(TurretStockTest, TheStockKillsItsNumberOfAverageZombiesAndNothingComesOfNoDamage) {
    struct Case {
        int health;
        float fireRate, killedSec;
        int stock;
    };
    for (const Case& c : {Case{100, 0.1f, 2.f, 200}, Case{250, 0.1f, 2.f, 200}, Case{100, 0.2f, 2.f, 100},
                          Case{0, 0.1f, 2.f, 0}, Case{100, 0.f, 2.f, 0}, Case{100, 0.1f, 0.f, 0},
                          Case{-50, 0.1f, 2.f, 0}}) {
        Turret::WpnSettings settings;
        settings.m_FireRate = c.fireRate;
        settings.m_AverageKilledSec = c.killedSec;
        EXPECT_EQ(Turret::Stock(settings, c.health), c.stock) << c.health << " " << c.fireRate << " " << c.killedSec;
    }
    Turret::WpnSettings settings;
    EXPECT_FLOAT_EQ(Turret::ShotDamage(settings, 100), 5.f);
}

TEST(TurretScoreTest, NearnessWeighsThreeTimesAsMuchAsAlignment) {
    const float ahead = Turret::Score(1.f, 29.f, 30.f);
    const float aside = Turret::Score(std::cos(20.f * kDeg), 5.f, 30.f);
    EXPECT_NEAR(ahead, 1.1f, 0.001f);
    EXPECT_NEAR(aside, 3.47f, 0.001f);
    EXPECT_GT(aside, ahead);
}

// ----- In the level -----

class TurretTest : public test::GadgetLevel {
protected:
    TurretTest() : GadgetLevel({{"Items/Explosions/Turret", 1}}) { blast = Blast(0); }

    // A turret from its shipped template placed by the player at `at`, facing the player's way
    // (+z); `tune` may change its settings before it first runs.
    template <class Tune>
    Turret& Place(const Vector3& at, Tune tune, const std::string& path = "Items/Turret") {
        Turret& turret = *PlaceItem(path, at, Vector3::Forward()).GetComponent<Turret>();
        tune(turret);
        Step(kFrame);
        return turret;
    }
    Turret& Place(const Vector3& at) {
        return Place(at, [](Turret&) {});
    }
    // A zombie that stands where it is put.
    game::AgentHuman& Zombie(const Vector3& at) { return StandingZombie(at); }
    // Steps until `done` or `seconds` have passed; whether it came.
    template <class Done>
    bool StepUntil(float seconds, Done done) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            if (done()) return true;
            Step(kFrame);
        }
        return done();
    }
    int Shots(const Turret& turret) const {
        return turret.AmmoTotal() - turret.AmmoInClip() - turret.AmmoRemaining();
    }

    std::shared_ptr<engine::Prefab> blast;
};

TEST_F(TurretTest, ItsStockComesInClipsOfTwentyWithReloadsAndItsBarFollows) {
    Turret& turret = Place({0.f, 0.f, 2.f});
    ASSERT_EQ(turret.AmmoTotal(), 200) << "any enemy health: 10 zombies x 2 s / 0.1 s";
    EXPECT_EQ(turret.AmmoInClip(), 20);
    EXPECT_EQ(turret.AmmoRemaining(), 180);
    ASSERT_NE(turret.LifeBar(), nullptr);
    EXPECT_FLOAT_EQ(turret.LifeBar()->Value, 1.f);
    EXPECT_FLOAT_EQ(turret.ProjInitSettings().Damage,
                    static_cast<float>(game::GameplayData::Instance().EnemyHealth()) / 2.f * 0.1f);
    EXPECT_EQ(turret.ProjInitSettings().Agent.Get(), player);

    // A zombie far stronger than the stock straight ahead: one clip, then the reload.
    game::AgentHuman& tough = Zombie({0.f, 0.f, 12.f});
    tough.BlackBoard.Health = 1.0e6f;
    ASSERT_TRUE(StepUntil(10.f, [&] { return turret.AmmoInClip() == 0; })) << log.Text();
    EXPECT_EQ(turret.AmmoRemaining(), 180);
    EXPECT_GT(turret.ReloadTime(), 2.f - 2.f * kFrame);
    EXPECT_NEAR(turret.LifeBar()->Value, 0.9f, 1e-5f);
    StepFrames(static_cast<int>(1.8f / kFrame), kFrame);
    EXPECT_EQ(turret.AmmoInClip(), 0) << "still reloading";
    ASSERT_TRUE(StepUntil(0.5f, [&] { return turret.AmmoInClip() > 0; }));
    EXPECT_EQ(turret.AmmoRemaining(), 160);
    EXPECT_GE(turret.AmmoInClip(), 19) << "a full clip (its first shot may leave in the same frame)";
    EXPECT_LT(tough.BlackBoard.Health, 1.0e6f) << "its shots struck";
    ASSERT_TRUE(StepUntil(3.f, [&] { return turret.AmmoInClip() == 0; })) << "the second clip is fired too";
    EXPECT_EQ(turret.AmmoRemaining(), 160);

    // A stock smaller than a clip is all in the first clip.
    Turret& small = Place({3.f, 0.f, 2.f}, [](Turret& t) { t.m_WpnSettings.m_AverageKilledNum = 0.5f; });
    EXPECT_EQ(small.AmmoTotal(), 10);
    EXPECT_EQ(small.AmmoInClip(), 10);
    EXPECT_EQ(small.AmmoRemaining(), 0);

    // The laser turret: 14 zombies x 2 s / 0.1 s in clips of 28, with the rifle's shots.
    Turret& laser = Place({-3.f, 0.f, 2.f}, [](Turret&) {}, "Items/LaserTurret");
    EXPECT_EQ(laser.AmmoTotal(), 280);
    EXPECT_EQ(laser.AmmoInClip(), 28);
    EXPECT_EQ(laser.m_WpnSettings.m_ProjType, game::E_ProjectileType::AR);
    ASSERT_NE(laser.LifeBar(), nullptr);
}

TEST_F(TurretTest, ItChoosesTheBestLiveZombieInViewAndKeepsItUntilHiddenTwoSeconds) {
    // Straight ahead at 29 m and 20 degrees off at 5 m.
    auto at = [](float degrees, float distance) {
        return Vector3(std::sin(degrees * kDeg) * distance, 0.f, std::cos(degrees * kDeg) * distance);
    };
    game::AgentHuman& far = Zombie(at(0.f, 29.f));
    game::AgentHuman& nearAside = Zombie(at(20.f, 5.f));
    // A corpse nearer still and right ahead, still listed by the zone.
    game::AgentHuman& corpse = Zombie(at(0.f, 3.f));
    corpse.BlackBoard.Health = 0.f;
    ASSERT_FALSE(corpse.IsAlive());
    Turret& turret = Place({0.f, 0.f, 0.f}, [](Turret& t) { t.m_WpnSettings.m_AmmoClip = 0; });  // it only aims
    ASSERT_TRUE(StepUntil(1.f, [&] { return turret.Target().m_Agent.Get() != nullptr; })) << log.Text();
    EXPECT_EQ(turret.Target().m_Agent.Get(), &nearAside) << "the near one 20 degrees off; never the corpse";

    // A wall drops over it: the turret keeps aiming where it was last seen for 2 s, then takes the other.
    StepFrames(static_cast<int>(1.f / kFrame), kFrame);
    const Vector3 lastSeen = turret.Target().m_LastVisiblePos;
    Wall(Vector3(nearAside.GetTransform().Position()) * 0.5f + Vector3(0.f, 1.f, 0.f), {1.5f, 3.f, 0.2f});
    StepFrames(static_cast<int>(1.5f / kFrame), kFrame);
    EXPECT_EQ(turret.Target().m_Agent.Get(), &nearAside) << "hidden for less than 2 s";
    EXPECT_FALSE(turret.Target().m_IsVisible);
    EXPECT_EQ(turret.Target().m_LastVisiblePos, lastSeen);
    StepFrames(static_cast<int>(0.7f / kFrame), kFrame);
    EXPECT_EQ(turret.Target().m_Agent.Get(), &far) << "dropped after 2 s hidden";

    // Dead, it is dropped at once for the next live one.
    far.BlackBoard.Health = 0.f;
    Step(kFrame);
    EXPECT_EQ(turret.Target().m_Agent.Get(), nullptr) << "the hidden one and the corpses are no targets";
}

TEST_F(TurretTest, ZombiesInTheWayDoNotHideATargetAWallOrAPlainHitZoneDoes) {
    Turret& turret = Place({0.f, 0.f, 0.f});
    game::AgentHuman& target = Zombie({0.f, 0.f, 10.f});
    EXPECT_TRUE(turret.IsTargetVisible(target));
    game::AgentHuman& between = Zombie({0.f, 0.f, 5.f});
    EXPECT_TRUE(turret.IsTargetVisible(target)) << "a zombie's body-part zones let it through";
    EXPECT_TRUE(turret.IsTargetVisible(between));
    EXPECT_FALSE(turret.IsTargetValid(*player));

    struct Case {
        const char* what;
        bool hitZone;
    };
    for (const Case& c : {Case{"a wall", false}, Case{"a plain hit zone", true}}) {
        SceneObject& block = Wall({0.f, 1.f, 7.5f}, {3.f, 3.f, 0.2f});
        if (c.hitZone) block.AddComponent<game::HitZone>();
        EXPECT_FALSE(turret.IsTargetVisible(target)) << c.what;
        engine::DestroyImmediate(block);
        engine::Physics::SyncTransforms();
    }
    EXPECT_TRUE(turret.IsTargetVisible(target));
    // A trigger does not hide it.
    SceneObject& trigger = Wall({0.f, 1.f, 7.5f}, {3.f, 3.f, 0.2f});
    trigger.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    engine::Physics::SyncTransforms();
    EXPECT_TRUE(turret.IsTargetVisible(target));
}

TEST_F(TurretTest, ItTurnsSeventyDegreesEachSideAtMostAndHoldsFireBeyond) {
    Turret& turret = Place({0.f, 0.f, 0.f});
    game::AgentHuman& zombie = Zombie({0.f, 0.f, 8.f});
    zombie.BlackBoard.Health = 1.0e6f;
    ASSERT_TRUE(StepUntil(1.f, [&] { return turret.Target().m_Agent.Get() == &zombie; }));
    // It walks round the turret to its right, slower than the neck turns, to 100 degrees.
    float maxAngle = 0.f;
    std::vector<Turret::E_AimPhase> phases;  // the aiming sound's phases in order
    for (float degrees = 0.f; degrees <= 100.f; degrees += 1.2f) {  // 36 degrees a second
        zombie.GetTransform().SetPosition({std::sin(degrees * kDeg) * 8.f, 0.f, std::cos(degrees * kDeg) * 8.f});
        engine::Physics::SyncTransforms();
        Step(kFrame);
        maxAngle = std::max(maxAngle, turret.HMotor().Angle());
        if (phases.empty() || phases.back() != turret.AimPhase()) phases.push_back(turret.AimPhase());
    }
    EXPECT_LE(maxAngle, 70.f * kDeg + 1e-4f);
    EXPECT_GT(maxAngle, 69.f * kDeg) << "it follows to the limit";
    const int before = Shots(turret);
    StepFrames(static_cast<int>(1.f / kFrame), kFrame);
    EXPECT_EQ(turret.Target().m_Agent.Get(), &zombie) << "still in its view at the limit";
    EXPECT_FALSE(turret.Target().m_InSights);
    EXPECT_EQ(Shots(turret), before) << "no shot 30 degrees off";
    EXPECT_NEAR(turret.HMotor().Angle(), 70.f * kDeg, TurretRotator::ErrorTolerance + 1e-4f);
    // The aiming sound started, looped while it turned, and stopped at the limit.
    if (phases.back() != turret.AimPhase()) phases.push_back(turret.AimPhase());
    using Phase = Turret::E_AimPhase;
    auto next = phases.begin();
    for (Phase expected : {Phase::Starting, Phase::InProgress, Phase::Stopping, Phase::Idle}) {
        next = std::find(next, phases.end(), expected);
        ASSERT_NE(next, phases.end()) << "phase " << static_cast<int>(expected) << " follows";
    }
    EXPECT_EQ(turret.AimPhase(), Phase::Idle);
}

TEST_F(TurretTest, WithoutStockItFiresNothingLowersItsBarrelAndBlowsUp) {
    Turret& turret = Place({0.f, 0.f, 0.f}, [](Turret& t) { t.m_WpnSettings.m_FireRate = 0.f; });
    const Ref<SceneObject> object = &turret.Owner();
    EXPECT_EQ(turret.AmmoTotal(), 0);
    EXPECT_TRUE(turret.Deactivated());
    EXPECT_FLOAT_EQ(turret.LifeBar()->Value, 0.f);
    Zombie({0.f, 0.f, 8.f});
    ASSERT_TRUE(StepUntil(5.f, [&] { return object.Get() == nullptr; })) << "it goes";
    EXPECT_EQ(mission->Explosions().FreeCount(blast), 0) << "its blast runs";
}

TEST_F(TurretTest, ItsBlastTakesEachRadiusFromItsOwnField) {
    struct Case {
        float radius, radiusMax;
        float damageMaxRadius, damageRadius;  // expected; -1 for the template's
    };
    for (const Case& c : {Case{1.f, 4.f, 1.f, 4.f}, Case{1.5f, 0.f, 1.5f, -1.f}, Case{0.f, 5.f, -1.f, 5.f},
                          Case{0.f, 0.f, -1.f, -1.f}}) {
        Turret& turret = Place({0.f, 0.f, 0.f}, [&](Turret& t) {
            t.m_Deactivation.m_ExplosionRadius = c.radius;
            t.m_Deactivation.m_ExplosionRadiusMax = c.radiusMax;
            t.m_Deactivation.m_ExplosionDamageCoef = 2.f;
        });
        const Ref<SceneObject> object = &turret.Owner();
        turret.OnDeactivation();
        game::Explosion* explosion = nullptr;
        for (game::Explosion* e : engine::FindObjectsOfType<game::Explosion>())
            if (e->Owner().ActiveInHierarchy()) explosion = e;
        ASSERT_NE(explosion, nullptr);
        EXPECT_FLOAT_EQ(explosion->damageMaxRadius, c.damageMaxRadius >= 0.f ? c.damageMaxRadius : explosion->m_MaxDamageRadius)
            << c.radius << " " << c.radiusMax;
        EXPECT_FLOAT_EQ(explosion->damageRadius, c.damageRadius >= 0.f ? c.damageRadius : explosion->m_DamageRadius)
            << c.radius << " " << c.radiusMax;
        EXPECT_FLOAT_EQ(explosion->damage, 2.f * static_cast<float>(game::GameplayData::Instance().EnemyHealth()));
        EXPECT_EQ(explosion->causer.Get(), player);
        Step(kFrame);
        EXPECT_EQ(object.Get(), nullptr);
        mission->Explosions().Reset();
    }
}

// ----- Placed by the player -----

class TurretScenarioTest : public TurretTest {
protected:
    TurretScenarioTest() {
        AddTimeManager();
        RespawnWithGadgets({game::E_ItemID::Turret}, 1);
    }
};

TEST_F(TurretScenarioTest, APlacedTurretKillsUntilItsStockIsSpentThenBlowsUp) {
    ASSERT_NE(gadgets, nullptr);
    const game::Item* item = gadgets->GetGadget(game::E_ItemID::Turret);
    ASSERT_NE(item, nullptr) << log.Text();
    // The player looks at the ground ahead and presses the turret's button.
    const Vector3 dir = (Vector3(0.f, 0.f, 2.f) - player->EyePosition()).Normalized();
    ASSERT_TRUE(UseGadgetAlong(game::E_ItemID::Turret, dir)) << log.Text();
    ASSERT_EQ(item->Count(), 0);
    StepFrames(2, kFrame);
    const std::vector<Turret*> placed = engine::FindObjectsOfType<Turret>();
    ASSERT_EQ(placed.size(), 1u) << "the copy shown in the hand is gone";
    Turret* turret = placed.front();
    const Ref<SceneObject> object = &turret->Owner();
    EXPECT_LT(std::abs(turret->GetTransform().Position().y), 0.05f) << "on the ground";
    EXPECT_GT(turret->GetTransform().Position().z, 0.5f) << "ahead of the player";
    EXPECT_EQ(item->SpawnedSceneObject(), nullptr);
    ASSERT_EQ(turret->AmmoTotal(), 200);

    // Three zombies stand ahead and are shot down; then a fourth that its stock cannot kill.
    std::vector<game::AgentHuman*> zombies;
    for (const Vector3& at : {Vector3(-3.f, 0.f, 16.f), Vector3(2.f, 0.f, 18.f), Vector3(0.f, 0.f, 22.f)})
        zombies.push_back(&Zombie(at));
    ASSERT_TRUE(StepUntil(40.f, [&] {
        for (game::AgentHuman* zombie : zombies)
            if (zombie->IsAlive()) return false;
        return true;
    })) << "the turret kills them";
    EXPECT_GT(turret->AmmoInClip() + turret->AmmoRemaining(), 0) << "with stock to spare";
    game::AgentHuman& tough = Zombie({1.f, 0.f, 10.f});
    tough.BlackBoard.Health = 1.0e6f;
    ASSERT_TRUE(StepUntil(60.f, [&] { return turret->OutOfAmmo(); })) << "it fires its whole stock";
    EXPECT_TRUE(turret->Deactivated());
    EXPECT_EQ(turret->Target().m_Agent.Get(), nullptr);
    EXPECT_FLOAT_EQ(turret->LifeBar()->Value, 0.f);
    // The barrel goes down to its lowest, then it blows up a second later and is gone.
    ASSERT_TRUE(StepUntil(5.f, [&] { return object.Get() == nullptr; }));
    EXPECT_EQ(mission->Explosions().FreeCount(blast), 0) << "its blast runs";
    EXPECT_EQ(item->Count(), 0);
}

}  // namespace
