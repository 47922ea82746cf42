// Bullets, melee blows and the alien gun's bullet over small scenes of receivers: what each contact
// receives and at what damage, where the shot stops, which contacts play a surface impact, and how
// the player's shots are counted into the mission's statistics.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/DataPath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "game/ai/ComponentEnemy.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/DummyColliderCollection.h"
#include "game/combat/DummyColliderSphere.h"
#include "game/combat/HitInfo.h"
#include "game/combat/HitZone.h"
#include "game/combat/IHitZoneOwner.h"
#include "game/combat/ProjectileAlienGun.h"
#include "game/combat/ProjectileBullet.h"
#include "game/combat/ProjectileMelee.h"
#include "game/combat/ProjectileTrail.h"
#include "game/core/Game.h"
#include "game/effects/CamExplosionFXMgr.h"
#include "game/effects/FluidSurface.h"
#include "game/effects/QVExplosionPostFX.h"
#include "support/EngineFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::Projectile;
using game::ProjectileInitSettings;

namespace {

// Serves for metres and for damage points alike.
constexpr float kTol = 1e-3f;
const Vector3 kStart(0, 1, 0);  // every shot starts here and flies along +Z
const Vector3 kForward(0, 0, 1);

// What a receiver saw of one projectile hit.
struct Received {
    // The struck object's own name, so two zones below one owner can be told apart.
    std::string name;
    float damage;
};
// Callbacks append here while the shot is being resolved, so the order of entries is the order of
// contacts, which the tests compare as a joined string.
std::vector<Received> g_received;

// A level object or agent without hit zones that answers "OnProjectileHit".
class ShotReceiver : public engine::Component {
public:
    // Damage is read inside the callback because it belongs to this contact. One flag is then
    // raised: ignoreThisHit waves the shot through, hitProcessed claims the hit. A trigger's
    // receiver claims it too, and the bullet still flies on.
    void OnProjectileHit(Projectile* projectile) {
        g_received.push_back({Owner().Name(), projectile->Damage()});
        if (friendOfShooter)
            projectile->ignoreThisHit = true;
        else
            projectile->hitProcessed = true;
    }
    // Must be set before the shot is fired, since firing resolves the contacts at once.
    bool friendOfShooter = false;
};

// Owns hit zones below it, as a damageable level object does.
class ZoneOwner : public engine::Component, public game::IHitZoneOwner {
public:
    // Records the name of the zone's object rather than of this owner, so hits on two zones of one
    // object stay distinguishable.
    void OnHitZoneProjectileHit(game::HitZone& zone, Projectile& projectile) override {
        g_received.push_back({zone.Owner().Name(), projectile.Damage()});
        projectile.hitProcessed = true;
    }
    // Melee and range damage leave no record, so the list holds projectile contacts alone.
    void OnHitZoneMeleeDamage(game::HitZone&, game::MeleeDamageData&) override {}
    void OnHitZoneRangeDamage(game::HitZone&, game::Agent*, float, const engine::Vector3&, game::E_WeaponID,
                              game::E_WeaponType) override {}
};

// A zombie's enemy component owning its zones, recording projectile hits instead of applying them.
class TestEnemy : public game::ComponentEnemy {
public:
    void OnHitZoneProjectileHit(game::HitZone& zone, Projectile& projectile) override {
        g_received.push_back({zone.Owner().Name(), projectile.Damage()});
        projectile.hitProcessed = true;
    }
};

// The surface impacts a shot plays, by the name of the object struck.
std::vector<std::string> g_impacts;

// Replaces the surface effect with a note of what was struck, so a test can tell contacts that
// were merely received from those that also play an impact.
class RecordingBullet : public game::ProjectileBullet {
protected:
    void SpawnImpactEffect(const game::HitInfo& hit) override {
        g_impacts.push_back(hit.data.GetSceneObject()->Name());
    }
};

class RecordingMelee : public game::ProjectileMelee {
protected:
    void SpawnImpactEffect(const game::HitInfo& hit) override {
        g_impacts.push_back(hit.data.GetSceneObject()->Name());
    }
};

// Runs during static initialisation, before any test adds the component. The method is bound under
// a string, which is how a hit can reach a receiver that shares no interface with the projectile.
const auto s_receiver = engine::ComponentType<ShotReceiver>("ShotReceiver")
                            .Method("OnProjectileHit", &ShotReceiver::OnProjectileHit);
// No method is bound for this type or the ones below: zone hits and impact effects arrive through
// virtual overrides.
const auto s_owner = engine::ComponentType<ZoneOwner>("ZoneOwner");
const auto s_enemy = engine::ComponentType<TestEnemy>("TestEnemy");
const auto s_bullet = engine::ComponentType<RecordingBullet>("RecordingBullet");
const auto s_melee = engine::ComponentType<RecordingMelee>("RecordingMelee");

// Joins the names with single spaces in the order received, without a leading or trailing one. An
// empty list gives an empty string, and a contact missing, repeated or out of order changes the
// result.
std::string Names(const std::vector<Received>& received) {
    std::string names;
    for (const Received& r : received) names += (names.empty() ? "" : " ") + r.name;
    return names;
}

std::string Names(const std::vector<std::string>& list) {
    std::string names;
    for (const std::string& n : list) names += (names.empty() ? "" : " ") + n;
    return names;
}

class ProjectileShotTest : public test::EngineTest {
protected:
    ProjectileShotTest() {
        // Each test gets a new fixture, but these lists live as long as the program, so entries of
        // the previous test would otherwise leak into this one.
        g_received.clear();
        g_impacts.clear();
    }

    // A box whose near face lies `distance` metres ahead of the shot's start.
    static SceneObject& Box(const char* name, float distance, bool trigger = false,
                            Vector3 size = {2, 2, 0.2f}) {
        SceneObject& object = SceneObject::Create(name);
        // The centre is moved back by half the depth so that `distance` measures to the face the
        // shot meets. With the default depth of 0.2, a distance of 3 puts the centre at z = 3.1
        // and the near face at 3.0.
        object.GetTransform().SetPosition(kStart + kForward * (distance + size.z * 0.5f));
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return object;
    }
    static ShotReceiver& Receiver(const char* name, float distance, bool trigger = false) {
        return Box(name, distance, trigger).AddComponent<ShotReceiver>();
    }
    // A sphere collider with a hit zone below `owner`.
    static game::HitZone& Zone(SceneObject& owner, const char* name, Vector3 position, float radius) {
        SceneObject& part = SceneObject::Create(name);
        part.GetTransform().SetParent(&owner.GetTransform());
        // A world position, set after parenting, so callers give the place in the scene and not an
        // offset from the owner. The first contact lies one radius nearer than this centre.
        part.GetTransform().SetPosition(position);
        part.AddComponent<engine::SphereCollider>().m_Radius = radius;
        return part.AddComponent<game::HitZone>();
    }

    template <class P>
    P& Fire(const ProjectileInitSettings& shot, Vector3 start = kStart) {
        // Every call makes a new shot object, so several shots in one test share no flags or
        // timers.
        P& projectile = SceneObject::Create("Shot").AddComponent<P>();
        projectile.ProjectileInit(start, kForward, shot);
        // One update resolves the whole flight, even to a wall 12 m away, so callers can check the
        // results as soon as this returns, without stepping frames.
        projectile.ProjectileUpdate(0.02f);
        return projectile;
    }

    static ProjectileInitSettings Shot(float damage = 10.f) {
        ProjectileInitSettings shot;
        shot.Damage = damage;
        // Lies beyond the targets that tests place for this default shot, so distance does not
        // reduce the damage unless a test sets the ranges itself.
        shot.EffectiveRange = 100.f;
        shot.MaxRange = 200.f;
        return shot;
    }
};

TEST_F(ProjectileShotTest, ABulletPassesTriggersAndFriendsAndStopsAtTheFirstSolidContact) {
    Receiver("Trigger", 3, true);
    Receiver("Friend", 6).friendOfShooter = true;
    SceneObject& crate = SceneObject::Create("Crate");
    crate.AddComponent<ZoneOwner>();
    // The zone's near side is at 9.5 - 0.5 = 9 m, which is where the bullet is expected to rest.
    Zone(crate, "CrateZone", kStart + kForward * 9.5f, 0.5f);
    Receiver("Wall", 12);

    RecordingBullet& bullet = Fire<RecordingBullet>(Shot(30));
    // The wall's absence from the list shows that the crate ended the flight.
    EXPECT_EQ(Names(g_received), "Trigger Friend CrateZone");
    EXPECT_EQ(Names(g_impacts), "CrateZone");  // neither the trigger nor the friend plays one
    EXPECT_TRUE(bullet.Hit);
    EXPECT_TRUE(bullet.IsFinished());
    EXPECT_TRUE(bullet.hitProcessed);
    // The friend raised this flag at 6 m, so it has to be lowered again before the crate's contact
    // is judged; a stale flag would wave the shot through everything behind the friend.
    EXPECT_FALSE(bullet.ignoreThisHit);
    EXPECT_NEAR(bullet.GetTransform().Position().z, 9.f, kTol);  // on the zone's contact
    EXPECT_FALSE(bullet.GetTransform().Position().z > 12.f);

    // A later step does nothing but count the time.
    g_received.clear();
    bullet.ProjectileUpdate(0.02f);
    EXPECT_TRUE(g_received.empty());
    // 0.02 s from the update in Fire plus 0.02 s from this one: the clock keeps running after the
    // shot has finished.
    EXPECT_FLOAT_EQ(bullet.Timer, 0.04f);
}

TEST_F(ProjectileShotTest, ABulletStrikesTheBoneItMeetsOrFliesOnThroughTheCoarseBox) {
    // A zombie whose coarse box reaches from 4.5 to 5.5 m ahead, with a head bone at 5 m.
    SceneObject& zombie = SceneObject::Create("Zombie");
    // The box is 1 m deep and 2 m high around (0, 1, 5), so it covers z from 4.5 to 5.5 and y from
    // 0 to 2. Both shots below enter it.
    zombie.GetTransform().SetPosition(kStart + kForward * 5.f);
    zombie.AddComponent<TestEnemy>();
    zombie.AddComponent<engine::BoxCollider>().SetSize({1, 2, 1});
    SceneObject& head = SceneObject::Create("Head");
    head.GetTransform().SetParent(&zombie.GetTransform());
    // Half a metre above the zombie's centre is a world height of 1.5, the same height as the two
    // shots.
    head.GetTransform().SetLocalPosition({0, 0.5f, 0});
    head.AddComponent<game::DummyColliderSphere>().Radius = 0.15f;
    head.AddComponent<game::HitZone>();
    // The object is off while the collection is added, so m_Root is already set when the
    // collection first becomes active.
    zombie.SetActive(false);
    zombie.AddComponent<game::DummyColliderCollection>().m_Root = &zombie.GetTransform();
    zombie.SetActive(true);
    Receiver("Wall", 12);

    RecordingBullet& atHead = Fire<RecordingBullet>(Shot(), kStart + Vector3(0, 0.5f, 0));
    EXPECT_EQ(Names(g_received), "Head");
    // 5 m less the head's radius of 0.15. Stopping on the coarse box would give 4.5 instead.
    EXPECT_NEAR(atHead.GetTransform().Position().z, 4.85f, kTol);  // on the head, not the coarse box

    g_received.clear();
    // An offset of 0.3 lies inside the coarse box, which is 0.5 wide on each side, but outside the
    // head's radius of 0.15. The box alone must not stop the shot or report a hit.
    RecordingBullet& beside = Fire<RecordingBullet>(Shot(), kStart + Vector3(0.3f, 0.5f, 0));
    EXPECT_EQ(Names(g_received), "Wall");
    EXPECT_NEAR(beside.GetTransform().Position().z, 12.f, kTol);
}

TEST_F(ProjectileShotTest, ABulletMeetingOnlyTriggersEndsItsFullRangeAhead) {
    Receiver("Near", 2, true);
    // Has no receiver component, so it can show up in the impact list but not in the received one.
    Box("Water", 4, true).AddComponent<game::FluidSurface>();
    Receiver("Far", 30, true);
    // One metre past the bullet's 60 m reach. That reach is the bullet's own: the settings passed
    // in name a MaxRange of 200.
    Receiver("Beyond", 61, true);
    RecordingBullet& bullet = Fire<RecordingBullet>(Shot());
    EXPECT_EQ(Names(g_received), "Near Far");
    EXPECT_EQ(Names(g_impacts), "Water");  // a fluid surface plays the impact though it is a trigger
    // Contacts with triggers and a played impact do not count as a hit.
    EXPECT_FALSE(bullet.Hit);
    EXPECT_NEAR(bullet.GetTransform().Position().z, 60.f, kTol);
}

TEST_F(ProjectileShotTest, BulletDamageFallsOffWithTheDistanceOfEachContact) {
    ProjectileInitSettings shot;
    shot.Damage = 40;
    shot.MaxRangeDamage = 10;
    shot.EffectiveRange = 10;
    shot.MaxRange = 30;
    // The damages fit a distance counted from 0.55 m ahead of the start. For 15.55 that is 15, a
    // quarter of the way from 10 to 30, so 40 - 0.25 * (40 - 10) = 32.5. Nearer than 10 the damage
    // stays at 40, and past 30 it stays at 10.
    const struct {
        float distance;  // metres from the shot's start
        float damage;
    } rows[] = {{5.f, 40.f},        {10.55f, 40.f},
                // A quarter and three quarters of the way: a fall-off the wrong way round gives the
                // other row's damage (at the midpoint both give 25).
                {15.55f, 32.5f},     {20.55f, 25.f},     {25.55f, 17.5f},
                {30.55f, 10.f},      {40.f, 10.f}};
    for (const auto& row : rows) {
        g_received.clear();
        SceneObject& wall = Receiver("Wall", row.distance).Owner();
        Fire<RecordingBullet>(shot);
        // Stops the test before the entry is indexed below if the shot met nothing.
        ASSERT_EQ(g_received.size(), 1u) << row.distance;
        EXPECT_NEAR(g_received[0].damage, row.damage, kTol) << row.distance;
        // The rows go from near to far, so a wall left standing would stop the next shot before it
        // reached its own. Immediate removal is needed because no frame passes between rows.
        engine::DestroyImmediate(wall);
    }
}

TEST_F(ProjectileShotTest, ABulletSkipsItsShooter) {
    // Stands in the line of fire with a receiver that would claim the hit, so the wall is reached
    // only if the shooter is passed over.
    SceneObject& shooter = Receiver("Shooter", 0.5f).Owner();
    Receiver("Wall", 5);
    ProjectileInitSettings shot = Shot();
    shot.IgnoreTransform = &shooter.GetTransform();
    Fire<RecordingBullet>(shot);
    EXPECT_EQ(Names(g_received), "Wall");
}

TEST_F(ProjectileShotTest, ThePlayersShotsAndSwingsAreCountedWithTheirHits) {
    // Has to exist before the first shot, as the counters checked at the end live in it.
    game::Game& game = SceneObject::Create("Game").AddComponent<game::Game>();
    auto& player = SceneObject::Create("Player").AddComponent<game::AgentHuman>();
    player.SetAgentType(game::E_AgentType::Player);
    auto& zombie = SceneObject::Create("Zombie").AddComponent<game::AgentHuman>();
    Receiver("Friend", 2).friendOfShooter = true;
    Receiver("Wall", 6);

    ProjectileInitSettings players = Shot();
    players.Agent = &player;
    Fire<RecordingBullet>(players);  // through the friend into the wall: a hit
    // Six more shots along the same line, each passing the friend and hitting the wall, which
    // brings the hits to seven.
    for (int pellet = 0; pellet < 6; ++pellet) Fire<RecordingBullet>(players);
    Fire<RecordingMelee>(players);  // reaches only the friend, who waves it through: no hit
    ProjectileInitSettings zombies = Shot();
    zombies.Agent = &zombie;
    Fire<RecordingBullet>(zombies);
    Fire<RecordingBullet>(Shot());

    // Seven bullets and one swing by the player. The zombie's shot and the one without an agent
    // also strike the wall, yet add to neither counter.
    EXPECT_EQ(game.MissionResultData.ShotsFired, 8);
    EXPECT_EQ(game.MissionResultData.ShotHits, 7);
}

TEST_F(ProjectileShotTest, ASwingStrikesEachZombieOnceAndGoesOnPastSolidContacts) {
    SceneObject& first = SceneObject::Create("First");
    first.AddComponent<TestEnemy>();
    // The head's front lies at 1 - 0.15 = 0.85 m and the arm's at 1.1 - 0.1 = 1.0 m, so the head
    // is met first and the arm, belonging to the same enemy, must then stay silent.
    Zone(first, "FirstHead", kStart + Vector3(0, 0.15f, 1.f), 0.15f);
    Zone(first, "FirstArm", kStart + Vector3(0.25f, 0, 1.1f), 0.1f);
    SceneObject& second = SceneObject::Create("Second");
    second.AddComponent<TestEnemy>();
    Zone(second, "SecondHead", kStart + Vector3(0, 0, 2.f), 0.15f);
    SceneObject& barrel = SceneObject::Create("Barrel");  // a level object: struck through each zone
    barrel.AddComponent<ZoneOwner>();
    Zone(barrel, "BarrelTop", kStart + Vector3(-0.3f, 0, 2.4f), 0.1f);
    Zone(barrel, "BarrelSide", kStart + Vector3(-0.3f, 0, 2.6f), 0.1f);

    ProjectileInitSettings swing = Shot(50);
    // Far enough for the last zone, centred at 2.6 m.
    swing.EffectiveRange = 3;
    RecordingMelee& melee = Fire<RecordingMelee>(swing);
    // Ordered by distance. The enemy's second zone is dropped, while both zones of the barrel
    // report, because the one-strike rule applies to enemies and not to other zone owners.
    EXPECT_EQ(Names(g_received), "FirstHead SecondHead BarrelTop BarrelSide");
    EXPECT_EQ(Names(g_impacts), "FirstHead SecondHead BarrelTop BarrelSide");
    // Full damage on each contact: striking one target takes nothing from the blow to the next.
    for (const Received& r : g_received) EXPECT_FLOAT_EQ(r.damage, 50.f) << r.name;
    EXPECT_TRUE(melee.Hit);
    EXPECT_TRUE(melee.IsFinished());
}

TEST_F(ProjectileShotTest, ASwingReachesOnlyWithinItsRangeAndWidth) {
    // The first target is struck at 1.2 m with an EffectiveRange of 1, so the reach from the start
    // is somewhat longer than that setting. The targets are 0.2 wide, so a side offset of 0.55
    // leaves their nearest edge 0.45 from the swing's line: too far for the chainsaw, within the
    // propeller's sweep.
    const struct {
        const char* name;
        float distance;  // of the target's near face from the swing's start
        float side;      // sideways offset of the target's centre
        game::E_WeaponID weapon;
        bool struck;
    } rows[] = {
        {"within reach", 1.2f, 0, game::E_WeaponID::Chainsaw, true},
        {"1 m beyond reach", 2.55f, 0, game::E_WeaponID::Chainsaw, false},
        {"beside a narrow swing", 1.f, 0.55f, game::E_WeaponID::Chainsaw, false},
        {"beside, within the propeller's sweep", 1.f, 0.55f, game::E_WeaponID::Propeller, true},
    };
    for (const auto& row : rows) {
        g_received.clear();
        g_impacts.clear();
        SceneObject& target = Box("Target", row.distance, false, {0.2f, 0.2f, 0.2f});
        target.AddComponent<ShotReceiver>();
        // Box places its object straight ahead, so the sideways offset is added afterwards.
        target.GetTransform().SetPosition(target.GetTransform().Position() + Vector3(row.side, 0, 0));
        // Hands the moved transform to the physics scene before the sweep; no frame runs here that
        // could do it.
        engine::Physics::SyncTransforms();
        ProjectileInitSettings swing = Shot(20);
        swing.EffectiveRange = 1;
        swing.Weapon = row.weapon;
        Fire<RecordingMelee>(swing);
        EXPECT_EQ(g_received.size(), row.struck ? 1u : 0u) << row.name;
        EXPECT_EQ(g_impacts.size(), row.struck ? 1u : 0u) << row.name;
        // Also clears away targets that were missed, so they cannot be struck by a later row.
        engine::DestroyImmediate(target);
    }
}

TEST_F(ProjectileShotTest, TheAlienGunPlaysItsOwnParticleAndReplacesItOnTheNextHit) {
    // The wave pass finds its shader in the shipped data.
    const std::filesystem::path previousRoot = engine::DataPath::Root();
    engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
    struct RestoreRoot {
        std::filesystem::path root;
        // Runs on any way out of the test, including an early return from a failed ASSERT, so
        // later tests find the data root as it was.
        ~RestoreRoot() { engine::DataPath::SetRoot(root); }
    } restoreRoot{previousRoot};
    Receiver("Wall", 5);
    auto& gun = SceneObject::Create("AlienShot").AddComponent<game::ProjectileAlienGun>();
    // With m_PlayOnAwake off, the particle found playing later must have been started by the gun.
    gun.m_HitParticle = engine::Prefab::FromText(R"({
        "name": "AlienHit",
        "components": [{"type": "ParticleSystem", "fields": {"m_PlayOnAwake": false, "m_Loop": false}}]
    })",
                                                 "ProjectileShotTest");
    ASSERT_NE(gun.m_HitParticle, nullptr) << log.Text();
    gun.SetFadeoutColor({0.2f, 1.f, 0.3f, 1.f});

    // Without a main camera and a wave manager the hit makes no wave.
    gun.ProjectileInit(kStart, kForward, Shot());
    // The hit itself still happens; what must be absent is the wave pass, which the check below
    // looks for.
    gun.ProjectileUpdate(0.02f);
    EXPECT_EQ(game::QVExplosionPostFX::Instance(), nullptr);

    engine::Screen::SetResolution(1280, 720);
    SceneObject& camera = SceneObject::Create("MainCamera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition(kStart);
    camera.AddComponent<engine::Camera>();
    SceneObject::Create("FX").AddComponent<game::CamExplosionFXMgr>();
    // Gives the new camera and manager a frame before the next hit needs them.
    Step();
    // The same gun is initialised again rather than a new one made, so state such as its last
    // particle carries over from shot to shot.
    gun.ProjectileInit(kStart, kForward, Shot());
    gun.ProjectileUpdate(0.02f);
    const game::QVExplosionPostFX* pass = game::QVExplosionPostFX::Instance();
    ASSERT_NE(pass, nullptr);
    ASSERT_EQ(pass->NumActiveEffects(), 1);
    EXPECT_NEAR(pass->ActiveWaves()[0].m_Amplitude, 0.26f, kTol);  // 5 m from the camera: a fifth of the way
    EXPECT_NEAR(pass->ActiveWaves()[0].m_DistAtt, 1.f / 0.22f, 0.01f);
    engine::Screen::Reset();

    SceneObject* first = gun.m_hitPtc.Get();
    ASSERT_NE(first, nullptr);
    // The wall's near face is at 5 m and its normal points back at the shooter, so the particle
    // sits at 4.6.
    EXPECT_NEAR(first->GetTransform().Position().z, 5.f - 0.4f, kTol);  // off the wall along its normal
    EXPECT_TRUE(first->GetComponent<engine::ParticleSystem>()->IsPlaying());

    gun.ProjectileInit(kStart, kForward, Shot());
    gun.ProjectileUpdate(0.02f);
    // Until this step the old and the new particle both exist, so their addresses must differ and
    // the pointer comparison below is meaningful. The count of one holds only after it.
    Step();  // the first particle goes at the end of the frame
    ASSERT_NE(gun.m_hitPtc.Get(), nullptr);
    EXPECT_NE(gun.m_hitPtc.Get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<engine::ParticleSystem>().size(), 1u);
    // Set once before the first shot, the colour survives the three initialisations.
    EXPECT_EQ(gun.FadeoutColor().g, 1.f);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ProjectileShotTest, ATrailFollowsItsShotAndFadesAfterItsFullStrengthTime) {
    SceneObject& object = SceneObject::Create("Trace");
    auto& line = object.AddComponent<engine::LineRenderer>();
    line.SetSharedMaterial(engine::Material::Create(engine::Shader::ErrorShader()));
    // Starting from an alpha of 1 lets the alpha read back later stand directly for the fade
    // factor.
    line.GetMaterial()->SetColor("_TintColor", {1, 0.8f, 0.5f, 1});
    auto& trail = object.AddComponent<game::ProjectileTrail>();
    trail.m_BeamNoFadeDuration = 1.f;
    trail.m_BeamFadeDuration = 2.f;

    trail.InitTrail({0, 1, 0});
    trail.AddTrailPos({0, 1, 5});
    // Moves the trail's last point instead of adding one: the points end up at 0, 5 and 8, with
    // the one at 5 staying where it was added.
    trail.UpdateTrailPos({0, 1, 8});
    // Stops here if the count is wrong, before points are read by index.
    ASSERT_EQ(line.PositionCount(), 3);
    EXPECT_EQ(line.GetPosition(0), Vector3(0, 1, 0));
    EXPECT_EQ(line.GetPosition(1), Vector3(0, 1, 5));
    EXPECT_EQ(line.GetPosition(2), Vector3(0, 1, 8));

    // Full strength lasts 1 s and the fade 2 s. At 1.5 s the fade is 0.5 / 2 done, leaving 0.75;
    // at 2.5 s it is 1.5 / 2 done, leaving 0.25; at 3.5 s it is over and the trail is hidden.
    const struct {
        float seconds;  // since the trail started
        float alpha;
        bool visible;
    } rows[] = {{0.5f, 1.f, true}, {1.5f, 0.75f, true}, {2.5f, 0.25f, true}, {3.5f, 0.f, false}};
    float now = 0.f;
    for (const auto& row : rows) {
        // Steps just the time since the previous row, in frames of 0.1 s: from 0.5 to 1.5 s is 10
        // frames. Adding 0.5 before the cast rounds to the nearest frame instead of cutting off.
        StepFrames(static_cast<int>((row.seconds - now) * 10.f + 0.5f), 0.1f);
        now = row.seconds;
        // One frame of 0.1 s changes the alpha by 0.1 / 2 = 0.05, so the tolerance allows the fade
        // to be one frame early or late.
        EXPECT_NEAR(line.GetMaterial()->GetColor("_TintColor").a, row.alpha, 0.06f) << row.seconds;
        EXPECT_EQ(trail.IsVisible(), row.visible) << row.seconds;
    }
}

}  // namespace
