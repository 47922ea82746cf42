// Hit zones find their owner, forward every blow to it and, with effects, sum what passes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "game/combat/HitZone.h"
#include "game/combat/HitZoneEffects.h"
#include "game/combat/IHitZoneOwner.h"
#include "game/combat/MeleeDamageData.h"
#include "game/combat/Projectile.h"
#include "game/core/DestructibleObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::E_ProjectileType;
using game::E_WeaponID;
using game::E_WeaponType;
using game::HitZone;
using game::HitZoneEffects;

// Fills in the pure virtual methods with do-nothing bodies so that a projectile can be created and
// handed to a zone directly. It does not move or finish by itself, so a test sees just the damage
// figures it set.
class TestProjectile : public game::Projectile {
public:
    bool IsFinished() const override { return false; }
    void ProjectileDeinit() override {}
    void ProjectileUpdate(float) override {}
};

// Writes down each blow it receives.
class RecordingOwner : public engine::Component, public game::IHitZoneOwner {
public:
    // Each handler stores the figure as it arrives and leaves the zone's DamageModifier out, so a
    // zone that scaled a blow before forwarding it would show up in the record.
    void OnHitZoneMeleeDamage(HitZone& zone, game::MeleeDamageData& Data) override {
        blows.push_back({"melee", &zone, Data.Damage});
    }
    void OnHitZoneProjectileHit(HitZone& zone, game::Projectile& projectile) override {
        blows.push_back({"projectile", &zone, projectile.Damage()});
    }
    // Just the zone and the damage are kept; agent, direction, weapon and weapon type are not
    // checked by these tests.
    void OnHitZoneRangeDamage(HitZone& zone, game::Agent*, float damage, const Vector3&, E_WeaponID,
                              E_WeaponType) override {
        blows.push_back({"range", &zone, damage});
    }

    struct Blow {
        std::string kind;
        HitZone* zone;
        float damage;
    };
    // In order of arrival, which lets tests tell the blows apart by index. The zone pointers are
    // plain, so they must not be read after the zone is destroyed.
    std::vector<Blow> blows;
};

class HitZoneTest : public test::EngineTest {
protected:
    // The parent is set before the caller adds components. That order matters: a HitZone looks up
    // its owner as it is added, and would miss one above it if it were still unparented.
    static SceneObject& Child(const char* name, SceneObject& parent) {
        SceneObject& child = SceneObject::Create(name);
        child.GetTransform().SetParent(&parent.GetTransform());
        return child;
    }
    // Every call creates a new scene object, so two shots in one test share no state such as
    // hitProcessed.
    TestProjectile& Projectile(float damage, E_ProjectileType type = E_ProjectileType::None,
                               float bodyPartFactor = 1.f) {
        auto& projectile = SceneObject::Create("Projectile").AddComponent<TestProjectile>();
        projectile.Settings.Damage = damage;
        projectile.Settings.BodyPartDamageModif = bodyPartFactor;
        projectile.ProjectileType = type;
        return projectile;
    }
};

// Both Crate and Lid carry an owner above the Hinge zone, so the search has to stop at the first
// one met on the way up.
TEST_F(HitZoneTest, AZoneForwardsEveryBlowUnchangedToItsNearestOwner) {
    SceneObject& root = SceneObject::Create("Crate");
    root.AddComponent<RecordingOwner>();
    SceneObject& part = Child("Lid", root);
    auto& nearest = part.AddComponent<RecordingOwner>();
    auto& zone = Child("Hinge", part).AddComponent<HitZone>();
    // Applied in the zone, this factor would turn the blows of 4, 5 and 6 below into 12, 15 and
    // 18.
    zone.DamageModifier = 3.f;
    EXPECT_EQ(zone.HitZoneOwner(), &nearest);
    // GameObj is the zone's own object, Hinge, not the object of the owner it found.
    EXPECT_EQ(zone.GameObj.Get(), &zone.Owner());

    game::MeleeDamageData blow;
    blow.Damage = 4.f;
    zone.OnMeleeDamage(blow);
    zone.OnProjectileHit(Projectile(5.f));
    zone.OnReceiveRangeDamage(nullptr, 6.f, {}, E_WeaponID::None, E_WeaponType::Explosion);
    ASSERT_EQ(nearest.blows.size(), 3u);
    EXPECT_EQ(nearest.blows[0].kind, "melee");
    EXPECT_FLOAT_EQ(nearest.blows[0].damage, 4.f);
    EXPECT_EQ(nearest.blows[1].kind, "projectile");
    EXPECT_FLOAT_EQ(nearest.blows[1].damage, 5.f);
    EXPECT_EQ(nearest.blows[2].kind, "range");
    EXPECT_FLOAT_EQ(nearest.blows[2].damage, 6.f) << "the owner applies the modifier, not the zone";
    EXPECT_EQ(nearest.blows[2].zone, &zone);
    EXPECT_TRUE(root.GetComponent<RecordingOwner>()->blows.empty());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(HitZoneTest, AZoneWithoutOwnerSaysSoOnceAndDropsBlows) {
    SceneObject& root = SceneObject::Create("Level");
    auto& zone = Child("Pipe", root).AddComponent<HitZoneEffects>();
    // Both errors are already logged here, before any blow: the owner is looked up when the
    // component is added. The zone is named by its path from the root.
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "Invalid HitZone [ Level/Pipe ] . HIt Zone Owner have to be defined"),
              1)
        << log.Text();
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error,
                  "Invalid HitZone [ Level/Pipe ] . HIt Zone Owner must implement IHitZoneOwner interface "),
        1)
        << log.Text();
    game::MeleeDamageData blow;
    zone.OnMeleeDamage(blow);
    TestProjectile& projectile = Projectile(10.f);
    zone.OnProjectileHit(projectile);
    zone.OnReceiveRangeDamage(nullptr, 10.f, {}, E_WeaponID::None, E_WeaponType::Explosion);
    // No owner took the shot, so it stays unprocessed and the projectile can tell that nothing
    // received it.
    EXPECT_FALSE(projectile.hitProcessed);
    EXPECT_EQ(log.ErrorCount(), 2) << "nothing more per blow";

    // An owner added later is not looked for again.
    root.AddComponent<RecordingOwner>();
    // The failed search is final, so an owner has to be in place before its zones are added.
    zone.OnProjectileHit(projectile);
    EXPECT_TRUE(root.GetComponent<RecordingOwner>()->blows.empty());
}

TEST_F(HitZoneTest, AZoneWithEffectsSumsShotsAndAreaBlowsButNotMeleeRecords) {
    SceneObject& root = SceneObject::Create("Barrel");
    auto& owner = root.AddComponent<RecordingOwner>();
    auto& zone = Child("Lid", root).AddComponent<HitZoneEffects>();
    zone.DamageModifier = 2.f;
    EXPECT_FLOAT_EQ(zone.DestroyCumulativePercentage, 0.4f);
    EXPECT_FLOAT_EQ(zone.DestroyBashPercentage, 0.3f);

    // 10 damage x 0.5 body part factor = 5; with the modifier of 2 it would have been 10.
    zone.OnProjectileHit(Projectile(10.f, E_ProjectileType::Melee, 0.5f));
    EXPECT_FLOAT_EQ(zone.CumulativeDamage(), 5.f) << "a melee sweep ignores the zone's modifier";
    // 10 x 0.5 x 2 = 10 on top of the 5 already summed.
    zone.OnProjectileHit(Projectile(10.f, E_ProjectileType::None, 0.5f));
    EXPECT_FLOAT_EQ(zone.CumulativeDamage(), 15.f) << "a bullet adds twice its share";
    // An area blow has no body part factor, just the zone's modifier: 4 x 2 = 8, and 15 + 8 = 23.
    zone.OnReceiveRangeDamage(nullptr, 4.f, {}, E_WeaponID::None, E_WeaponType::Explosion);
    EXPECT_FLOAT_EQ(zone.CumulativeDamage(), 23.f);
    game::MeleeDamageData blow;
    blow.Damage = 50.f;
    // Forwarded to the owner, yet left out of the sum however large it is.
    zone.OnMeleeDamage(blow);
    EXPECT_FLOAT_EQ(zone.CumulativeDamage(), 23.f);
    // Two projectiles, one area blow and one melee record: summing damage does not replace
    // forwarding.
    EXPECT_EQ(owner.blows.size(), 4u) << "a level object's zone forwards area blows too";

    zone.Reset();
    EXPECT_FLOAT_EQ(zone.CumulativeDamage(), 0.f);
}

TEST_F(HitZoneTest, PlayerRelevancyIsSetOnEveryZoneBelowAnObject) {
    SceneObject& root = SceneObject::Create("Boss");
    root.AddComponent<RecordingOwner>();
    auto& head = Child("Head", root).AddComponent<HitZone>();
    SceneObject& hidden = Child("Back", root);
    auto& back = hidden.AddComponent<HitZoneEffects>();
    // Deactivated after the zone is added, so the call below has to reach into inactive children
    // to find it.
    hidden.SetActive(false);
    EXPECT_TRUE(head.ForPlayer);
    HitZone::SetRecursivelyPlayerRelevancy(root, false);
    EXPECT_FALSE(head.ForPlayer);
    EXPECT_FALSE(back.ForPlayer) << "inactive zones too";
}

TEST_F(HitZoneTest, ABarricadeTakesEachBlowTimesItsZonesModifier) {
    SceneObject& object = SceneObject::Create("Barricade");
    // The object stays inactive while it is assembled, so the versions and their health are filled
    // in before activation.
    object.SetActive(false);
    object.AddComponent<engine::AudioSource>();
    auto& barricade = object.AddComponent<game::DestructibleObject>();
    barricade.m_Versions.resize(2);  // 100 hit points, then the destroyed look
    barricade.m_Versions[0].m_Health = 100.f;
    object.SetActive(true);
    auto& zone = Child("Planks", object).AddComponent<HitZone>();
    zone.DamageModifier = 2.f;

    TestProjectile& bullet = Projectile(5.f);
    zone.OnProjectileHit(bullet);
    // The owner applies the modifier here: 100 - 5 x 2 = 90.
    EXPECT_FLOAT_EQ(barricade.RemainingHP(), 90.f);
    EXPECT_TRUE(bullet.hitProcessed);
    game::MeleeDamageData blow;
    blow.Damage = 10.f;
    zone.OnMeleeDamage(blow);
    // The melee path scales the same way: 90 - 10 x 2 = 70.
    EXPECT_FLOAT_EQ(barricade.RemainingHP(), 70.f);
    zone.OnReceiveRangeDamage(nullptr, 50.f, {}, E_WeaponID::None, E_WeaponType::Explosion);
    // 50 x 2 = 100 exceeds the 70 left, and the health stops at 0 instead of going to -30.
    EXPECT_FLOAT_EQ(barricade.RemainingHP(), 0.f);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
