// A shipped zombie in the test level, shot in the leg and then in the head.

#include <gtest/gtest.h>

#include "engine/render/SkinnedMeshRenderer.h"
#include "game/ai/ComponentEnemy.h"
#include "game/ai/E_BodyPose.h"
#include "game/ai/ZombieLevel.h"
#include "game/combat/DummyColliderBox.h"
#include "game/combat/DummyColliderSphere.h"
#include "game/combat/HitZoneEffects.h"
#include "game/combat/Projectile.h"
#include "game/combat/ProjectileBullet.h"
#include "game/combat/ProjectileInitSettings.h"
#include "game/core/Game.h"
#include "game/foundation/SceneObjectUtils.h"
#include "game/playerdata/PPIEquipList.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

using engine::SceneObject;
using game::AgentHuman;
using game::E_AgentType;
using game::E_BodyPart;

// A bullet that neither moves nor ends by itself. The tests hand it to a zone directly, so a hit
// depends on no flight or cast.
class TestBullet : public game::Projectile {
public:
    bool IsFinished() const override { return false; }
    void ProjectileDeinit() override {}
    void ProjectileUpdate(float) override {}
};

// Gives the tests a zombie built from a shipped template, along with ways to reach a bone's hit
// zone, read the scale of a bone and land a hit of chosen damage.
class ZombieDamageLevelTest : public test::ZombieLevel {
protected:
    // The zone on the bone of that name: the template's own, else one added as the templates do.
    static game::HitZoneEffects& ZoneOn(AgentHuman& zombie, std::string_view bone) {
        engine::Transform* node = game::SceneObjectUtils::FindChildByName(&zombie.GetTransform(), bone);
        EXPECT_NE(node, nullptr) << bone;
        if (auto* zone = node->Owner().GetComponent<game::HitZoneEffects>()) return *zone;
        return node->Owner().AddComponent<game::HitZoneEffects>();
    }
    // Looks through the renderer's own bones, as these shape the visible mesh. Reading x alone is
    // enough for a uniform scale. An unknown name fails the test and gives 0, which matches none
    // of the scales expected here.
    static float BoneScale(const AgentHuman& zombie, std::string_view bone) {
        for (const engine::Ref<engine::Transform>& ref : zombie.Renderer()->Bones())
            if (ref.Get() != nullptr && ref->Owner().Name() == bone) return ref->LocalScale().x;
        ADD_FAILURE() << "no bone " << bone;
        return 0.f;
    }
    void Shoot(game::HitZone& zone, AgentHuman& shooter, float damage) {
        auto& bullet = SceneObject::Create("Bullet").AddComponent<TestBullet>();
        bullet.Settings.Agent = &shooter;
        bullet.Settings.Damage = damage;
        // A neutral factor, so that the damage is changed only by the zone's own modifier.
        bullet.Settings.BodyPartDamageModif = 1.f;
        bullet.Settings.Weapon = game::E_WeaponID::Colt1911;
        bullet.Settings.WeaponType = game::E_WeaponType::Pistol;
        zone.OnProjectileHit(bullet);
        EXPECT_TRUE(bullet.hitProcessed);
    }
};

TEST_F(ZombieDamageLevelTest, AShotLegComesOffAndTheZombieCrawlsUntilAHeadShotKillsIt) {
    AgentHuman& player = SpawnPlayer();
    AgentHuman& zombie =
        SpawnZombie(TemplateOf(E_AgentType::ZombieSlow1), E_AgentType::ZombieSlow1, {0.f, 0.f, 8.f});
    // Lets the zombie start and settle before its renderer and parts are read.
    StepFrames(2);
    ASSERT_NE(zombie.Renderer(), nullptr);
    auto* enemy = zombie.Owner().GetComponent<game::ComponentEnemy>();
    ASSERT_NE(enemy, nullptr);
    game::HitZoneEffects& leg = ZoneOn(zombie, "Lcalf");
    game::HitZoneEffects& head = ZoneOn(zombie, "Head");
    // The thresholds this test relies on, whatever the template sets.
    for (game::HitZoneEffects* zone : {&leg, &head}) {
        zone->DamageModifier = 1.f;
        zone->DestroyCumulativePercentage = 0.4f;
        zone->DestroyBashPercentage = 0.3f;
    }
    // The leg may come off a living zombie, while the head needs a death; the two halves of the
    // test rest on this difference.
    leg.MustDieToDestroy = false;
    head.MustDieToDestroy = true;
    leg.DamageModifier = head.DamageModifier = 1.f;  // the shots below are sized for unmodified damage
    const float maxHealth = zombie.BlackBoard.RealMaxHealth();

    // One hit of 35% is under the cumulative threshold of 40% but over the bash threshold of 30%,
    // so the leg goes by the single blow. With 100 health the zombie keeps 65.
    Shoot(leg, player, maxHealth * 0.35f);
    StepFrames(3);
    EXPECT_TRUE(enemy->IsLimbDecapitated(E_BodyPart::LeftLeg));
    EXPECT_FLOAT_EQ(BoneScale(zombie, "Lcalf"), 0.01f) << "the leg's bone is shrunk against the animation";
    EXPECT_TRUE(zombie.IsAlive());
    const float start = (zombie.Position() - player.Position()).Magnitude();
    bool crawled = false;
    // 240 frames of 1/30 s, which is eight seconds to go down and crawl.
    for (int frame = 0; frame < 8 * 30; ++frame) {
        Step(1.f / 30.f);
        // Remembered from any frame, because the motion may have changed again by the end; the
        // body pose is what must last.
        crawled |= zombie.BlackBoard.MotionType == game::E_MotionType::Crawl;
    }
    EXPECT_EQ(zombie.WorldState().GetWSProperty(game::E_PropKey::BodyPose)->GetBodyPose(),
              game::E_BodyPose::Crawl);
    EXPECT_TRUE(crawled);
    // Half a metre nearer is enough to show that the crawl really moves the body.
    EXPECT_LT((zombie.Position() - player.Position()).Magnitude(), start - 0.5f);

    // 50% is over both thresholds, so only the rule about dying keeps the head on. Of 100 health,
    // 35 and 50 are gone and 15 remain.
    Shoot(head, player, maxHealth * 0.5f);  // the head stays on while the zombie lives
    EXPECT_FALSE(enemy->IsLimbDecapitated(E_BodyPart::Head));
    // A full health's worth kills whatever is left, and the same hit takes the head.
    Shoot(head, player, maxHealth);
    StepFrames(2);
    EXPECT_FALSE(zombie.IsAlive());
    EXPECT_TRUE(enemy->IsLimbDecapitated(E_BodyPart::Head));
    EXPECT_FLOAT_EQ(BoneScale(zombie, "Head"), 0.01f);
    // The leg and the head are both off by now, yet the count is 1, so the two do not add up in
    // it.
    EXPECT_EQ(enemy->GetNumDecapitatedLimbs(), 1);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ZombieDamageLevelTest, BigHeadsGrowEveryZombiesHeadUntilTheyAreTakenOff) {
    game::Game& game = SceneObject::Create("Game").AddComponent<game::Game>();
    // The item has to be added after this step, or the loading of the record could replace the
    // list it was put in.
    Step();  // the game loads the player's record when it starts
    game::PPIItemData bigHeads;
    bigHeads.ID = game::E_ItemID::BigHeads;
    bigHeads.EquipSlotIdx = 0;
    // In place before the zombie is spawned, since the head gets its size when the zombie becomes
    // active.
    game.PlayerPersistentInfo().EquipList.Items.push_back(bigHeads);
    SpawnPlayer();
    AgentHuman& zombie =
        SpawnZombie(TemplateOf(E_AgentType::ZombieSlow1), E_AgentType::ZombieSlow1, {0.f, 0.f, 8.f});
    StepFrames(3);
    auto* enemy = zombie.Owner().GetComponent<game::ComponentEnemy>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_FLOAT_EQ(BoneScale(zombie, "Head"), 2.f);
    EXPECT_FALSE(enemy->IsLimbDecapitated(E_BodyPart::Head)) << "a big head is no lost head";
    EXPECT_EQ(enemy->ContestHit.size(), 5u) << "the model's contest anchors";

    game.PlayerPersistentInfo().EquipList.Items.clear();
    // Sent back and brought in again like a zombie reused from the pool: the emptied list shows in
    // the head only through a new activation.
    zombie.Owner().SendMessage("Deactivate");
    zombie.Owner().SendMessage("Activate",
                               &SpawnAt<game::SpawnPointEnemy>({0.f, 0.f, 8.f}, -engine::Vector3::Forward()));
    // Checked with no frame in between, so the activation itself must undo the doubled head; the
    // second check shows that later frames do not bring it back.
    EXPECT_FLOAT_EQ(BoneScale(zombie, "Head"), 1.f);
    StepFrames(2);
    EXPECT_FLOAT_EQ(BoneScale(zombie, "Head"), 1.f);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// The zombie's character controller sits on its root, on the layer combat casts pass, so a shot
// below the head reaches the coarse box and the bone's zone rather than the walking capsule.
TEST_F(ZombieDamageLevelTest, AShotStrikesTheZoneOfTheBoneItMeetsOnTheTemplatesBody) {
    AgentHuman& player = SpawnPlayer();
    AgentHuman& zombie =
        SpawnZombie(TemplateOf(E_AgentType::ZombieSlow1), E_AgentType::ZombieSlow1, {0.f, 0.f, 8.f});
    StepFrames(2);
    // The expected health, carried from bone to bone and lowered by each shot, so the three hits
    // are checked as one running sum.
    float health = zombie.BlackBoard.Health;
    for (const char* bone : {"Head", "Lcalf", "Spine01"}) {
        engine::Transform* node = game::SceneObjectUtils::FindChildByName(&zombie.GetTransform(), bone);
        ASSERT_NE(node, nullptr) << bone;
        auto* zone = node->Owner().GetComponent<game::HitZone>();
        ASSERT_NE(zone, nullptr) << bone;
        // The frames have moved the bones, and the cast must meet the colliders where the bones
        // are now.
        engine::Physics::SyncTransforms();
        // The centre of the bone's shape, where it has one.
        engine::Vector3 target = node->Position();
        // Without a sphere or a box the bone's own position stays the target; if a bone had both,
        // the box would decide.
        if (auto* sphere = node->Owner().GetComponent<game::DummyColliderSphere>())
            target = node->LocalToWorldMatrix().MultiplyPoint(sphere->Center);
        if (auto* box = node->Owner().GetComponent<game::DummyColliderBox>())
            target = node->LocalToWorldMatrix().MultiplyPoint(box->Center);
        // Same x and y as the target, so the shot flies straight along Z toward the zombie placed
        // at z = 8.
        const engine::Vector3 start = {target.x, target.y, 0.5f};
        game::ProjectileInitSettings shot;
        shot.Agent = &player;
        shot.Damage = 10.f;
        shot.EffectiveRange = 100.f;
        shot.MaxRange = 200.f;
        shot.Weapon = game::E_WeaponID::Colt1911;
        shot.WeaponType = game::E_WeaponType::Pistol;
        auto& bullet = SceneObject::Create("Shot").AddComponent<game::ProjectileBullet>();
        bullet.ProjectileInit(start, target - start, shot);
        // A single update has to cover the whole way of roughly 7.5 m, since the hit is checked
        // right after it.
        bullet.ProjectileUpdate(0.02f);
        EXPECT_TRUE(bullet.hitProcessed) << bone;
        // The modifier is the template's own here: a zone with 2 would take 20 from a shot of 10.
        // Hitting a neighbouring zone with another modifier would therefore show up in the health.
        health -= 10.f * zone->DamageModifier;
        EXPECT_NEAR(zombie.BlackBoard.Health, health, 1e-3f)
            << bone << " takes the shot times its zone's modifier";
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
