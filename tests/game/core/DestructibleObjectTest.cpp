// Destructible objects: which blows are taken (player, zombie, melee zone, won mission, the ignore
// counter after an own explosion), one version per blow with its level-script event, the damage
// multiplier, the health ratio setter, the explosion's values, attack points by name and repair.
#include "game/core/DestructibleObject.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScriptProbe.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "game/ai/AttackPoint.h"
#include "game/ai/SpawnLevel.h"
#include "game/combat/Explosion.h"
#include "game/combat/HitZone.h"
#include "game/combat/MappingChange.h"
#include "game/combat/MeleeDamageData.h"
#include "game/combat/Projectile.h"
#include "game/core/RepairDestructibleObject.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::DestructibleObject;

// A projectile that does nothing by itself: its update is empty and it does not finish, so it hits
// only when a test hands it to a hit zone.
class TestProjectile : public game::Projectile {
public:
    bool IsFinished() const override { return false; }
    void ProjectileDeinit() override {}
    void ProjectileUpdate(float) override {}
};

// A level with the mission, its zone and dispatcher (SpawnLevel), a listener wired to the
// destructible's events, and helpers that build barricades below the dispatcher.
class DestructibleObjectTest : public test::SpawnLevel {
protected:
    // The dispatcher comes from the level that the base fixture has already built. The listener is
    // placed below it, as the barricades are, and records the events they raise.
    DestructibleObjectTest() {
        dispatcher = SceneObject::Find("Level/_GameZone")->GetComponent<game::NESController>();
        SceneObject& listenerObject = SceneObject::Create("Listener");
        listenerObject.GetTransform().SetParent(&dispatcher->GetTransform(), false);
        listener = &listenerObject.AddComponent<test::ScriptProbe>();
    }

    // A barricade with one look per health (the last should be 0), configured before it wakes and
    // past its first frame.
    DestructibleObject& Make(const std::vector<float>& healths, bool important,
                             const std::function<void(DestructibleObject&, SceneObject&)>& setup = {}) {
        SceneObject& object = SceneObject::Create("Barricade");
        // The object stays inactive while its components and fields are added, so that waking sees
        // the finished setup. Adding the destructible to an active object would wake it with no
        // versions, as the test of an object without versions does on purpose.
        object.SetActive(false);
        object.GetTransform().SetParent(&dispatcher->GetTransform(), false);
        object.AddComponent<engine::AudioSource>();
        auto& barricade = object.AddComponent<DestructibleObject>();
        barricade.m_IsImportantObject = important;
        // Each health is the share of one look, and the object's total is their sum: {40, 60, 0}
        // makes a 100 point object whose third look, with no health, is the destroyed one.
        for (size_t i = 0; i < healths.size(); ++i) {
            SceneObject& look = SceneObject::Create("Look" + std::to_string(i));
            look.GetTransform().SetParent(&object.GetTransform(), false);
            DestructibleObject::Version version;
            version.m_Object = &look;
            version.m_Health = healths[i];
            barricade.m_Versions.push_back(version);
        }
        // The caller's changes, such as child objects or explosion values, also have to be in
        // place before the object wakes.
        if (setup) setup(barricade, object);
        object.SetActive(true);
        // Both events go to the same listener, so Events() returns them in the order in which they
        // arrived.
        Wire(barricade, "Version Destroyed");
        Wire(barricade, "Object Destroyed");
        Step(kFrame);
        return barricade;
    }

    void Wire(DestructibleObject& barricade, const std::string& event) {
        test::WireEvent(*dispatcher, barricade, *listener, event);
    }
    // Returns the event names received since the last call and forgets them, so a test can check
    // one blow at a time. It also advances the scene by a frame, which matters wherever frames are
    // being counted.
    std::vector<std::string> Events() {
        Step(kFrame);  // the dispatcher runs its actions a frame later
        std::vector<std::string> events;
        for (const test::ScriptProbe::Call& call : listener->calls) events.push_back(call.argument);
        listener->calls.clear();
        return events;
    }
    // The index is not checked; it has to lie within m_Versions.
    static bool Shown(const DestructibleObject& barricade, int version) {
        return barricade.m_Versions[static_cast<size_t>(version)].m_Object->ActiveSelf();
    }
    // The shooter may be null, which stands for a bullet with no instigator. The bullet stays in
    // the scene after the hit, as nothing here destroys it.
    TestProjectile& Bullet(float damage, game::AgentHuman* shooter) {
        auto& projectile = SceneObject::Create("Bullet").AddComponent<TestProjectile>();
        projectile.Settings.Damage = damage;
        projectile.Settings.Agent = shooter;
        return projectile;
    }
    // The zone sits on a child of the barricade, so hits given to it reach the barricade through
    // the hierarchy. It is added after the barricade has woken.
    game::HitZone& ZoneOn(DestructibleObject& barricade) {
        SceneObject& planks = SceneObject::Create("Planks");
        planks.GetTransform().SetParent(&barricade.Owner().GetTransform(), false);
        return planks.AddComponent<game::HitZone>();
    }

    // Both point at components that belong to the scene; the fixture sets them in its constructor
    // and does not delete them.
    game::NESController* dispatcher = nullptr;
    test::ScriptProbe* listener = nullptr;
};

// Each case gets a fresh 1000 point barricade and one blow worth 20. Blows through the zone are 10
// doubled by its modifier, while the zombie's direct blow is 20 already, so a taken blow leaves
// 980 by either route.
TEST_F(DestructibleObjectTest, EachWayOfDamageIsTakenOrRefusedAsTheObjectAndTheMissionStand) {
    game::Game& made = MakeGame(1);
    game::AgentHuman& player = SpawnSturdyPlayer();
    game::AgentHuman& zombie = SpawnZombie("Zombies/Walker1_1", game::E_AgentType::Walker1, {0.f, 0.f, 5.f});
    enum class Blow { PlayerBullet, PlayerBlast, Zombie, ZombieBullet, MeleeZone };
    struct Case {
        const char* what;
        Blow blow;
        bool important;
        bool won;
        bool taken;
    };
    const Case cases[] = {
        {"the player's bullet on a plain object", Blow::PlayerBullet, false, false, true},
        {"the player's bullet on an important object", Blow::PlayerBullet, true, false, false},
        {"the player's blast on an important object", Blow::PlayerBlast, true, false, false},
        {"a zombie's blow", Blow::Zombie, true, false, true},
        {"a zombie's bullet", Blow::ZombieBullet, true, false, true},
        {"melee through a hit zone carries no instigator", Blow::MeleeZone, true, false, true},
        {"a zombie's blow once the mission is won", Blow::Zombie, true, true, false},
        {"melee once the mission is won", Blow::MeleeZone, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The result is set anew for each case, because the mission is shared and a won state
        // would carry over into the next one.
        made.MissionResultData.Result = c.won ? game::MissionResult::Type::SUCCESS : game::MissionResult::Type::NONE;
        // Zero total hits keeps the damage multiplier at 1 for important objects too; otherwise
        // the expected 980 would depend on the enemy attack value.
        DestructibleObject& barricade = Make({1000.f, 0.f}, c.important,
                                             [](DestructibleObject& b, SceneObject&) { b.m_TotalHits = 0; });
        game::HitZone& zone = ZoneOn(barricade);
        zone.DamageModifier = 2.f;
        switch (c.blow) {
            case Blow::PlayerBullet: {
                TestProjectile& bullet = Bullet(10.f, &player);
                zone.OnProjectileHit(bullet);
                EXPECT_TRUE(bullet.hitProcessed) << "a refused bullet is still stopped by the object";
                break;
            }
            case Blow::PlayerBlast:
                zone.OnReceiveRangeDamage(&player, 10.f, {}, game::E_WeaponID::None, game::E_WeaponType::Explosion);
                break;
            case Blow::Zombie: barricade.TakeDamage(&zombie, 20.f); break;
            case Blow::ZombieBullet: zone.OnProjectileHit(Bullet(10.f, &zombie)); break;
            case Blow::MeleeZone: {
                game::MeleeDamageData data;
                data.Damage = 10.f;
                // The player is named as attacker, yet the important object still takes this blow,
                // unlike the player's bullet and blast.
                data.Attacker = &player;
                zone.OnMeleeDamage(data);
                break;
            }
        }
        EXPECT_FLOAT_EQ(barricade.RemainingHP(), c.taken ? 980.f : 1000.f);
        engine::Destroy(barricade.Owner());
        Step(kFrame);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(DestructibleObjectTest, ABlowDestroysOneVersionAtMostAndRaisesItsEvent) {
    // Two versions: the first fall is the object's destruction.
    DestructibleObject& gate = Make({50.f, 0.f}, false);
    // 80 exceeds the 50 of the only standing version. Its fall leads straight to the destroyed
    // look, so "Object Destroyed" is raised without a "Version Destroyed" before it.
    gate.TakeDamage(nullptr, 80.f);
    EXPECT_EQ(gate.CurrentVersion(), 1);
    EXPECT_FALSE(Shown(gate, 0));
    EXPECT_TRUE(Shown(gate, 1));
    EXPECT_FALSE(gate.IsAlive());
    EXPECT_EQ(Events(), (std::vector<std::string>{"Object Destroyed"}));
    gate.TakeDamage(nullptr, 80.f);  // the destroyed look takes nothing more
    EXPECT_TRUE(Events().empty());

    // Three versions: a blow far beyond the first share takes only that share.
    DestructibleObject& wall = Make({40.f, 60.f, 0.f}, false);
    wall.TakeDamage(nullptr, 30.f);
    EXPECT_FLOAT_EQ(wall.RemainingHP(), 70.f);
    EXPECT_TRUE(Events().empty());
    // The first version has 10 left of its 40. The blow removes just those, the other 490 are
    // lost, and the second version starts with its full 60.
    wall.TakeDamage(nullptr, 500.f);
    EXPECT_EQ(wall.CurrentVersion(), 1);
    EXPECT_FLOAT_EQ(wall.RemainingHP(), 60.f);
    EXPECT_FLOAT_EQ(wall.CurrentVersionHP(), 60.f);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Version Destroyed"}));
    wall.TakeDamage(nullptr, 60.f);  // exactly the share left: 0 breaks
    EXPECT_EQ(wall.CurrentVersion(), 2);
    EXPECT_FLOAT_EQ(wall.HealthCoef(), 0.f);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Object Destroyed"}));
}

// The multiplier is the total health divided by the hits times the enemy attack. With 140 health
// and 7 hits, a blow of one attack costs 140 / 7 = 20 and leaves 120, whatever the attack value
// is.
TEST_F(DestructibleObjectTest, ZombieBlowsAreScaledSoTheTotalHitsBreakTheWholeObject) {
    const float attack = static_cast<float>(game::GameplayData::Instance().EnemyAttack());
    // The expected multiplier divides by the attack, so a zero here would make the checks below
    // meaningless.
    ASSERT_GT(attack, 0.f);
    struct Case {
        int totalHits;
        float multiplier;
    };
    // 0 hits would make every blow fatal (an infinite factor): blows stay unscaled instead.
    for (const Case& c : {Case{7, 140.f / (7.f * attack)}, Case{0, 1.f}, Case{-2, 1.f}}) {
        SCOPED_TRACE(c.totalHits);
        DestructibleObject& barricade = Make({70.f, 70.f, 0.f}, true, [&](DestructibleObject& b, SceneObject&) {
            b.m_TotalHits = c.totalHits;
        });
        EXPECT_FLOAT_EQ(barricade.DamageMultiplier(), c.multiplier);
        barricade.TakeDamage(nullptr, attack);
        EXPECT_FLOAT_EQ(barricade.RemainingHP(), 140.f - c.multiplier * attack);
        engine::Destroy(barricade.Owner());
        Step(kFrame);
    }
    // A plain object is never scaled.
    EXPECT_FLOAT_EQ(Make({70.f, 0.f}, false).DamageMultiplier(), 1.f);
}

// Health is handed out from the last version backwards. Of 100 points, 0.5 gives 50, which fit in
// the second version's 60; 0.7 gives 70, which fill those 60 and leave 10 for the first. Ratios
// outside 0..1 are clamped, so -3 acts as 0 and 5 as 1.
TEST_F(DestructibleObjectTest, TheHealthRatioSetterShowsTheVersionThatHoldsIt) {
    struct Case {
        float coef;
        int version;
        float versionHP;
    };
    // From the destroyed look of a (40, 60, 0) object.
    const Case cases[] = {{0.f, 2, 0.f}, {0.5f, 1, 50.f}, {1.f, 0, 40.f}, {0.7f, 0, 10.f}, {-3.f, 2, 0.f}, {5.f, 0, 40.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coef);
        DestructibleObject& wall = Make({40.f, 60.f, 0.f}, false);
        // Two blows are needed to reach the destroyed look, since one blow breaks one version at
        // most.
        wall.TakeDamage(nullptr, 40.f);
        wall.TakeDamage(nullptr, 60.f);
        ASSERT_EQ(wall.CurrentVersion(), 2);
        // Reading the events here also clears them, so the later check for none concerns the
        // setter alone.
        ASSERT_EQ(Events(), (std::vector<std::string>{"Version Destroyed", "Object Destroyed"}));
        wall.SetState(c.coef);
        EXPECT_EQ(wall.CurrentVersion(), c.version);
        EXPECT_FLOAT_EQ(wall.CurrentVersionHP(), c.versionHP);
        for (int v = 0; v < 3; ++v) EXPECT_EQ(Shown(wall, v), v == c.version) << v;
        // The setter changes the look in silence: neither breaking nor restoring a version through
        // it raises an event.
        EXPECT_TRUE(Events().empty());
        // The next blow of the version's share breaks it (none at all on the destroyed look).
        wall.TakeDamage(nullptr, c.versionHP > 0.f ? c.versionHP : 1.f);
        EXPECT_EQ(wall.CurrentVersion(), c.versionHP > 0.f ? c.version + 1 : 2);
        // The events of the last blow are dropped here so that they don't show up in the next
        // case.
        Events();
        engine::Destroy(wall.Owner());
        Step(kFrame);
    }
}

TEST_F(DestructibleObjectTest, TheLifeBarShowsTheShareOfHealthLeft) {
    game::MappingChange* bar = nullptr;
    DestructibleObject& wall = Make({40.f, 60.f, 0.f}, false, [&](DestructibleObject&, SceneObject& object) {
        SceneObject& child = SceneObject::Create("LifeBar");
        child.GetTransform().SetParent(&object.GetTransform(), false);
        bar = &child.AddComponent<game::MappingChange>();
        // The bar is given other values before the barricade wakes; finding 1 and BasedOnValue
        // afterwards shows that waking sets both.
        bar->Value = 0.3f;
        bar->MappingChangeType = static_cast<game::MappingChange::Type>(4);
    });
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->Value, 1.f);
    EXPECT_EQ(bar->MappingChangeType, game::MappingChange::Type::BasedOnValue);

    struct Case {
        const char* what;
        std::function<void()> act;
        float value;
    };
    // The cases share one wall and run in order, each starting from the health the last one left:
    // 100, then 70, 60, 25, 100 and 0. Reordering them changes the expected values.
    const Case cases[] = {
        {"a blow within the first share", [&] { wall.TakeDamage(nullptr, 30.f); }, 0.7f},
        {"a blow that breaks a version, the surplus lost", [&] { wall.TakeDamage(nullptr, 500.f); }, 0.6f},
        {"the setter", [&] { wall.SetState(0.25f); }, 0.25f},
        {"the setter beyond full", [&] { wall.SetState(5.f); }, 1.f},
        {"the last blow", [&] { wall.TakeDamage(nullptr, 40.f), wall.TakeDamage(nullptr, 60.f); }, 0.f},
        {"a refused blow on the destroyed look", [&] { wall.TakeDamage(nullptr, 10.f); }, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        // No frame is stepped between the act and this check, so the bar has to follow the health
        // at once.
        EXPECT_FLOAT_EQ(bar->Value, c.value);
    }
}

TEST_F(DestructibleObjectTest, AnOwnExplosionHoldsOffBlastsAndZombiesForTwoFramesButNotBullets) {
    SpawnSturdyPlayer();
    game::AgentHuman& zombie = SpawnZombie("Zombies/Walker1_1", game::E_AgentType::Walker1, {0.f, 0.f, 5.f});
    // No damage of its own: only the object's values are under test.
    const std::shared_ptr<engine::Prefab> prefab = engine::Prefab::FromText(
        R"({"name": "Blast", "components": [{"type": "Explosion", "fields": {"m_DamageRadius": 4, "m_MaxDamageRadius": 1, "m_MaxDamage": 0}}]})",
        "Blast");
    // The prefab is registered and Init run before a barricade that uses it can break.
    mission->Explosions().Definition.push_back({prefab, 1});
    mission->Explosions().Init();
    // A radius of 0 on the version leaves the prefab's own value, 1 for the inner and 4 for the
    // outer. So {2, 0} ends as 2 and 4, and {0, 6} as 1 and 6.
    struct Case {
        float radius, radiusMax;
        float inner, outer;  // what the explosion ends with
    };
    // Each radius is taken when its own field is set.
    for (const Case& c : {Case{2.f, 6.f, 2.f, 6.f}, Case{2.f, 0.f, 2.f, 4.f}, Case{0.f, 6.f, 1.f, 6.f},
                          Case{0.f, 0.f, 1.f, 4.f}}) {
        SCOPED_TRACE(std::to_string(c.radius) + " " + std::to_string(c.radiusMax));
        // Five versions of 10 leave room for the three breaks below: the last one reached is index
        // 3, one short of the destroyed look.
        DestructibleObject& tank = Make({10.f, 10.f, 10.f, 10.f, 0.f}, false, [&](DestructibleObject& b, SceneObject&) {
            for (DestructibleObject::Version& version : b.m_Versions) {
                version.m_Explosion = prefab;
                // A negative damage is a share of the enemy health, so -0.5 becomes half of it, as
                // checked below.
                version.m_ExplosionDamage = -0.5f;
                version.m_ExplosionRadius = c.radius;
                version.m_ExplosionRadiusMax = c.radiusMax;
            }
        });
        // The zombie is the instigator of the breaking blow and so ends up as the causer of the
        // explosion.
        tank.TakeDamage(&zombie, 10.f);
        ASSERT_EQ(tank.CurrentVersion(), 1);
        EXPECT_EQ(tank.IgnoreDamage(), DestructibleObject::kIgnoreDamageFrames);
        game::Explosion* blast = nullptr;
        // Explosions that are not in use may be found as well, so only an active one is taken.
        for (game::Explosion* e : engine::FindObjectsOfType<game::Explosion>())
            if (e->Owner().ActiveSelf()) blast = e;
        ASSERT_NE(blast, nullptr);
        EXPECT_FLOAT_EQ(blast->damageMaxRadius, c.inner);
        EXPECT_FLOAT_EQ(blast->damageRadius, c.outer);
        EXPECT_FLOAT_EQ(blast->damage, 0.5f * static_cast<float>(game::GameplayData::Instance().EnemyHealth()));
        EXPECT_EQ(blast->causer.Get(), &zombie);

        game::HitZone& zone = ZoneOn(tank);
        // This blow and the blast after it would each break the version if taken, so an unchanged
        // index proves that both were refused.
        tank.TakeDamage(&zombie, 10.f);
        zone.OnReceiveRangeDamage(nullptr, 10.f, {}, game::E_WeaponID::None, game::E_WeaponType::Explosion);
        EXPECT_EQ(tank.CurrentVersion(), 1) << "blasts and zombies are held off";
        // The bullet gets through while the counter is still running. It breaks version 1, whose
        // explosion starts the counter again, and the frame steps below count from there.
        zone.OnProjectileHit(Bullet(10.f, nullptr));
        EXPECT_EQ(tank.CurrentVersion(), 2) << "a bullet is taken";
        // The bullet's version blew up too: held off for two more frame updates.
        Step(kFrame);
        tank.TakeDamage(&zombie, 10.f);
        EXPECT_EQ(tank.CurrentVersion(), 2) << "one update passed";
        Step(kFrame);
        tank.TakeDamage(&zombie, 10.f);
        EXPECT_EQ(tank.CurrentVersion(), 3) << "two updates passed";
        // Clears the explosions before the next case, whose search for an active blast must find
        // its own.
        mission->Explosions().Reset();
        engine::Destroy(tank.Owner());
        Step(kFrame);
    }
}

TEST_F(DestructibleObjectTest, AttackPointsAreTakenByNameUpToTheFirstMissingIndex) {
    DestructibleObject& barricade = Make({100.f, 0.f}, true, [](DestructibleObject&, SceneObject& object) {
        // Index 2 is left out on purpose: the search stops there, so AttackPoint3 is not gathered.
        // "Marker" carries the same component but is passed over because of its name.
        for (int index : {0, 1, 3}) {
            SceneObject& point = SceneObject::Create("AttackPoint" + std::to_string(index));
            point.GetTransform().SetParent(&object.GetTransform(), false);
            point.AddComponent<game::AttackPoint>();
        }
        SceneObject& unnamed = SceneObject::Create("Marker");
        unnamed.GetTransform().SetParent(&object.GetTransform(), false);
        unnamed.AddComponent<game::AttackPoint>();
    });
    ASSERT_EQ(barricade.AttackPoints.size(), 2u);
    EXPECT_EQ(barricade.AttackPoints[0]->Owner().Name(), "AttackPoint0");
    EXPECT_EQ(barricade.AttackPoints[1]->Owner().Name(), "AttackPoint1");
    // A plain object gathers none.
    DestructibleObject& crate = Make({100.f, 0.f}, false, [](DestructibleObject&, SceneObject& object) {
        SceneObject& point = SceneObject::Create("AttackPoint0");
        point.GetTransform().SetParent(&object.GetTransform(), false);
        point.AddComponent<game::AttackPoint>();
    });
    EXPECT_TRUE(crate.AttackPoints.empty());
}

TEST_F(DestructibleObjectTest, AnObjectWithoutVersionsSaysSoAndTakesNoPart) {
    SceneObject& object = SceneObject::Create("Empty");
    object.AddComponent<engine::AudioSource>();
    DestructibleObject& empty = object.AddComponent<DestructibleObject>();
    Step(kFrame);
    EXPECT_TRUE(log.Contains("DestructibleObject::Awake() ... Version(s) of 'Empty' not specified!")) << log.Text();
    // Neither call may reach into the empty version list.
    empty.TakeDamage(nullptr, 10.f);
    empty.SetState(0.5f);
    EXPECT_FALSE(empty.IsAlive());
    // With no versions the total is 0, and a plain division of 0 by 0 would give NaN, which fails
    // this comparison.
    EXPECT_FLOAT_EQ(empty.HealthCoef(), 0.f);
}

// OnTriggerStay notes who is inside and Repair uses that note once. The test makes both calls by
// hand, in the order a running scene would need: first the bodies, then the repair.
TEST_F(DestructibleObjectTest, RepairMendsOnlyWithThePlayerInsideAndNoLivingZombie) {
    game::AgentHuman& player = SpawnSturdyPlayer();
    game::AgentHuman& zombie = SpawnZombie("Zombies/Walker1_1", game::E_AgentType::Walker1, {0.f, 0.f, 5.f});
    game::RepairDestructibleObject* repair = nullptr;
    DestructibleObject& barricade = Make({50.f, 50.f, 0.f}, true, [&](DestructibleObject&, SceneObject& object) {
        SceneObject& volume = SceneObject::Create("Repair");
        volume.GetTransform().SetParent(&object.GetTransform(), false);
        repair = &volume.AddComponent<game::RepairDestructibleObject>();
    });
    ASSERT_EQ(repair->Destructible(), &barricade);
    // The component schedules its own repairs. No frame is stepped after this point, so only the
    // calls made below change the health.
    EXPECT_TRUE(repair->IsInvoking("Repair"));
    barricade.SetState(0.f);  // broken: the destroyed look
    auto& playerBody = *player.Owner().GetComponent<engine::CharacterController>();
    auto& zombieBody = *zombie.Owner().GetComponent<engine::CharacterController>();

    repair->OnTriggerStay(playerBody);
    repair->OnTriggerStay(zombieBody);
    repair->Repair();
    EXPECT_FLOAT_EQ(barricade.HealthCoef(), 0.f) << "a zombie inside stops the repair";

    // Nobody has been noted since the last call, so the player's earlier stay no longer counts and
    // nothing is mended.
    repair->Repair();
    EXPECT_FLOAT_EQ(barricade.HealthCoef(), 0.f) << "who was inside is gathered anew for each call";

    // With the player alone, 29 calls bring back the middle look (0.0175 each, past 0.5).
    for (int i = 0; i < 29; ++i) {
        // The player has to be noted again before each repair, since the call before used up the
        // note.
        repair->OnTriggerStay(playerBody);
        repair->Repair();
    }
    EXPECT_NEAR(barricade.HealthCoef(), 29 * game::RepairDestructibleObject::REPAIR_VALUE_PER_CALL, 1e-5f);
    // 29 x 0.0175 is 0.5075, or 50.75 of 100 points. The second version takes 50, and the
    // remaining 0.75 is enough to show the first look again; 28 calls would stop at 49, still in
    // the second.
    EXPECT_EQ(barricade.CurrentVersion(), 0);
    EXPECT_TRUE(Shown(barricade, 0));
    EXPECT_FALSE(Shown(barricade, 2));

    // A dead zombie inside does not stop it.
    zombie.TakeDamage(nullptr, 1e6f, nullptr, Vector3(), game::E_WeaponID::None, game::E_WeaponType{},
                      game::E_BodyPart::Body, false);
    ASSERT_FALSE(zombie.IsAlive());
    // The gain is measured against this value, because the barricade is already partly mended.
    const float before = barricade.HealthCoef();
    repair->OnTriggerStay(playerBody);
    repair->OnTriggerStay(zombieBody);
    repair->Repair();
    EXPECT_GT(barricade.HealthCoef(), before);
}

}  // namespace
