// The zombie's enemy component: which part a blow strikes, when a part comes off, the shrunk bones,
// the crawl after a lost leg, rage and fear, the pack alarm and the spawn and removal steps.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Prefab.h"
#include "engine/data/ProjectSettings.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/ai/AttackPoint.h"
#include "game/ai/ComponentEnemy.h"
#include "game/ai/E_BodyPose.h"
#include "game/ai/E_CoverState.h"
#include "game/ai/FactsFactory.h"
#include "game/characters/AgentActionDeath.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSetZombieSlow1.h"
#include "game/combat/BladesChopperDamage.h"
#include "game/combat/DummyColliderCollection.h"
#include "game/combat/DummyColliderSphere.h"
#include "game/combat/HitInfo.h"
#include "game/combat/HitZoneEffects.h"
#include "game/combat/Projectile.h"
#include "game/core/DestructibleObject.h"
#include "game/core/GameZone.h"
#include "game/core/Mission.h"
#include "game/effects/BloodFXManager.h"
#include "game/foundation/DeviceInfo.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::AgentHuman;
using game::ComponentEnemy;
using game::E_BodyPart;
using game::E_BodyPose;
using game::E_EventTypes;
using game::E_PropKey;
using game::HitZoneEffects;

// With a maximum of 100, a blow's damage reads directly as a percentage: 31 is 31% of the maximum
// health.
constexpr float kMaxHealth = 100.f;
constexpr float kCrawlClipLength = 1.f;  // seconds

// The smallest projectile that can exist: it never ends or moves by itself. The tests hand it to a
// zone directly.
class TestProjectile : public game::Projectile {
public:
    bool IsFinished() const override { return false; }
    void ProjectileDeinit() override {}
    void ProjectileUpdate(float) override {}
};

// Where each part's bone and hit zone sits on the test zombie (metres, zombie at the origin).
struct BoneDef {
    const char* name;
    Vector3 position;
};
// The left side has positive x. Neighbouring bones lie further apart than two zone radii, 0.24 m,
// so a point on the zombie's plane belongs to one zone at most.
const BoneDef kBones[] = {{"Spine01", {0.f, 1.2f, 0.f}},   {"Head", {0.f, 1.7f, 0.f}},
                          {"Larm", {0.4f, 1.35f, 0.f}},    {"Lforearm", {0.6f, 1.05f, 0.f}},
                          {"Rarm", {-0.4f, 1.35f, 0.f}},   {"Rforearm", {-0.6f, 1.05f, 0.f}},
                          {"Lthigh", {0.15f, 0.8f, 0.f}},  {"Lcalf", {0.15f, 0.35f, 0.f}},
                          {"Rthigh", {-0.15f, 0.8f, 0.f}}, {"Rcalf", {-0.15f, 0.35f, 0.f}}};

class ComponentEnemyTest : public test::EngineTest {
protected:
    // The speaking timer is static and shared by every zombie, so a value left by an earlier test
    // would keep the voices silent. The project settings are global too and are copied here for
    // the destructor to restore.
    ComponentEnemyTest() : settings(engine::ProjectSettings::Current()) {
        game::AgentActionFactory::Clear();
        ComponentEnemy::DontSpeakTimer = 0.f;
    }
    ~ComponentEnemyTest() override {
        game::BloodFXManager::ClearInstance();
        game::DeviceInfo::Reset();
        engine::Screen::Reset();
        engine::ProjectSettings::Current() = settings;
    }

    // A zombie with a bone and a torso, arm or leg zone for each entry of kBones, the five
    // scalable bones in its renderer's list, a crawl clip and a navigation agent. Its components
    // wake together, as a template's do, and it has run one frame.
    AgentHuman& MakeZombie(float health = kMaxHealth, Vector3 at = {}) {
        SceneObject& object = SceneObject::Create("Zombie");
        object.SetActive(false);
        object.GetTransform().SetPosition(at);
        auto& animation = object.AddComponent<engine::Animation>();
        animation.AddClip(engine::AnimationClip::Create("InjuryLLegDestroy", kCrawlClipLength));
        animation.AddClip(engine::AnimationClip::Create("InjuryRLegDestroy", kCrawlClipLength));
        object.AddComponent<engine::NavMeshAgent>();
        object.AddComponent<engine::AudioSource>();
        std::vector<engine::Ref<engine::Transform>> bones;
        for (const BoneDef& def : kBones) {
            SceneObject& bone = SceneObject::Create(def.name);
            bone.GetTransform().SetParent(&object.GetTransform());
            bone.GetTransform().SetLocalPosition(def.position);
            bone.AddComponent<game::DummyColliderSphere>().Radius = 0.12f;
            bones.emplace_back(&bone.GetTransform());
        }
        SceneObject& mesh = SceneObject::Create("Mesh");
        mesh.GetTransform().SetParent(&object.GetTransform());
        mesh.AddComponent<engine::SkinnedMeshRenderer>().SetBones(bones);
        auto& agent = object.AddComponent<AgentHuman>();
        agent.SetAgentType(game::E_AgentType::ZombieSlow1);
        agent.BlackBoard.BaseSetup.MaxHealth = kMaxHealth;
        object.AddComponent<game::AnimSetZombieSlow1>();
        object.AddComponent<ComponentEnemy>();
        // The zones after their owner, as in a template, where the owner sits on the root.
        for (const BoneDef& def : kBones) Bone(agent, def.name).AddComponent<HitZoneEffects>();
        object.SetActive(true);
        // Current health is set apart from the maximum: MakeZombie(31) gives a zombie with 31 of
        // 100, and the shares at which parts come off still count from 100.
        agent.BlackBoard.Health = health;
        Step();
        return agent;
    }

    // Looks at direct children only, which is how MakeZombie hangs its bones. An unknown name
    // throws, so a misspelt zone fails the test instead of giving a null pointer.
    static SceneObject& Bone(AgentHuman& zombie, std::string_view name) {
        for (engine::Transform* child : zombie.GetTransform().Children())
            if (child->Owner().Name() == name) return child->Owner();
        throw std::runtime_error("no bone " + std::string(name));
    }
    static HitZoneEffects& Zone(AgentHuman& zombie, std::string_view name) {
        return *Bone(zombie, name).GetComponent<HitZoneEffects>();
    }
    static ComponentEnemy& Enemy(AgentHuman& zombie) {
        return *zombie.Owner().GetComponent<ComponentEnemy>();
    }
    // One axis stands for the whole scale; a lost part reads 0.01 and a whole one 1.
    static float BoneScale(AgentHuman& zombie, std::string_view name) {
        return Bone(zombie, name).GetTransform().LocalScale().x;
    }

    // Each call makes a new projectile. Its body-part factor is 1, so the damage a zone sees
    // depends on the number given and the zone's own modifier.
    TestProjectile& Projectile(float damage, game::E_ProjectileType type = game::E_ProjectileType::None) {
        auto& projectile = SceneObject::Create("Projectile").AddComponent<TestProjectile>();
        projectile.Settings.Damage = damage;
        projectile.Settings.BodyPartDamageModif = 1.f;
        projectile.ProjectileType = type;
        return projectile;
    }
    // Calls the zone's handler directly, without a flight or a ray, so the struck zone is certain.
    // Finding the zone by a ray has its own test.
    void Shoot(AgentHuman& zombie, std::string_view zone, float damage,
               game::E_ProjectileType type = game::E_ProjectileType::None) {
        Zone(zombie, zone).OnProjectileHit(Projectile(damage, type));
    }
    E_BodyPose Pose(const AgentHuman& zombie) const {
        return zombie.WorldState().GetWSProperty(E_PropKey::BodyPose)->GetBodyPose();
    }

    engine::ProjectSettings settings;
};

TEST_F(ComponentEnemyTest, ZonesNameTheirBodyPart) {
    AgentHuman& zombie = MakeZombie();
    const std::pair<const char*, E_BodyPart> cases[] = {
        {"Head", E_BodyPart::Head},        {"Spine01", E_BodyPart::Body},  {"Larm", E_BodyPart::LeftArm},
        {"Lforearm", E_BodyPart::LeftArm}, {"Rarm", E_BodyPart::RightArm}, {"Rforearm", E_BodyPart::RightArm},
        {"Lthigh", E_BodyPart::LeftLeg},   {"Lcalf", E_BodyPart::LeftLeg}, {"Rthigh", E_BodyPart::RightLeg},
        {"Rcalf", E_BodyPart::RightLeg}};
    for (const auto& [name, part] : cases)
        EXPECT_EQ(ComponentEnemy::GetBodyPart(&Zone(zombie, name)), part) << name;
    SceneObject& other = SceneObject::Create("head");  // names match exactly
    other.GetTransform().SetParent(&zombie.GetTransform());
    // A bone whose name is not known counts as the body, and so does a null zone. Here the
    // lower-case first letter is enough to miss the head.
    EXPECT_EQ(ComponentEnemy::GetBodyPart(&other.AddComponent<HitZoneEffects>()), E_BodyPart::Body);
    EXPECT_EQ(ComponentEnemy::GetBodyPart(nullptr), E_BodyPart::Body);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ComponentEnemyTest, AShotOnTheBodyFindsThePartOfTheBoneItStrikes) {
    AgentHuman& zombie = MakeZombie();
    SceneObject& body = zombie.Owner();
    // The object sleeps until the collection has its root, so on waking it can gather the bone
    // spheres beneath it.
    body.SetActive(false);
    body.AddComponent<engine::BoxCollider>();
    auto& collection = body.AddComponent<game::DummyColliderCollection>();
    collection.m_Root = &zombie.GetTransform();
    body.SetActive(true);
    Step();

    struct Case {
        float x, y;  // where a shot along -Z crosses the zombie's plane
        E_BodyPart part;
        const char* zone;
    };
    const Case cases[] = {
        {0.f, 1.75f, E_BodyPart::Head, "Head"},          {0.05f, 1.2f, E_BodyPart::Body, "Spine01"},
        {0.45f, 1.3f, E_BodyPart::LeftArm, "Larm"},      {0.6f, 1.1f, E_BodyPart::LeftArm, "Lforearm"},
        {-0.4f, 1.4f, E_BodyPart::RightArm, "Rarm"},     {-0.62f, 1.f, E_BodyPart::RightArm, "Rforearm"},
        {0.15f, 0.85f, E_BodyPart::LeftLeg, "Lthigh"},   {0.2f, 0.3f, E_BodyPart::LeftLeg, "Lcalf"},
        {-0.15f, 0.75f, E_BodyPart::RightLeg, "Rthigh"}, {-0.1f, 0.4f, E_BodyPart::RightLeg, "Rcalf"}};
    for (const Case& c : cases) {
        game::HitInfo hit;
        // The ray starts 5 m in front and runs along -Z, so x and y decide what it meets. For
        // example (0.45, 1.3) passes 0.07 m from the centre of Larm, inside its radius of 0.12 m.
        ASSERT_TRUE(collection.VerifyRayCast(hit, {c.x, c.y, 5.f}, {0.f, 0.f, -1.f}, 10.f)) << c.zone;
        ASSERT_NE(hit.hitZone.Get(), nullptr) << c.zone;
        EXPECT_EQ(hit.hitZone->Owner().Name(), c.zone);
        EXPECT_EQ(ComponentEnemy::GetBodyPart(hit.hitZone.Get()), c.part) << c.zone;
    }
    game::HitInfo miss;
    // The point (0.3, 1.7) is 0.3 m from the head's centre and about 0.36 m from the arm's. Both
    // are more than 0.12 m, so the ray misses although the body's box may be crossed.
    EXPECT_FALSE(collection.VerifyRayCast(miss, {0.3f, 1.7f, 5.f}, {0.f, 0.f, -1.f}, 10.f))
        << "between head and arm";
}

TEST_F(ComponentEnemyTest, APartComesOffAtItsShareOfTheMaximumHealth) {
    using game::E_ProjectileType;
    // One blow against a fresh zombie. The fields with defaults describe the exceptions, so a row
    // names only what sets it apart. `destroyed` is the expected result.
    struct Case {
        const char* what;
        const char* zone;
        // The struck zone and the shrinking bone can differ: a hit on Rthigh takes the right leg
        // off, and the bone that shrinks is Rcalf.
        const char* bone;  // the part's scalable bone
        float health;
        float damage;
        E_ProjectileType type = E_ProjectileType::None;
        // Applied to bullets but not to melee projectiles. 16 x 2 = 32 passes the share, which
        // lies between 29 and 31, while a melee 16 stays below it.
        float modifier = 1.f;
        // The part then comes off only with a blow that kills: 50 against 100 health leaves the
        // head on, 50 against 50 takes it off.
        bool mustDie = false;
        std::vector<E_BodyPart> lostBefore = {};
        bool invulnerable = false;
        bool destroyed = false;
    };
    // Three of the four limbs, which makes the right leg the last one. A zombie that survives
    // keeps its last limb.
    const std::vector<E_BodyPart> threeLost = {E_BodyPart::LeftArm, E_BodyPart::RightArm,
                                               E_BodyPart::LeftLeg};
    // clang-format off
    const Case cases[] = {
        {.what = "below the bash share", .zone = "Larm", .bone = "Larm", .health = 100.f, .damage = 29.f},
        {.what = "past the bash share", .zone = "Larm", .bone = "Larm", .health = 100.f, .damage = 31.f,
         .destroyed = true},
        {.what = "a bullet takes the zone's modifier", .zone = "Lcalf", .bone = "Lcalf", .health = 100.f,
         .damage = 16.f, .modifier = 2.f, .destroyed = true},
        {.what = "a melee sweep does not", .zone = "Lcalf", .bone = "Lcalf", .health = 100.f, .damage = 16.f,
         .type = E_ProjectileType::Melee, .modifier = 2.f},
        {.what = "must die: a blow it survives", .zone = "Head", .bone = "Head", .health = 100.f,
         .damage = 50.f, .mustDie = true},
        {.what = "must die: the killing blow", .zone = "Head", .bone = "Head", .health = 50.f, .damage = 50.f,
         .mustDie = true, .destroyed = true},
        {.what = "the last limb stays", .zone = "Rthigh", .bone = "Rcalf", .health = 100.f, .damage = 31.f,
         .lostBefore = threeLost},
        {.what = "the last limb goes with the kill", .zone = "Rthigh", .bone = "Rcalf", .health = 31.f,
         .damage = 31.f, .lostBefore = threeLost, .destroyed = true},
        {.what = "the head is no limb", .zone = "Head", .bone = "Head", .health = 100.f, .damage = 31.f,
         .lostBefore = threeLost, .destroyed = true},
        {.what = "invulnerable", .zone = "Larm", .bone = "Larm", .health = 100.f, .damage = 100.f,
         .invulnerable = true},
    };
    // clang-format on
    for (const Case& c : cases) {
        AgentHuman& zombie = MakeZombie(c.health);
        ComponentEnemy& enemy = Enemy(zombie);
        HitZoneEffects& zone = Zone(zombie, c.zone);
        zone.DamageModifier = c.modifier;
        zone.MustDieToDestroy = c.mustDie;
        zombie.BlackBoard.DamageSetup.Invulnerable = c.invulnerable;
        // The limbs are taken off through the manager directly, so no damage is spent and the
        // health stays as the row says.
        for (E_BodyPart part : c.lostBefore) enemy.LimbMgr.DecapitateLimbs(&zombie, part, true);
        // Read before the shot, so the count below shows what this blow added to the limbs already
        // lost.
        const int lostBefore = enemy.GetNumDecapitatedLimbs();
        const E_BodyPart part = ComponentEnemy::GetBodyPart(&zone);

        Shoot(zombie, c.zone, c.damage, c.type);
        // The scale is read after a frame.
        Step();
        EXPECT_EQ(enemy.IsLimbDecapitated(part), c.destroyed) << c.what;
        EXPECT_FLOAT_EQ(BoneScale(zombie, c.bone), c.destroyed ? 0.01f : 1.f) << c.what;
        // The head comes off like other parts but does not raise the limb count.
        const bool limb = part != E_BodyPart::Head;
        EXPECT_EQ(enemy.GetNumDecapitatedLimbs(), lostBefore + (c.destroyed && limb ? 1 : 0)) << c.what;
        // An invulnerable zombie takes nothing at either level: the zone sums no damage and the
        // agent loses no health.
        if (c.invulnerable) {
            EXPECT_FLOAT_EQ(zone.CumulativeDamage(), 0.f) << c.what;
            EXPECT_FLOAT_EQ(zombie.BlackBoard.Health, c.health) << c.what;
        }
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ComponentEnemyTest, DamageSummedInAZoneTakesThePartOffAtTheCumulativeShare) {
    AgentHuman& zombie = MakeZombie();
    ComponentEnemy& enemy = Enemy(zombie);
    // Each blow of 20 is below the share for a single hit, so what takes the arm off in the end is
    // the sum in one zone.
    Shoot(zombie, "Larm", 20.f);
    Step();
    EXPECT_FALSE(enemy.IsLimbDecapitated(E_BodyPart::LeftArm));
    EXPECT_FLOAT_EQ(Zone(zombie, "Larm").CumulativeDamage(), 20.f);
    // If the two arm zones shared one sum, this blow would bring it to 40 and the arm would
    // already go. As it is, each holds 20.
    Shoot(zombie, "Lforearm", 20.f);  // another zone of the same arm sums on its own
    Step();
    EXPECT_FALSE(enemy.IsLimbDecapitated(E_BodyPart::LeftArm));
    // Now the Larm zone alone has 20 + 20 = 40, which is enough.
    Shoot(zombie, "Larm", 20.f);
    Step();
    EXPECT_TRUE(enemy.IsLimbDecapitated(E_BodyPart::LeftArm));
    EXPECT_FLOAT_EQ(BoneScale(zombie, "Larm"), 0.01f);
    EXPECT_EQ(enemy.GetNumDecapitatedLimbs(), 1);
    // Three blows of 20 from 100: the agent loses health at every hit, whether or not a part comes
    // off.
    EXPECT_FLOAT_EQ(zombie.BlackBoard.Health, 40.f) << "every blow reached the agent";
}

TEST_F(ComponentEnemyTest, ABodyBlownApartHidesTheModelAndARespawnMakesTheZombieWhole) {
    AgentHuman& zombie = MakeZombie();
    ComponentEnemy& enemy = Enemy(zombie);
    Shoot(zombie, "Head", 31.f);
    Shoot(zombie, "Rarm", 31.f);
    // The three shots add up to 93, so the zombie is still alive and the changes come from lost
    // parts, not from death. The body has no bone to shrink; the whole renderer is switched off
    // instead.
    Shoot(zombie, "Spine01", 31.f);
    Step();
    EXPECT_TRUE(enemy.IsLimbDecapitated(E_BodyPart::Head));
    EXPECT_FALSE(zombie.Renderer()->Enabled());
    EXPECT_EQ(enemy.GetNumDecapitatedLimbs(), 1) << "the head and the body count as no limb";
    EXPECT_FLOAT_EQ(BoneScale(zombie, "Head"), 0.01f);

    zombie.Owner().SendMessage("Deactivate");
    // The message carries a typed null pointer, because a bare nullptr would not say that the
    // argument is a spawn point.
    zombie.Owner().SendMessage("Activate", static_cast<game::SpawnPoint*>(nullptr));
    // Straight after the spawn, before any frame: the bones are whole again.
    EXPECT_FLOAT_EQ(BoneScale(zombie, "Head"), 1.f);
    EXPECT_FLOAT_EQ(BoneScale(zombie, "Rarm"), 1.f);
    EXPECT_TRUE(zombie.Renderer()->Enabled());
    EXPECT_FALSE(enemy.IsLimbDecapitated(E_BodyPart::Head));
    EXPECT_EQ(enemy.GetNumDecapitatedLimbs(), 0);
    EXPECT_FLOAT_EQ(Zone(zombie, "Head").CumulativeDamage(), 0.f);
    // A frame later the bones must still be whole, which shows that no leftover state shrinks them
    // again during the update.
    Step();
    EXPECT_FLOAT_EQ(BoneScale(zombie, "Head"), 1.f);
}

TEST_F(ComponentEnemyTest, ALeglessSurvivorGoesDownToCrawlOnce) {
    AgentHuman& zombie = MakeZombie();
    Shoot(zombie, "Lcalf", 31.f);
    // Losing the leg does not change the pose inside the hit call. The fall starts in the next
    // frame, once it is known whether the zombie survived.
    EXPECT_EQ(Pose(zombie), E_BodyPose::Stand);
    EXPECT_TRUE(zombie.NavMeshAgent()->AutoTraverseOffMeshLink());
    Step(0.1f);
    EXPECT_EQ(Pose(zombie), E_BodyPose::StandToCrawl);
    EXPECT_EQ(zombie.BlackBoard.Desires.Animation, "InjuryLLegDestroy");
    // A marker that is not zero, so the reset at the start of the crawl can be seen below.
    zombie.BlackBoard.CrawlTime = 5.f;
    StepFrames(6, 0.1f);  // 0.6 s into the 1 s clip
    EXPECT_EQ(Pose(zombie), E_BodyPose::StandToCrawl);
    StepFrames(3, 0.1f);  // the crawl takes over 0.2 s before the clip ends
    EXPECT_EQ(Pose(zombie), E_BodyPose::Crawl);
    EXPECT_FLOAT_EQ(zombie.BlackBoard.CrawlTime, 0.f);

    // Both legs cost 62 of 100 health, so the zombie lives. The second loss must not start the
    // fall again, or the pose would go back to StandToCrawl.
    Shoot(zombie, "Rcalf", 31.f);  // the second leg: already crawling
    StepFrames(2, 0.1f);
    EXPECT_EQ(Pose(zombie), E_BodyPose::Crawl);
    EXPECT_EQ(Enemy(zombie).GetNumDecapitatedLimbs(), 2);
}

TEST_F(ComponentEnemyTest, ALegCutByTheKillingBlowStartsNoCrawl) {
    AgentHuman& zombie = MakeZombie(31.f);
    Shoot(zombie, "Rcalf", 31.f);
    // Two seconds are twice the length of the fall's clip, so a crawl started by mistake would
    // have shown by now.
    StepFrames(20, 0.1f);
    EXPECT_TRUE(Enemy(zombie).IsLimbDecapitated(E_BodyPart::RightLeg));
    EXPECT_FALSE(zombie.IsAlive());
    EXPECT_EQ(Pose(zombie), E_BodyPose::Stand);
}

TEST_F(ComponentEnemyTest, AMeleeBlowDecidesOnceWhetherItKills) {
    // The zone doubles shots, but a melee record deals its plain damage: the zombie survives the
    // blow, so the cut leg sends it crawling.
    AgentHuman& zombie = MakeZombie(31.f);
    HitZoneEffects& zone = Zone(zombie, "Lcalf");
    // This separates the two possible answers: plain damage leaves 31 - 21 = 10 health, doubled
    // damage of 42 would kill and so prevent the crawl.
    zone.DamageModifier = 2.f;
    game::MeleeDamageData blow;
    blow.Damage = 21.f;
    blow.WeaponType = game::E_WeaponType::Melee;
    // The share for a single blow is lowered to 20 of 100, so the 21 points are enough to take the
    // leg off.
    zone.DestroyBashPercentage = 0.2f;
    zone.OnMeleeDamage(blow);
    EXPECT_FLOAT_EQ(zone.CumulativeDamage(), 0.f) << "melee records are not summed";
    EXPECT_TRUE(Enemy(zombie).IsLimbDecapitated(E_BodyPart::LeftLeg));
    EXPECT_FLOAT_EQ(zombie.BlackBoard.Health, 10.f);
    // 1.2 s, longer than the 1 s clip, so the fall is over and the crawl has begun.
    StepFrames(12, 0.1f);
    EXPECT_EQ(Pose(zombie), E_BodyPose::Crawl);
}

TEST_F(ComponentEnemyTest, TheBladeCutterLeavesItsShareOfHealth) {
    struct Case {
        const char* what;
        float health;
        bool mustDie;
        // Health above the kept share: 0.25 x 100 = 25 stays, so 100 loses 75. At 20 or 25 nothing
        // lies above the share and the damage is 0, never negative.
        float damage;  // what the record carries to the agent
        bool destroyed;
    };
    const Case cases[] = {{"more health than the share", 100.f, false, 75.f, true},
                          {"less health than the share", 20.f, false, 0.f, true},
                          {"must die, survives", 100.f, true, 75.f, false},
                          {"must die, no health above the share", 25.f, true, 0.f, false}};
    for (const Case& c : cases) {
        AgentHuman& zombie = MakeZombie(c.health);
        // The record names the part; the zone struck does not matter.
        HitZoneEffects& zone = Zone(zombie, "Spine01");
        zone.MustDieToDestroy = c.mustDie;
        game::BladesChopperDamage blow(E_BodyPart::RightLeg, 0.25f);
        // An absurd value that the zone must replace. The record is changed in place, so the
        // damage worked out can be read from it after the call.
        blow.Damage = 999.f;
        zone.OnMeleeDamage(blow);
        EXPECT_FLOAT_EQ(blow.Damage, c.damage) << c.what;
        EXPECT_FLOAT_EQ(zombie.BlackBoard.Health, c.health - c.damage) << c.what;
        EXPECT_EQ(Enemy(zombie).IsLimbDecapitated(E_BodyPart::RightLeg), c.destroyed) << c.what;
        // The struck torso itself did not burst, or the model would be hidden.
        EXPECT_TRUE(zombie.Renderer()->Enabled()) << c.what;
    }
}

TEST_F(ComponentEnemyTest, BlowsOnADeadZombieAreIgnored) {
    AgentHuman& zombie = MakeZombie(10.f);
    // Exactly the remaining health, so the zombie dies and later blows meet a dead agent.
    Shoot(zombie, "Spine01", 10.f);
    ASSERT_FALSE(zombie.IsAlive());
    Shoot(zombie, "Larm", 100.f);
    game::MeleeDamageData blow;
    blow.Damage = 100.f;
    // Projectiles and melee records enter a zone through different methods, so both need the check
    // for a dead owner.
    Zone(zombie, "Rarm").OnMeleeDamage(blow);
    Step();
    EXPECT_EQ(Enemy(zombie).GetNumDecapitatedLimbs(), 0);
}

TEST_F(ComponentEnemyTest, AreaBlowsReachTheAgentOnlyThroughTheTorso) {
    AgentHuman& zombie = MakeZombie();
    // A leg zone sums the damage but does not pass it on. If all zones did, one blast that reaches
    // several of them would hurt the zombie several times.
    Zone(zombie, "Lcalf")
        .OnReceiveRangeDamage(nullptr, 30.f, {}, game::E_WeaponID::None, game::E_WeaponType::Explosion);
    EXPECT_FLOAT_EQ(Zone(zombie, "Lcalf").CumulativeDamage(), 30.f);
    EXPECT_FLOAT_EQ(zombie.BlackBoard.Health, kMaxHealth);
    // The same damage through the torso does reach the agent: 100 - 30 = 70.
    Zone(zombie, "Spine01")
        .OnReceiveRangeDamage(nullptr, 30.f, {}, game::E_WeaponID::None, game::E_WeaponType::Explosion);
    EXPECT_FLOAT_EQ(zombie.BlackBoard.Health, kMaxHealth - 30.f);
    Step();
    EXPECT_FALSE(Enemy(zombie).IsLimbDecapitated(E_BodyPart::LeftLeg)) << "area blows cut nothing";
}

TEST_F(ComponentEnemyTest, BloodSplashesFollowTheDistanceToTheTarget) {
    engine::Screen::SetResolution(1280, 720);
    game::DeviceInfo::Initialize(game::DeviceInfo::Performance::High);
    struct Case {
        const char* zone;
        float distance;  // metres from the zombie to its target
        float damage;
        uint32_t splashes;
    };
    // The reach depends on the part: the head's limit lies between 2.9 and 3.1 m, the body's
    // between 4.4 and 4.6 m, a limb's between 2.4 and 2.6 m. Beyond it even a blow of 90 gives no
    // splash. The body gives the most, 8, against 4 for the head and 2 for an arm.
    const Case cases[] = {{"Head", 2.9f, 31.f, 4},    {"Head", 3.1f, 90.f, 0}, {"Spine01", 4.4f, 31.f, 8},
                          {"Spine01", 4.6f, 31.f, 0}, {"Larm", 2.4f, 31.f, 2}, {"Rcalf", 2.6f, 90.f, 0}};
    for (const Case& c : cases) {
        // A new manager for each case, so its count starts at zero and holds this blow's splashes
        // alone.
        game::BloodFXManager::ClearInstance();
        SceneObject& object = SceneObject::Create("BloodFX");
        // The manager gets its material before it wakes.
        object.SetActive(false);
        auto& blood = object.AddComponent<game::BloodFXManager>();
        blood.m_Material = engine::Material::Create("Sprites/Default");
        object.SetActive(true);
        AgentHuman& zombie = MakeZombie();
        // The distance is written directly, so no real target has to stand there. It is read
        // during the hit, before any frame could change it.
        zombie.BlackBoard.DistanceToTarget = c.distance;
        Shoot(zombie, c.zone, c.damage);
        EXPECT_EQ(blood.NumSpawnedSplashes(), c.splashes) << c.zone << " at " << c.distance;
    }
}

TEST_F(ComponentEnemyTest, TheDestructionEffectPlaysWhereThePartComesOff) {
    AgentHuman& zombie = MakeZombie();
    const auto effect = engine::Prefab::FromText(
        R"({"name": "Gore", "components": [{"type": "ParticleSystem", "fields": {}}]})", "GoreTest");
    ASSERT_NE(effect, nullptr) << log.Text();
    // All three zones share one effect, so the position is what tells which zone played it last.
    for (const char* name : {"Larm", "Rarm", "Spine01"}) Zone(zombie, name).DestroyParticle = effect;
    ComponentEnemy& enemy = Enemy(zombie);

    Shoot(zombie, "Larm", 31.f);
    // The zombie keeps one effect object and reuses it, so the later checks compare both this
    // pointer and its position.
    engine::ParticleSystem* first = enemy.ParticleHit.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_EQ(first->Owner().Name(), effect->Path());
    EXPECT_EQ(first->GetTransform().Position(), Zone(zombie, "Larm").GetTransform().Position());
    // The right arm comes off while the first effect still runs, so the effect stays at the left
    // arm.
    Shoot(zombie, "Rarm", 31.f);  // a running effect is not interrupted
    EXPECT_EQ(enemy.ParticleHit.Get(), first);
    EXPECT_EQ(first->GetTransform().Position(), Zone(zombie, "Larm").GetTransform().Position());
    // The body's loss is the exception: the same object is moved to the torso even though it is
    // still playing.
    Shoot(zombie, "Spine01", 31.f);  // the body restarts it
    EXPECT_EQ(enemy.ParticleHit.Get(), first);
    EXPECT_EQ(first->GetTransform().Position(), Zone(zombie, "Spine01").GetTransform().Position());

    zombie.Owner().SendMessage("Deactivate");
    // The effect is gone after the frame that follows the deactivation, and the reference then
    // reads null.
    Step();
    EXPECT_EQ(enemy.ParticleHit.Get(), nullptr);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ComponentEnemyTest, RageAndFearFollowTheFight) {
    using game::E_CoverState;
    struct Case {
        const char* what;
        bool seeEnemy;
        bool enemyLost;  // a valid EnemyLost fact
        E_CoverState cover;
        bool ahead;
        // A rate of 10 a second over 0.1 s gives 1. Seeing the enemy raises rage by that full step
        // and fear by half of it, or by all of it when ahead of the enemy. Cover lowers fear by a
        // fifth, 0.2, even for a zombie ahead. Out of the fight rage falls by 0.5 and fear by 1.
        float rage, fear;  // change over one frame of 0.1 s, both modificators at 10
    };
    const Case cases[] = {{"sees its enemy", true, false, E_CoverState::None, false, 1.f, 0.5f},
                          {"ahead of its enemy", true, false, E_CoverState::None, true, 1.f, 1.f},
                          {"in cover", true, false, E_CoverState::Middle, true, 1.f, -0.2f},
                          {"lost sight of it", false, true, E_CoverState::None, false, 1.f, 0.5f},
                          {"not engaged", false, false, E_CoverState::None, true, -0.5f, -1.f}};
    for (const Case& c : cases) {
        AgentHuman& zombie = MakeZombie();
        game::BlackBoard::CombatSettings& combat = zombie.BlackBoard.CombatSetup;
        combat.RageMax = combat.FearMax = 100.f;
        combat.RageModificator = combat.FearModificator = 10.f;
        // Starting in the middle of the range leaves room both ways, so neither limit can hide a
        // change.
        zombie.BlackBoard.Rage = zombie.BlackBoard.Fear = 50.f;
        zombie.WorldState().SetWSProperty(E_PropKey::SeeEnemy, c.seeEnemy);
        zombie.WorldState().SetWSProperty(E_PropKey::CoverState, c.cover);
        zombie.WorldState().SetWSProperty(E_PropKey::AheadOfEnemy, c.ahead);
        if (c.enemyLost) {
            auto fact = game::FactsFactory::Create(E_EventTypes::EnemyLost);
            // With no delay the fact is valid at once, and its life of 10 s easily outlasts the
            // single frame.
            fact->Delay = 0.f;
            fact->LiveTime = 10.f;
            zombie.Memory().AddFact(std::move(fact));
        }
        Step(0.1f);
        EXPECT_NEAR(zombie.BlackBoard.Rage, 50.f + c.rage, 1e-4f) << c.what;
        EXPECT_NEAR(zombie.BlackBoard.Fear, 50.f + c.fear, 1e-4f) << c.what;
    }
}

TEST_F(ComponentEnemyTest, AHurtOrKilledZombieAlarmsThePackNearby) {
    SceneObject& missionObject = SceneObject::Create("Mission");
    game::Mission& mission = missionObject.AddComponent<game::Mission>();
    missionObject.SetActive(false);  // only its current zone is used
    auto& zone = SceneObject::Create("Zone").AddComponent<game::GameZone>();
    mission.SetCurrentGameZone(&zone);
    AgentHuman& hurt = MakeZombie();
    // 29 m and 31 m stand on either side of the alarm's reach, measured from the hurt zombie at
    // the origin.
    AgentHuman& near = MakeZombie(kMaxHealth, {0.f, 0.f, 29.f});
    AgentHuman& far = MakeZombie(kMaxHealth, {0.f, 0.f, 31.f});
    // Built like a zombie but not added to the zone's enemies; it serves as the attacker whose
    // identity the alarm passes on.
    AgentHuman& player = MakeZombie(kMaxHealth, {5.f, 0.f, 0.f});
    // The alarm looks for its listeners among the current zone's enemies, so they must be entered
    // here first.
    for (AgentHuman* agent : {&hurt, &near, &far}) zone.AddEnemy(*agent);

    hurt.BlackBoard.CombatSetup.FearMax = 100.f;
    hurt.BlackBoard.CombatSetup.FearInjuryModificator = 5.f;
    auto* injury =
        game::AgentActionFactory::Create<game::AgentActionInjury>(game::AgentActionFactory::E_Type::Injury);
    injury->Attacker = &player;
    // The alarm goes out inside this call, so the neighbours' memories are checked without a
    // frame.
    hurt.BlackBoard.ActionAdd(injury);
    const game::Fact* told = near.Memory().GetFact(E_EventTypes::FriendInjured);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->Agent(), &player);
    EXPECT_FLOAT_EQ(told->LiveTime, 3.f);
    EXPECT_EQ(far.Memory().GetFact(E_EventTypes::FriendInjured), nullptr);
    // The hurt zombie is in the zone's list too and stands nearest of all, yet it must not be told
    // about itself.
    EXPECT_EQ(hurt.Memory().GetFact(E_EventTypes::FriendInjured), nullptr);
    EXPECT_FLOAT_EQ(hurt.BlackBoard.Fear, 5.f) << "the injury frightens the zombie hurt";

    // The death is announced as an action, without any damage, so this checks how the component
    // answers the action alone.
    hurt.BlackBoard.ActionAdd(game::AgentActionFactory::Create(game::AgentActionFactory::E_Type::Death));
    EXPECT_NE(near.Memory().GetFact(E_EventTypes::FriendDeath), nullptr);
    EXPECT_EQ(far.Memory().GetFact(E_EventTypes::FriendDeath), nullptr);
    // The mission lets go of the zone before both are torn down with the scene.
    mission.SetCurrentGameZone(nullptr);
}

TEST_F(ComponentEnemyTest, ADeadOrRemovedZombieLetsGoOfItsBarricade) {
    SceneObject& object = SceneObject::Create("Barricade");
    object.SetActive(false);
    // The points come first, so the barricade finds its children when it wakes. There are two
    // because each of the two zombies claims one.
    for (int i = 0; i < 2; ++i) {
        SceneObject& point = SceneObject::Create("AttackPoint" + std::to_string(i));
        point.GetTransform().SetParent(&object.GetTransform());
        point.AddComponent<game::AttackPoint>();
    }
    auto& barricade = object.AddComponent<game::DestructibleObject>();
    barricade.m_IsImportantObject = true;  // zombies take its attack points
    barricade.m_Versions.resize(2);
    barricade.m_Versions[0].m_Health = 100.f;
    object.SetActive(true);
    AgentHuman& dying = MakeZombie();
    AgentHuman& leaving = MakeZombie();
    dying.BlackBoard.SetImportantObject(&barricade);
    leaving.BlackBoard.SetImportantObject(&barricade);
    ASSERT_EQ(barricade.GetRegisteredAgentsCount(), 2);

    // The death action alone must free the point, with no damage or frame, and must leave the
    // other zombie's claim as it is.
    dying.BlackBoard.ActionAdd(game::AgentActionFactory::Create(game::AgentActionFactory::E_Type::Death));
    EXPECT_EQ(dying.BlackBoard.ImportantObject(), nullptr);
    EXPECT_EQ(barricade.GetAttackPoint(&dying), nullptr);
    EXPECT_EQ(barricade.GetRegisteredAgentsCount(), 1);
    Enemy(leaving).Deactivate();
    EXPECT_EQ(barricade.GetRegisteredAgentsCount(), 0);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ComponentEnemyTest, ARemovedZombieWalksTheAreasItHadBeforeItsSpawn) {
    // Gives layer 20 its name, so the component can find it. The fixture's destructor puts the old
    // settings back.
    ASSERT_TRUE(
        engine::ProjectSettings::LoadFromText(R"({"layers": {"20": "WalkOnlyWhenSpawn"}})", "layers"));
    AgentHuman& zombie = MakeZombie();
    engine::NavMeshAgent& nav = *zombie.NavMeshAgent();
    // The bit for layer 20, matching the name entered above.
    constexpr int kWalkOnlyWhenSpawn = 1 << 20;
    // Areas 1, 2 and 6 are none of the fixed mask's 0, 4, 8, ...: a reset to it would lose them.
    const int walked = (1 << 1) | (1 << 2) | (1 << 6) | kWalkOnlyWhenSpawn;
    nav.SetAreaMask(walked);
    // Switched on beforehand, so that the check after the spawn shows it being switched off.
    nav.SetAutoTraverseOffMeshLink(true);

    Enemy(zombie).Activate(nullptr);
    // The spawn takes away exactly one bit, and the other walkable areas stay.
    EXPECT_EQ(nav.AreaMask(), walked & ~kWalkOnlyWhenSpawn);
    EXPECT_FALSE(nav.AutoTraverseOffMeshLink());
    Enemy(zombie).Deactivate();
    EXPECT_EQ(nav.AreaMask(), walked);

    Enemy(zombie).Activate(nullptr);
    // If this call saved the mask again, it would save the one without the spawn area, and the
    // removal could never bring that bit back.
    Enemy(zombie).Activate(nullptr);  // a second spawn message keeps the first mask
    Enemy(zombie).Deactivate();
    EXPECT_EQ(nav.AreaMask(), walked);
}

// ----- Voice -----

class ComponentEnemyVoiceTest : public ComponentEnemyTest {
protected:
    // The voice depends on whether a camera sees the zombie, so a render system with a null
    // backend is set up. The camera stands 5 m behind the origin on the z axis, facing the
    // zombies. The global render state is cleared first, so nothing from another test is counted.
    ComponentEnemyVoiceTest() {
        engine::RenderSystem::ResetGlobals();
        engine::Screen::SetResolution(800, 600);
        render.emplace(std::make_unique<engine::NullRenderBackend>());
        SceneObject& camera = SceneObject::Create("Camera");
        camera.GetTransform().SetPosition({0.f, 1.f, -5.f});
        camera.AddComponent<engine::Camera>();
    }
    // The length is given in samples at 8000 a second, so a clip of 0.5 s has 4000.
    static std::shared_ptr<engine::AudioClip> Clip(const char* name, float seconds) {
        constexpr int kRate = 8000;
        return engine::AudioClip::Create(name, static_cast<int>(seconds * kRate), 1, kRate);
    }
    // A zombie the camera sees, with one clip of each kind.
    AgentHuman& VoicedZombie() {
        AgentHuman& zombie = MakeZombie();
        auto mesh = engine::Mesh::Create("Body");
        // One triangle of a body's height is enough to give the renderer something the camera can
        // see.
        mesh->SetVertices({{-0.5f, 0.f, 0.f}, {0.5f, 0.f, 0.f}, {0.f, 1.8f, 0.f}});
        mesh->SetTriangles({0, 1, 2});
        engine::SkinnedMeshRenderer* renderer = zombie.Renderer();
        renderer->SetSharedMesh(mesh);
        renderer->SetSharedMaterial(engine::Material::Create("Sprites/Default"));
        ComponentEnemy::SoundInfo& sounds = Enemy(zombie).SoundSetup;
        // With a single clip in each list a random choice has one outcome, so the tests can expect
        // a fixed name or length. The lengths differ between most kinds, so a returned length
        // shows which list was used.
        sounds.Idles = {Clip("Groan1", 2.f)};
        sounds.Attacks = {Clip("Attack1", 0.5f)};
        sounds.Spits = {Clip("Vomit1", 0.8f)};
        sounds.SeeEnemy = {Clip("Shout1", 1.f)};
        sounds.ContestStart = Clip("ContestStart", 0.4f);
        sounds.ContestWon = Clip("ContestWon", 0.6f);
        sounds.ContestLost = Clip("ContestLost", 0.7f);
        // Visibility is worked out during a frame, so one must pass before it is checked.
        Step();
        EXPECT_TRUE(zombie.IsVisible());
        return zombie;
    }
    ~ComponentEnemyVoiceTest() override {
        // The render system goes while the global state still exists; clearing the state first
        // would take it away from a living system.
        render.reset();
        engine::RenderSystem::ResetGlobals();
    }

    std::optional<engine::RenderSystem> render;  // the null backend: visibility without drawing
};

TEST_F(ComponentEnemyVoiceTest, AnAttackVoicesItsClipAndSilencesEveryZombie) {
    AgentHuman& zombie = VoicedZombie();
    ComponentEnemy& enemy = Enemy(zombie);
    // No frame passes between this and the checks, so the timer can be compared with an exact sum.
    const float now = engine::Time::TimeSinceLevelLoad();
    // The result is the length of the chosen clip: Vomit picks from the spits, 0.8 s, and the
    // melee actions from the attacks, 0.5 s.
    EXPECT_FLOAT_EQ(enemy.PlayAttackSound(game::E_WeaponAction::Vomit), 0.8f);
    EXPECT_TRUE(enemy.AttackSoundPlaying);
    EXPECT_TRUE(zombie.SoundLocks.contains("Attack"));
    // The timer is static, so one zombie's attack keeps the whole pack from speaking until the
    // clip has ended.
    EXPECT_FLOAT_EQ(ComponentEnemy::DontSpeakTimer, now + 0.8f);
    EXPECT_FLOAT_EQ(enemy.PlayAttackSound(game::E_WeaponAction::MeleeLeft), 0.5f);
    enemy.SoundSetup.Attacks.clear();
    // An empty list gives a length of 0 instead of a failed choice.
    EXPECT_FLOAT_EQ(enemy.PlayAttackSound(game::E_WeaponAction::MeleeRight), 0.f) << "no clip, no sound";
}

TEST_F(ComponentEnemyVoiceTest, AnIdleZombieGroansInALoopUntilItIsInReach) {
    AgentHuman& zombie = VoicedZombie();
    engine::AudioSource* audio = zombie.Audio();
    ASSERT_NE(audio, nullptr);
    StepFrames(3);
    EXPECT_TRUE(audio->IsPlaying());
    EXPECT_EQ(audio->Clip()->Name(), "Groan1");
    EXPECT_TRUE(audio->Loop());

    AgentHuman& reaching = VoicedZombie();
    // Set straight after the zombie is made, so the frames that follow run with the enemy in reach
    // and the groan has no place.
    reaching.WorldState().SetWSProperty(E_PropKey::InWeaponRange, true);
    StepFrames(3);
    EXPECT_FALSE(reaching.Audio()->IsPlaying());
}

TEST_F(ComponentEnemyVoiceTest, ASightingShoutsAtTimesAndThenHoldsTheVoice) {
    AgentHuman& zombie = VoicedZombie();
    auto fact = game::FactsFactory::Create(E_EventTypes::EnemySee);
    fact->Delay = 0.f;
    // The loop can run 200 x 0.1 = 20 s, and the sighting must stay valid all that time.
    fact->LiveTime = 1000.f;
    zombie.Memory().AddFact(std::move(fact));
    int frames = 0;
    // The fixture set the timer to 0, so the first other value marks the shout. The frame limit
    // stops the loop if no shout ever comes.
    while (ComponentEnemy::DontSpeakTimer == 0.f && frames < 200) {
        Step(0.1f);
        ++frames;
    }
    ASSERT_LT(frames, 200) << "a one-in-four chance at every check";
    const float now = engine::Time::TimeSinceLevelLoad();
    // The pause after a shout is drawn between 10 and 15 s, so a range is checked; the small slack
    // covers rounding at the lower end.
    EXPECT_GE(ComponentEnemy::DontSpeakTimer, now + 10.f - 1e-3f);
    EXPECT_LE(ComponentEnemy::DontSpeakTimer, now + 15.f);
}

TEST_F(ComponentEnemyVoiceTest, AContestVoicesItsStartAndItsEnd) {
    AgentHuman& zombie = VoicedZombie();
    AgentHuman& player = MakeZombie(kMaxHealth, {0.f, 0.f, 1.f});
    zombie.StartContest(&player);
    // Puts a fact that is valid at once into the zombie's memory; the component finds it there
    // during the next frame.
    const auto remember = [&zombie](E_EventTypes type) {
        auto fact = game::FactsFactory::Create(type);
        fact->Delay = 0.f;
        fact->LiveTime = 100.f;
        zombie.Memory().AddFact(std::move(fact));
    };
    remember(E_EventTypes::ContestStart);
    Step(0.1f);
    // The component removes the fact after voicing it. If it stayed, the same clip would start
    // again in later frames.
    EXPECT_EQ(zombie.Memory().GetFact(E_EventTypes::ContestStart), nullptr) << "voiced once";
    EXPECT_TRUE(zombie.SoundLocks.contains("ContestStart"));
    remember(E_EventTypes::ContestLost);
    Step(0.1f);
    EXPECT_TRUE(zombie.SoundLocks.contains("ContestLost"));
    // The pack stays quiet for the clip's 0.7 s and 0.2 s more, counted from the frame that voiced
    // it.
    EXPECT_NEAR(ComponentEnemy::DontSpeakTimer, engine::Time::TimeSinceLevelLoad() + 0.7f + 0.2f, 1e-4f);
}

}  // namespace
