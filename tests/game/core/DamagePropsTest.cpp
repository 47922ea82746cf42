// Props that react to shots and blasts: when each breaks (below 0 against at 0), the explodable's
// swap of objects and its spent state, the switch that one shotgun blast switches once, the looks
// with zombies' double damage and no looks at all, the flag target, and the zone that enables and
// resets them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/SpawnLevel.h"
#include "game/combat/Explosion.h"
#include "game/combat/HitZone.h"
#include "game/combat/Projectile.h"
#include "game/core/BreakableObject.h"
#include "game/core/DamageEvent.h"
#include "game/core/DamageSwitch.h"
#include "game/core/DamageVersions.h"
#include "game/core/DestroyObject.h"
#include "game/core/ExplodableObject.h"
#include "game/core/ExplodableObjectPart.h"
#include "game/core/ObjectDamage.h"
#include "game/core/GameBlackboard.h"
#include "game/core/ObjectLayer.h"

namespace {

using engine::SceneObject;
using State = game::GameEvents::E_State;

// The smallest concrete projectile. It doesn't move or finish by itself; the tests pass it
// straight to a hit handler, and what counts is its Settings and the hitProcessed mark it comes
// back with.
class TestProjectile : public game::Projectile {
public:
    bool IsFinished() const override { return false; }
    void ProjectileDeinit() override {}
    void ProjectileUpdate(float) override {}
};

// Writes down "<flag>=<0|1>" for each update of the flags it watches.
struct Posted {
    // The handlers are bound to this object, so it must stay in place for as long as the watched
    // flags are being updated.
    void Watch(game::GameEvents& table, const std::vector<std::string>& names) {
        for (const std::string& name : names)
            table.AddEventChangeHandler(name, game::GameEvents::EventHandler(*this, &Posted::OnFlag));
    }
    void OnFlag(const std::string& name, State state) {
        whats.push_back(name + "=" + std::to_string(static_cast<int>(state)));
    }
    std::vector<std::string> whats;
};

// Puts props below a zone of a spawn level, with a blackboard holding the flags they use. Tests
// call the hit handlers directly instead of flying bullets, and use the zone's Enable and Reset to
// drive the props as a level would. Not every prop needs the zone first, but those whose health or
// looks are set up by Enable do.
class DamagePropsTest : public test::SpawnLevel {
protected:
    DamagePropsTest() {
        engine::Preferences::Install(nullptr);
        game::GameBlackboard& blackboard = SceneObject::Create("Blackboard").AddComponent<game::GameBlackboard>();
        for (const char* name : {"LampOn", "LampOff", "PowerOn", "FuseShot"}) blackboard.GameEvents().Add(name, State::False);
        mission->GameZones.emplace_back(zone);
    }
    // The blackboard is reached through a static instance, so it is dropped here and not carried
    // over into the next test.
    ~DamagePropsTest() override { game::GameBlackboard::ClearInstance(); }

    game::GameEvents& Table() { return game::GameBlackboard::Instance()->GameEvents(); }

    // An object below the zone, inactive until `setup` configured the component.
    template <class T>
    T& Prop(const std::string& name, const std::function<void(T&, SceneObject&)>& setup = {}) {
        // Parenting to the zone before activation lets the prop find it from the start. No frame
        // is run here, so a test whose prop needs its first frame steps one itself.
        SceneObject& object = SceneObject::Create(name);
        object.SetActive(false);
        object.GetTransform().SetParent(&zone->GetTransform(), false);
        T& prop = object.AddComponent<T>();
        if (setup) setup(prop, object);
        object.SetActive(true);
        return prop;
    }
    SceneObject& Child(const std::string& name, SceneObject& parent) {
        SceneObject& child = SceneObject::Create(name);
        child.GetTransform().SetParent(&parent.GetTransform(), false);
        return child;
    }
    TestProjectile& Bullet(float damage, game::AgentHuman* shooter = nullptr) {
        auto& projectile = SceneObject::Create("Bullet").AddComponent<TestProjectile>();
        projectile.Settings.Damage = damage;
        projectile.Settings.Agent = shooter;
        return projectile;
    }
    void Run(float seconds) {
        // Steps whole frames. The small margin stops a rounded sum that ends just below the target
        // from adding one frame too many.
        for (float t = 0.f; t < seconds - 1e-4f; t += kFrame) Step(kFrame);
    }
};

// Two rules stand side by side: DestroyObject survives at exactly 0 and needs to go below it,
// while the barrel, the switch and the looks already react at 0.
TEST_F(DamagePropsTest, PropsWithHealthBreakBelowZeroAndTheOthersAtZero) {
    struct Case {
        const char* what;
        float damage;  // against 10 hit points
        bool broken;
    };
    // 10 - 10 leaves 0 and the crate stands; 10 - 10.5 leaves -0.5 and it breaks.
    for (const Case& c : {Case{"exactly 0 left", 10.f, false}, Case{"below 0", 10.5f, true}}) {
        SCOPED_TRACE(c.what);
        auto& crate = Prop<game::DestroyObject>("Crate", [](game::DestroyObject& d, SceneObject& o) {
            d.Health = 10.f;
            o.AddComponent<engine::BoxCollider>();
        });
        Step(kFrame);
        crate.OnProjectileHit(&Bullet(c.damage));
        EXPECT_EQ(crate.IsActive(), !c.broken);
        EXPECT_EQ(crate.Owner().GetComponent<engine::BoxCollider>()->Enabled(), !c.broken);
        // Reset must bring back the full 10 points in both cases, also for the crate that was
        // damaged without breaking.
        crate.Reset();
        EXPECT_TRUE(crate.IsActive());
        EXPECT_FLOAT_EQ(crate.Health, 10.f);
        engine::Destroy(crate.Owner());
        Step(kFrame);
    }
    // At exactly 0 the barrel blows, the switch switches and the look changes.
    auto& barrel = Prop<game::ExplodableObject>("Barrel", [](game::ExplodableObject& e, SceneObject&) { e.m_HitPoints = 10.f; });
    // The hit zone sits on a child and passes its hits on to the barrel above it.
    game::HitZone& barrelZone = Child("Shell", barrel.Owner()).AddComponent<game::HitZone>();
    barrelZone.OnProjectileHit(Bullet(10.f));
    EXPECT_FLOAT_EQ(barrel.m_HitPoints, 0.f);
    auto& lamp = Prop<game::DamageSwitch>("Lamp", [](game::DamageSwitch& s, SceneObject&) { s.MaxHealth = 10.f; });
    lamp.TakeDamage(10.f);
    EXPECT_TRUE(lamp.Switching());
    auto& sign = Prop<game::DamageVersions>("Sign", [&](game::DamageVersions& v, SceneObject& o) {
        v.Versions.resize(2);
        v.Versions[0].MaxHealth = 10.f;
        v.Versions[0].Alternatives = {&Child("Whole", o)};
        v.Versions[1].Alternatives = {&Child("Bent", o)};
    });
    // Enabling the zone prepares the first look and its health, so it has to come before the
    // damage.
    zone->Enable();
    sign.DealDamage(10.f);
    EXPECT_EQ(sign.CurrentVersion, 1);
}

TEST_F(DamagePropsTest, ABlastBreaksACrateItReaches) {
    game::ObjectLayer::Setup();
    const std::shared_ptr<engine::Prefab> blast = engine::Prefab::FromText(
        R"({"name": "Blast", "components": [{"type": "Explosion", "fields": {"m_DamageRadius": 5, "m_MaxDamageRadius": 2, "m_MaxDamage": 100}}]})",
        "Blast");
    mission->Explosions().Definition.push_back({blast, 1});
    // Init has to follow the definition, since it sets up the explosions that Get hands out below.
    mission->Explosions().Init();
    auto& crate = Prop<game::DestroyObject>("Crate", [](game::DestroyObject& d, SceneObject& o) {
        d.Health = 50.f;
        o.AddComponent<engine::BoxCollider>();
        o.GetTransform().SetPosition({0.f, 0.5f, 20.f});
    });
    Step(kFrame);
    // The blast is 1 unit from the crate's centre, inside both radii, with 100 damage against 50
    // health. The damage is dealt in the frames that follow, not by Get.
    ASSERT_NE(mission->Explosions().Get(blast, {0.f, 0.5f, 21.f}, engine::Quaternion::Identity()), nullptr);
    Run(0.1f);
    EXPECT_FALSE(crate.IsActive());
}

TEST_F(DamagePropsTest, ABarrelSwapsItsObjectsOnceAndIgnoresHitsWhenSpent) {
    SceneObject* intact = nullptr;
    SceneObject* debris = nullptr;
    auto& barrel = Prop<game::ExplodableObject>("Barrel", [&](game::ExplodableObject& e, SceneObject& o) {
        e.m_HitPoints = 30.f;
        intact = &Child("Intact", o);
        debris = &Child("Debris", o);
        e.m_HideObjects = {intact};
        e.m_ShowObjects = {debris};
    });
    zone->Enable();  // the zone shows the barrel whole
    EXPECT_TRUE(intact->ActiveSelf());
    EXPECT_FALSE(debris->ActiveSelf());
    game::HitZone& shell = Child("Shell", barrel.Owner()).AddComponent<game::HitZone>();
    // The modifier doubles what the shell passes on: the bullet takes 30 - 2 * 10 = 10, and the
    // blast of 5 then takes 2 * 5 and brings the barrel to exactly 0, where it blows.
    shell.DamageModifier = 2.f;

    TestProjectile& first = Bullet(10.f);
    shell.OnProjectileHit(first);
    EXPECT_TRUE(first.hitProcessed);
    EXPECT_FLOAT_EQ(barrel.m_HitPoints, 10.f);
    shell.OnReceiveRangeDamage(nullptr, 5.f, {}, game::E_WeaponID::None, game::E_WeaponType::Explosion);
    EXPECT_FALSE(intact->ActiveSelf());
    EXPECT_TRUE(debris->ActiveSelf());
    TestProjectile& late = Bullet(10.f);
    shell.OnProjectileHit(late);
    EXPECT_FALSE(late.hitProcessed) << "a spent barrel leaves the bullet going";
    // The late bullet took nothing off, otherwise the points would stand at -20.
    EXPECT_FLOAT_EQ(barrel.m_HitPoints, 0.f);

    zone->Reset();  // a checkpoint restart
    EXPECT_FLOAT_EQ(barrel.m_HitPoints, 30.f);
    EXPECT_TRUE(intact->ActiveSelf());
    EXPECT_FALSE(debris->ActiveSelf());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// The flag is posted when the switching begins, while State, health and collider change when the
// delay is over. The test looks once inside the 1 s delay and once after it.
TEST_F(DamagePropsTest, OneShotgunBlastSwitchesTheLampOnceAndItComesBackInTheOtherState) {
    Posted journal;
    journal.Watch(Table(), {"LampOff", "LampOn"});
    const std::vector<std::string>& posted = journal.whats;
    auto& lamp = Prop<game::DamageSwitch>("Lamp", [](game::DamageSwitch& s, SceneObject& o) {
        s.MaxHealth = 10.f;
        s.SwitchDelay = 1.f;
        s.SetGameEventsOff = {{"LampOff", State::True, 0.f}};
        s.SetGameEventsOn = {{"LampOn", State::True, 0.f}};
        o.AddComponent<engine::BoxCollider>();
    });
    auto* collider = lamp.Owner().GetComponent<engine::BoxCollider>();
    // The third pellet takes the health from 2 to -2 and starts the switching. The other three
    // arrive while it runs and must not start it again.
    for (int pellet = 0; pellet < 6; ++pellet) lamp.OnProjectileHit(&Bullet(4.f));
    Run(0.5f);
    EXPECT_EQ(posted, std::vector<std::string>{"LampOff=1"});
    EXPECT_FALSE(collider->Enabled());
    EXPECT_EQ(lamp.State, game::DamageSwitch::E_State::On) << "still on during the delay";
    // 1.1 s have now passed in total, just beyond the SwitchDelay of 1 s.
    Run(0.6f);
    EXPECT_EQ(lamp.State, game::DamageSwitch::E_State::Off);
    EXPECT_FLOAT_EQ(lamp.Health, 10.f);
    EXPECT_TRUE(collider->Enabled());

    // One hit of 6 leaves 4 of the refilled 10 points, and the second one takes it below 0.
    lamp.TakeDamage(6.f);
    lamp.TakeDamage(6.f);  // damage adds up between switches
    Run(1.2f);
    EXPECT_EQ(posted, (std::vector<std::string>{"LampOff=1", "LampOn=1"}));
    EXPECT_EQ(lamp.State, game::DamageSwitch::E_State::On);
}

// Damage from a zombie counts double, damage from a player or from nobody counts once, and the hit
// zone's modifier is left out. A change of look brings in the health of the next one.
TEST_F(DamagePropsTest, LooksTakeZombiesDoubleAndTheZoneShowsTheFirstBeforeAnyShot) {
    game::AgentHuman& player = SpawnSturdyPlayer();
    game::AgentHuman& zombie = SpawnZombie("Zombies/Walker1_1", game::E_AgentType::Walker1, {0.f, 0.f, 5.f});
    std::vector<SceneObject*> looks;
    auto& sign = Prop<game::DamageVersions>("Sign", [&](game::DamageVersions& v, SceneObject& o) {
        v.Versions.resize(3);
        for (int i = 0; i < 3; ++i) {
            looks.push_back(&Child("Look" + std::to_string(i), o));
            v.Versions[static_cast<size_t>(i)].Alternatives = {looks.back()};
            v.Versions[static_cast<size_t>(i)].MaxHealth = 20.f;
        }
    });
    EXPECT_FALSE(looks[0]->ActiveSelf());
    zone->Enable();
    EXPECT_TRUE(looks[0]->ActiveSelf()) << "seen before the first shot";
    game::HitZone& face = Child("Face", sign.Owner()).AddComponent<game::HitZone>();
    // With this modifier applied, the player's first shot would do 50 and change the look too
    // early.
    face.DamageModifier = 5.f;  // not applied

    struct Shot {
        game::AgentHuman* shooter;
        float damage;
        int version;
    };
    // The first two shots take 20 down to 10 and then 1. The zombie's 1 counts as 2 and brings the
    // second look; its 10 counts as 20 and brings the third, which is the last and stays whatever
    // hits it.
    const Shot shots[] = {{&player, 10.f, 0}, {nullptr, 9.f, 0}, {&zombie, 1.f, 1}, {&zombie, 10.f, 2},
                          {&zombie, 100.f, 2}};
    for (const Shot& shot : shots) face.OnProjectileHit(Bullet(shot.damage, shot.shooter));
    EXPECT_EQ(sign.CurrentVersion, 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(looks[static_cast<size_t>(i)]->ActiveSelf(), i == 2) << i;

    zone->Enemies().clear();  // the test's zombie came from no pool
    zone->Reset();
    EXPECT_EQ(sign.CurrentVersion, 0);
    // Reset goes back to the first look but leaves it hidden; the next Enable shows it.
    for (SceneObject* look : looks) EXPECT_FALSE(look->ActiveSelf());

    // A prop without looks, or with a look without alternatives, neither reads past its lists nor
    // throws.
    auto& bare = Prop<game::DamageVersions>("Bare");
    auto& hollow = Prop<game::DamageVersions>("Hollow", [](game::DamageVersions& v, SceneObject&) {
        v.Versions.resize(2);
        v.Versions[0].MaxHealth = 1.f;
    });
    zone->Enable();
    bare.DealDamage(5.f);
    hollow.DealDamage(5.f);
    EXPECT_EQ(bare.CurrentVersion, 0);
    // A look without alternatives still has health, so 5 against 1 moves on to the next one, while
    // the prop with no looks at all stays at 0.
    EXPECT_EQ(hollow.CurrentVersion, 1);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(DamagePropsTest, AFlagTargetNeedsItsHealthOnceTheZoneEnablesIt) {
    Posted journal;
    journal.Watch(Table(), {"FuseShot"});
    const std::vector<std::string>& posted = journal.whats;
    Table().Update("PowerOn", State::True);
    auto& fuse = Prop<game::DamageEvent>("Fuse", [](game::DamageEvent& e, SceneObject&) {
        e.MaxHealth = 10.f;
        e.OnGameEvents = {{"PowerOn", State::True}};
        e.GameEvents = {{"FuseShot", State::True, 0.f}};
    });
    Step(kFrame);  // its first frame registers it with the zone
    zone->Enable();
    EXPECT_TRUE(fuse.AllEventsAreOn);
    // The hits add up: 10 - 4 leaves 6, and the next hit of 6 brings it to exactly 0, which is
    // enough to post the flag and hide the target.
    fuse.TakeDamage(4.f);
    Run(0.1f);
    EXPECT_TRUE(posted.empty()) << "a light hit posts nothing";
    fuse.TakeDamage(6.f);
    Run(0.1f);
    EXPECT_EQ(posted, std::vector<std::string>{"FuseShot=1"});
    EXPECT_FALSE(fuse.Owner().ActiveSelf());

    // The power going off and on shows it again.
    Table().Update("PowerOn", State::False);
    // Losing the power does not bring the target back; it takes the condition becoming true again.
    EXPECT_FALSE(fuse.Owner().ActiveSelf());
    Table().Update("PowerOn", State::True);
    EXPECT_TRUE(fuse.Owner().ActiveSelf());
}

TEST_F(DamagePropsTest, APuddleHurtsThePlayerInsideOncePerDelayWhileItsConditionsHold) {
    game::AgentHuman& player = SpawnSturdyPlayer();  // at the origin
    auto& puddle = Prop<game::ObjectDamage>("Puddle", [](game::ObjectDamage& d, SceneObject&) {
        d.Damage = 10.f;
        d.NextDamageDelay = 1.f;
        d.Size = {2.f, 1.f, 2.f};
        d.OnGameEvents = {{"PowerOn", State::True}};
    });
    // Size is the full extent around the centre, so the box reaches 1 to each side in x and z and
    // 0.5 up and down. 0.9 is inside and 1.1 is outside.
    EXPECT_TRUE(puddle.PointInsideObject({0.9f, 0.4f, -0.9f}));
    EXPECT_FALSE(puddle.PointInsideObject({1.1f, 0.f, 0.f}));
    Step(kFrame);
    zone->Enable();
    // The zone has enabled the puddle, but its condition is unmet, so it stays off until the flag
    // arrives.
    EXPECT_FALSE(puddle.IsEnabled());
    const float full = player.BlackBoard.Health;
    Run(1.f);
    EXPECT_FLOAT_EQ(player.BlackBoard.Health, full) << "no power, no harm";

    Table().Update("PowerOn", State::True);
    EXPECT_TRUE(puddle.IsEnabled());
    Run(2.5f);  // hurt at once, after 1 s and after 2 s
    // Three hits of 10. Stopping at 2.5 s keeps well away from the hits due at 2 s and 3 s, so
    // frame rounding can't change the count.
    EXPECT_FLOAT_EQ(player.BlackBoard.Health, full - 30.f);
    // The power is still on here, so what ends the harm is the call itself.
    puddle.Disable();
    Run(1.f);
    EXPECT_FLOAT_EQ(player.BlackBoard.Health, full - 30.f);
}

TEST_F(DamagePropsTest, AHitObjectBreaksBelowZeroAndItsSoundOutlivesIt) {
    engine::AudioSource* crash = nullptr;
    auto& box = Prop<game::HitObject>("Box", [&](game::HitObject& h, SceneObject& o) {
        h.Health = 10.f;
        h.AnimBreak = engine::AnimationClip::Create("Break", 1.f);
        o.AddComponent<engine::Animation>();
        SceneObject& speaker = Child("Speaker", o);
        crash = &speaker.AddComponent<engine::AudioSource>();
        // The clip lasts 5 s, far longer than the test runs, so the silence at the end comes from
        // the sound entry's own times and not from the clip running out.
        crash->SetClip(engine::AudioClip::Create("Crash", 44100, 1, 44100 * 5));
        h.Sounds = {{crash, 0.5f, 1.f, {}}};
    });
    box.TakeHit(10.f);
    EXPECT_TRUE(box.IsActive()) << "exactly 0 left";
    box.TakeHit(1.f);
    EXPECT_FALSE(box.IsActive());
    EXPECT_TRUE(box.Owner().GetComponent<engine::Animation>()->IsPlaying("Break"));
    box.TakeHit(100.f);  // ignored once broken
    EXPECT_FLOAT_EQ(box.Health, -1.f);
    box.StopAllRoutines();  // the prop's own routines do not carry the sound
    // The sound starts after 0.5 s and is stopped 1 s later. It is checked at 0.6 s, when it
    // plays, and at 1.6 s, when it has ended.
    Run(0.6f);
    EXPECT_TRUE(crash->IsPlaying());
    Run(1.f);
    EXPECT_FALSE(crash->IsPlaying());
    box.Reset();
    EXPECT_TRUE(box.IsActive());
    EXPECT_FLOAT_EQ(box.Health, -1.f) << "health is not restored";
}

// Both cases drift at the same speed of 0.15 m/s, so the direction alone decides whether the
// debris counts as settled.
TEST_F(DamagePropsTest, DebrisDriftingAlongZNeverFadesWhileDriftAlongXFadesHalfASecondAfterSettling) {
    struct Case {
        const char* what;
        engine::Vector3 drift;  // m/s, kept up every frame
        bool fades;
    };
    for (const Case& c : {Case{"along z", {0.f, 0.f, 0.15f}, false}, Case{"along x", {0.15f, 0.f, 0.f}, true}}) {
        SCOPED_TRACE(c.what);
        engine::Rigidbody* body = nullptr;
        auto& part = Prop<game::ExplodableObjectPart>("Debris", [&](game::ExplodableObjectPart&, SceneObject& o) {
            // High above and away from the origin, and without gravity below, so that nothing but
            // the set velocity moves the body.
            o.GetTransform().SetPosition({0.f, 50.f, 50.f});
            o.AddComponent<engine::BoxCollider>();
            body = &o.AddComponent<engine::Rigidbody>();
            body->m_UseGravity = false;
        });
        float settledAt = -1.f;
        for (int frame = 0; frame < 60 && settledAt < 0.f; ++frame) {
            // The velocity is set again before every frame, so damping or contacts can't slow the
            // body and change what is being tested.
            body->SetVelocity(c.drift);
            body->SetAngularVelocity({});
            Step(kFrame);
            // The frame has already been stepped here, so frame + 1 frames have passed. The start
            // value of -1 means that no fading was seen, and it ends the loop condition once
            // replaced.
            if (part.Fading()) settledAt = static_cast<float>(frame + 1) * kFrame;
        }
        EXPECT_EQ(part.Fading(), c.fades);
        if (c.fades) {
            // Still for more than half a second, counted by whole frames.
            EXPECT_GT(settledAt, game::ExplodableObjectPart::kSettleTime);
            EXPECT_LE(settledAt, game::ExplodableObjectPart::kSettleTime + 3.f * kFrame);
            EXPECT_FALSE(part.Owner().GetComponent<engine::BoxCollider>()->Enabled());
            // The fade takes about a second, after which the part switches its object off.
            Run(1.1f);
            EXPECT_FALSE(part.Owner().ActiveSelf()) << "faded out";
        }
        engine::Destroy(part.Owner());
        Step(kFrame);
    }
}

}  // namespace
