// Thrown grenades, the bait and the rocket in a small level with a mission's zone and blast pools,
// from the shipped templates: what a contact does (a zombie, a hit zone, the thrower), the
// impact-sound budget, the rest rule, the blast's exemptions, the sticky grenade on a wall and on a
// zombie, the cluster's bomblets, the bait's time in the zone, the rocket's turn and burst, and
// the zombies' eyes. Then the player's own gadget buttons in the same level: frag, sticky,
// cluster, bait, heal, slow motion and the boosters.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/ComponentSensors.h"
#include "game/ai/SensorEyesAI.h"
#include "game/playerdata/ItemSettings.h"
#include "game/combat/HitZone.h"
#include "game/combat/ProjectileBait.h"
#include "game/combat/ProjectileCacheEx.h"
#include "game/combat/ProjectileRocket.h"
#include "support/GadgetLevel.h"
#include "game/combat/ProjectileGrenadeCluster.h"
#include "game/combat/ProjectileGrenadeFrag.h"
#include "game/combat/ProjectileGrenadeSticky.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using game::E_AgentType;

// Waits written as 3 * 30 or 4 * 30 frames are seconds times this frame rate.
constexpr float kFrame = 1.f / 30.f;  // seconds

// Adds to the level what the grenade tests share: handles to the two blast pools, a throw from a
// template, a contact made by hand and a look into the zone's list.
class GrenadeTest : public test::GadgetLevel {
protected:
    GrenadeTest() : GadgetLevel({{"Items/Explosions/Grenade", 2}, {"Items/Explosions/GrenadeSmall", 4}}) {
        // The index follows the order of the list given to GadgetLevel: 0 is the full-size blast,
        // 1 the small one that the cluster's bomblets use.
        blast = Blast(0);
        smallBlast = Blast(1);
    }

    // A gadget from its shipped template, thrown from `from` along `dir` by the player.
    template <class T>
    T& Throw(const std::string& path, const Vector3& from, const Vector3& dir) {
        // The direction may have any length but zero, since it is normalized here. The template
        // must carry a T on its root, because the result is dereferenced unchecked.
        return *PlaceItem(path, from, dir.Normalized()).GetComponent<T>();
    }
    // Builds a collision with a single contact so that a test can call OnCollisionEnter itself,
    // without flying a grenade into the target. The point is the collider's own position and the
    // normal is simply up, so this suits code that asks what was struck, not where. The collision
    // keeps a pointer to the collider, which has to outlive it.
    static engine::Collision ContactWith(engine::Collider& collider) {
        engine::Collision collision;
        collision.collider = &collider;
        engine::ContactPoint point;
        point.point = collider.GetTransform().Position();
        point.normal = Vector3::Up();
        point.otherCollider = &collider;
        collision.contacts.push_back(point);
        return collision;
    }
    // The zone holds its entries as IImportantObject, a different base from Component, so each one
    // is cast across before the pointers are compared. An entry that is no Component casts to
    // null, so the object passed in must not be null.
    bool Listed(const engine::Component* object) const {
        for (game::IImportantObject* listed : zone->ImportantObjects())
            if (dynamic_cast<const engine::Component*>(listed) == object) return true;
        return false;
    }

    std::shared_ptr<engine::Prefab> blast, smallBlast;
};

// The struck object alone varies from case to case, with the zombie's flag. A zombie bursts the
// grenade if its flag allows it, a HitZone does so even with no agent behind it, and the crate and
// the thrower do not.
TEST_F(GrenadeTest, AFragGrenadesContactDecidesWhetherItBursts) {
    game::AgentHuman& zombie = SpawnZombie(TemplateOf(E_AgentType::ZombieSlow1), E_AgentType::ZombieSlow1, {0.f, 0.f, 20.f});
    SceneObject& limb = SceneObject::Create("Limb");
    limb.GetTransform().SetPosition({5.f, 1.f, 5.f});
    auto& limbBox = limb.AddComponent<engine::BoxCollider>();
    limb.AddComponent<game::HitZone>();
    SceneObject& crate = SceneObject::Create("Crate");
    auto& crateBox = crate.AddComponent<engine::BoxCollider>();
    StepFrames(2, kFrame);
    engine::Collider* zombieBody = zombie.Owner().GetComponent<engine::Collider>();
    ASSERT_NE(zombieBody, nullptr);
    engine::Collider* playerBody = player->Owner().GetComponent<engine::Collider>();
    ASSERT_NE(playerBody, nullptr);

    struct Case {
        const char* what;
        engine::Collider* struck;
        // Written to the zombie in each case, also where something else is struck. There it is set
        // opposite to the expected result, to show that it has no say.
        bool flag;  // the zombie's GrenadesExplodeOnHit
        bool bursts;
        // A throw starts with three. A contact that sounds takes one, leaving 2 for the crate,
        // while the thrower's own body takes none and leaves 3. It is not read for a grenade that
        // burst, as that one is gone.
        int soundsLeft;
    } cases[] = {
        {"a zombie that lets grenades burst on it", zombieBody, true, true, 3},
        {"a zombie that does not", zombieBody, false, false, 2},
        {"a hit zone without an agent", &limbBox, false, true, 3},
        {"a plain crate", &crateBox, true, false, 2},
        {"its own thrower", playerBody, true, false, 3},
    };
    for (const Case& c : cases) {
        zombie.BlackBoard.GrenadesExplodeOnHit = c.flag;
        // Ten units up and rising, so that in the one step it lives through, nothing but the
        // handmade contact should reach it.
        auto& grenade = Throw<game::ProjectileGrenadeFrag>("Items/GrenadeFrag", {0.f, 10.f, 0.f}, Vector3::Up());
        // The Ref turns null once the object is destroyed, which is how the test sees a burst; the
        // plain reference must not be used after that.
        const Ref<SceneObject> object = &grenade.Owner();
        EXPECT_TRUE(Listed(&grenade)) << c.what;
        // Counted as a difference, so a blast still running from an earlier case would not be
        // taken for this one's.
        const int before = RunningBlasts(blast);
        grenade.OnCollisionEnter(ContactWith(*c.struck));
        Step(kFrame);
        EXPECT_EQ(object.Get() == nullptr, c.bursts) << c.what;
        EXPECT_EQ(RunningBlasts(blast) - before, c.bursts ? 1 : 0) << c.what;
        if (SceneObject* left = object.Get()) {
            auto* frag = left->GetComponent<game::ProjectileGrenadeFrag>();
            EXPECT_EQ(frag->Thrown().HitSoundsLeft(), c.soundsLeft) << c.what;
            // A grenade that did not burst is removed by hand, or its fuse could run out in the
            // wait below and disturb the counts of the next case.
            engine::Destroy(*left);
        }
        StepFrames(3 * 30, kFrame);  // the blast goes back to its pool
    }
    // What is gone is no longer listed.
    EXPECT_TRUE(zone->ImportantObjects().empty());
}

TEST_F(GrenadeTest, OnlyThreeContactsOfAThrowSoundAndARestingGrenadeSleeps) {
    SceneObject& crate = SceneObject::Create("Crate");
    auto& crateBox = crate.AddComponent<engine::BoxCollider>();
    auto& grenade = Throw<game::ProjectileGrenadeFrag>("Items/GrenadeFrag", {0.f, 0.05f, 3.f}, Vector3::Up());
    // Takes away the speed of the throw, so the grenade lies where it was placed, just above the
    // floor.
    grenade.GetComponent<engine::Rigidbody>()->SetVelocity({});
    std::vector<int> left;
    for (int contact = 0; contact < 5; ++contact) {
        grenade.OnCollisionEnter(ContactWith(crateBox));
        left.push_back(grenade.Thrown().HitSoundsLeft());
    }
    // The budget runs down from three and stops at zero; the fourth and fifth contacts do not push
    // it below.
    EXPECT_EQ(left, (std::vector<int>{2, 1, 0, 0, 0}));

    // Lying still it falls asleep after half a second; kept rolling slowly it does not.
    StepFrames(static_cast<int>(0.7f / kFrame), kFrame);
    engine::Rigidbody* body = grenade.GetComponent<engine::Rigidbody>();
    EXPECT_TRUE(body->IsSleeping());
    auto& rolling = Throw<game::ProjectileGrenadeFrag>("Items/GrenadeFrag", {2.f, 0.05f, 3.f}, Vector3::Up());
    engine::Rigidbody* rollingBody = rolling.GetComponent<engine::Rigidbody>();
    for (int frame = 0; frame < static_cast<int>(1.f / kFrame); ++frame) {
        // Set anew each frame, because friction would otherwise slow the grenade until it counted
        // as resting. The spin is cleared as well, so the linear speed of 0.5 alone has to keep it
        // awake.
        rollingBody->SetVelocity({0.5f, 0.f, 0.f});
        rollingBody->SetAngularVelocity({});
        Step(kFrame);
    }
    EXPECT_FALSE(rollingBody->IsSleeping());
    // After a second of rolling the timer still stands below a tenth, about three frames, so
    // movement keeps it from adding up to the half second that sleep takes.
    EXPECT_LT(rolling.Thrown().SleepTimer(), 0.1f);
}

// Checks what the grenade hands over to its explosion: the causer, two nodes that the blocking
// test skips, the thrower's among them, and the damage.
TEST_F(GrenadeTest, TheBlastOnTheFuseSparesNeitherOwnNorThrowersNodeFromTheBlockingTest) {
    auto& grenade = Throw<game::ProjectileGrenadeFrag>("Items/GrenadeFrag", {0.f, 0.5f, 4.f}, Vector3::Up());
    // Read before Explode, since the grenade no longer exists once the damage is compared.
    const float coef = grenade.DamageCoef;
    const Ref<engine::Transform> own = &grenade.GetTransform();
    grenade.Explode();
    Step(kFrame);
    EXPECT_EQ(own.Get(), nullptr);
    game::Explosion* running = nullptr;
    for (game::Explosion* explosion : engine::SceneObject::Find("ExplosionGrenade(Clone)")
                                          ->GetComponentsInChildren<game::Explosion>())
        running = explosion;
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->causer.Get(), player);
    EXPECT_TRUE(running->IgnoreInBlockingTest(&player->GetTransform()));
    EXPECT_EQ(running->noBlocking.size(), 2u);
    // Damage is not a fixed figure: the grenade's coefficient is multiplied by the current enemy
    // health, so it grows along with the enemies.
    EXPECT_FLOAT_EQ(running->damage, coef * static_cast<float>(game::GameplayData::Instance().EnemyHealth()));
}

TEST_F(GrenadeTest, AStickyGrenadeHoldsToAWallAndRidesAZombie) {
    SceneObject& wall = Wall({0.f, 1.5f, 6.f}, {6.f, 3.f, 0.4f});
    auto& sticky = Throw<game::ProjectileGrenadeSticky>("Items/GrenadeSticky", {0.f, 1.5f, 0.f}, Vector3::Forward());
    // Without gravity it flies level at 1.5 and meets the wall at mid height, which leaves z as
    // the one coordinate to check.
    sticky.GetComponent<engine::Rigidbody>()->SetUseGravity(false);
    const Ref<SceneObject> object = &sticky.Owner();
    // Allows one second of flight and stops at the first frame in which the grenade holds.
    for (int frame = 0; frame < 30 && !sticky.Stuck(); ++frame) Step(kFrame);
    ASSERT_TRUE(sticky.Stuck());
    const engine::Transform& transform = sticky.GetTransform();
    // The wall is 0.4 deep around z = 6, so its near face is at 5.8.
    EXPECT_NEAR(transform.Position().z, 5.8f, 0.02f);
    // Once stuck, the grenade's forward axis points out of the wall along its normal, back at the
    // thrower.
    EXPECT_NEAR(Vector3::Dot(transform.Forward(), Vector3::Back()), 1.f, 1e-3f);
    EXPECT_EQ(transform.Parent(), &wall.GetTransform());
    // Where it sticks it bursts on its fuse (3 s after the throw).
    StepFrames(static_cast<int>(2.5f / kFrame), kFrame);
    EXPECT_NEAR(transform.Position().z, 5.8f, 0.02f);
    StepFrames(static_cast<int>(1.f / kFrame), kFrame);
    EXPECT_EQ(object.Get(), nullptr);

    game::AgentHuman& zombie = SpawnZombie(TemplateOf(E_AgentType::ZombieSlow1), E_AgentType::ZombieSlow1, {8.f, 0.f, 0.f});
    // With the flag off, the contact should not burst the grenade, which gives it the chance to
    // stick.
    zombie.BlackBoard.GrenadesExplodeOnHit = false;
    StepFrames(2, kFrame);
    auto& onZombie = Throw<game::ProjectileGrenadeSticky>("Items/GrenadeSticky", {4.f, 1.f, 0.f}, Vector3::Right());
    onZombie.GetComponent<engine::Rigidbody>()->SetUseGravity(false);
    for (int frame = 0; frame < 30 && !onZombie.Stuck(); ++frame) Step(kFrame);
    ASSERT_TRUE(onZombie.Stuck());
    EXPECT_TRUE(onZombie.GetTransform().IsChildOf(zombie.GetTransform()));
    const Vector3 offset = onZombie.GetTransform().Position() - zombie.Position();
    // No frame runs between the move and the check, so the grenade can only have followed by being
    // a child of the zombie; code that copied the position once per update would fail here.
    zombie.GetTransform().SetPosition(zombie.Position() + Vector3{0.f, 0.f, 2.f});
    EXPECT_NEAR((onZombie.GetTransform().Position() - zombie.Position() - offset).Magnitude(), 0.f, 1e-3f);
}

TEST_F(GrenadeTest, AClusterReleasesFourBombletsOfItsThrowerAndGoesWhenItsPuffEnds) {
    auto& cluster = Throw<game::ProjectileGrenadeCluster>("Items/GrenadeCluster", {0.f, 1.f, 4.f}, Vector3::Up());
    const Ref<SceneObject> object = &cluster.Owner();
    ASSERT_EQ(cluster.GetTransform().ChildCount(), 4);
    std::vector<Vector3> nodes;
    // The four child nodes mark where the bomblets appear, and their positions are noted while the
    // cluster is still whole.
    for (engine::Transform* node : cluster.GetTransform().Children()) nodes.push_back(node->Position());
    cluster.Explode();
    EXPECT_TRUE(cluster.Released());
    std::vector<game::ProjectileGrenadeFrag*> bomblets;
    // The bomblets are looked for among the scene's roots and before any Step: Explode has to
    // create them at once, and not as children of the cluster, whose end would take them along.
    for (engine::SceneObject* root : engine::SceneManager::ActiveScene().RootObjects())
        if (root->Name() == "GrenadeClusterChild(Clone)") bomblets.push_back(root->GetComponent<game::ProjectileGrenadeFrag>());
    ASSERT_EQ(bomblets.size(), 4u);
    for (size_t i = 0; i < bomblets.size(); ++i) {
        EXPECT_EQ(bomblets[i]->Thrower(), player);
        // Bomblet and node are paired by index, so the bomblets must be created in the order of
        // the nodes.
        EXPECT_NEAR((bomblets[i]->GetTransform().Position() - nodes[i]).Magnitude(), 0.f, 1e-4f);
    }
    Step(kFrame);
    EXPECT_NE(object.Get(), nullptr);  // its puff still plays
    // Long enough for two things: the puff ends and takes the cluster with it, and the bomblets'
    // fuses run out while their blasts are still running to be counted.
    StepFrames(static_cast<int>(1.5f / kFrame), kFrame);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(RunningBlasts(smallBlast), 4);  // the bomblets' fuses
}

TEST_F(GrenadeTest, ABaitIsListedForItsTimeAndThenGone) {
    auto& bait = Throw<game::ProjectileBait>("Items/Bait", {0.f, 1.f, 0.f}, Vector3::Forward());
    const Ref<SceneObject> object = &bait.Owner();
    EXPECT_TRUE(Listed(&bait));
    EXPECT_EQ(bait.GetImportantObjectType(), game::E_ImportantObjectType::Bait);
    // The wait is taken from the bait's own m_Timer, so the test follows a change of the template.
    // It looks half a second before the end, then half a second after it.
    StepFrames(static_cast<int>((bait.m_Timer - 0.5f) / kFrame), kFrame);
    EXPECT_TRUE(Listed(&bait));
    StepFrames(static_cast<int>(1.f / kFrame), kFrame);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_TRUE(zone->ImportantObjects().empty());
}

// What the eyes choose depends on the type an object reports. The last case shows it: the same
// bait template, marked as a Grenade, is passed over.
TEST_F(GrenadeTest, ZombiesPickABaitOrABaitGrenadeAtRestAndNothingElseThatIsThrown) {
    game::AgentHuman& zombie = SpawnZombie(TemplateOf(E_AgentType::ZombieSlow1), E_AgentType::ZombieSlow1, {0.f, 0.f, 6.f});
    zombie.BlackBoard.DontUpdate = true;  // it stands
    StepFrames(2, kFrame);                // its configuration gives it its eyes
    auto* sensors = zombie.Owner().GetComponent<game::ComponentSensors>();
    ASSERT_NE(sensors, nullptr);
    // Sensors are handed out by their base type, so the cast gives null if another kind sits in
    // that slot.
    auto* eyes = dynamic_cast<game::SensorEyesAI*>(sensors->GetSensor(game::E_SensorType::EyesAi));
    ASSERT_NE(eyes, nullptr);
    struct Case {
        const char* path;
        game::E_ImportantObjectType type;
        bool chosen;
    } cases[] = {
        {"Items/Bait", game::E_ImportantObjectType::Bait, true},
        {"Items/GrenadeBait", game::E_ImportantObjectType::GrenadeBait, true},
        {"Items/GrenadeFrag", game::E_ImportantObjectType::Grenade, false},
        {"Items/Bait", game::E_ImportantObjectType::Grenade, false},  // a bait of another type
    };
    for (const Case& c : cases) {
        std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(c.path);
        ASSERT_NE(prefab, nullptr) << c.path;
        SceneObject& object = engine::Instantiate(*prefab);
        object.SetActiveRecursively(true);
        // Only a ProjectileBait has its type replaced; the grenades keep the one from their
        // template, and for them the column merely labels a failure. It is written before Init is
        // sent, so the bait starts its life with the type under test.
        if (auto* bait = object.GetComponent<game::ProjectileBait>()) bait->m_ImportantObjectType = c.type;
        game::Item::InitData data;
        data.Owner = player;
        data.Pos = {1.f, 0.1f, 4.f};
        // Dropped straight down from a tenth of a unit, so that it is at rest when the second is
        // over; the eyes are meant to pick things that lie still.
        data.Dir = Vector3::Down();
        object.SendMessage("Init", data);
        StepFrames(static_cast<int>(1.f / kFrame), kFrame);  // it comes to rest
        game::IImportantObject* chosen = eyes->CheckForBait();
        EXPECT_EQ(chosen != nullptr, c.chosen) << c.path << " " << static_cast<int>(c.type);
        if (chosen != nullptr) {
            EXPECT_EQ(chosen->GetSceneObject(), &object) << c.path;
        }
        // Removed at once and not at the end of a frame, so nothing from this case is left for the
        // eyes when the next object is placed.
        engine::DestroyImmediate(object);
    }
}

// Each kind has its own clip for lit eyes, and the unlit one has the same name with _off added:
// eye_green and eye_green_off.
TEST_F(GrenadeTest, ZombiesShowTheirKindsEyesFreshAndBackFromThePool) {
    struct Case {
        E_AgentType kind;
        const char* clip;
    } cases[] = {{E_AgentType::ZombieSlow1, "eye_green"}, {E_AgentType::ZombieFast1, "eye_orange"}, {E_AgentType::Swat, "eye_red"}};
    for (const Case& c : cases) {
        game::AgentHuman& zombie = SpawnZombie(TemplateOf(c.kind), c.kind, {10.f, 0.f, 10.f});
        ASSERT_NE(zombie.TransformEye.Get(), nullptr) << c.clip;
        engine::Animation* eyes = zombie.TransformEye->Owner().GetComponent<engine::Animation>();
        ASSERT_NE(eyes, nullptr) << c.clip;
        EXPECT_TRUE(eyes->IsPlaying(c.clip)) << c.clip;
        // Back from its death with its eyes off, a pooled zombie lights them again.
        zombie.SetEyes(false);
        EXPECT_TRUE(eyes->IsPlaying(std::string(c.clip) + "_off")) << c.clip;
        game::AgentHuman::ModData data;
        data.m_Type = c.kind;
        data.m_Health = 100.f;
        // This message carries the kind and health to a zombie on its return, and it alone must
        // light the eyes again, since no frame runs before the check.
        zombie.Owner().SendMessage("ApplyModifications", data);
        EXPECT_TRUE(eyes->IsPlaying(c.clip)) << c.clip;
        // The Step lets the destruction take effect before the next kind is spawned at the same
        // place.
        engine::Destroy(zombie.Owner());
        Step(kFrame);
    }
}

// A trigger volume that counts the projectiles passing through it.
class RocketTrigger : public engine::Component {
public:
    // Counts calls and not projectiles, so one rocket may raise it more than once; the test asks
    // for at least one.
    void OnProjectileHit(game::Projectile* /*projectile*/) { ++told; }
    int told = 0;
};
// Registers the method under its name, so that a message sent by that name reaches it. As a
// namespace-scope constant it is set up before the tests run.
const auto s_rocketTrigger =
    engine::ComponentType<RocketTrigger>("GrenadeTestRocketTrigger").Method("OnProjectileHit", &RocketTrigger::OnProjectileHit);

// The rocket is driven directly through ProjectileUpdate, with no frames stepped, so each turn can
// be measured over exactly one update.
TEST_F(GrenadeTest, ARocketFromAPoolTurnsAtMostItsRateTowardsThePlayerAndBurstsOnContact) {
    // The player is made the global instance before the launch, and the rocket is expected to have
    // taken it as its target right after ProjectileInit.
    game::Player::SetInstance(player->Owner().GetComponent<game::ComponentPlayer>());
    game::ProjectileCacheEx pool("Items/Rocket", game::E_ProjectileType::None, 1);
    auto* rocket = dynamic_cast<game::ProjectileRocket*>(pool.GetProjectile());
    ASSERT_NE(rocket, nullptr) << log.Text();
    rocket->Owner().SetActive(true);
    // Stands across the way from z = 20 to the player. It is 40 wide because the rocket starts off
    // sideways and comes round in an arc. As a trigger it must be told of the rocket but not stop
    // it.
    SceneObject& trigger = Wall({0.f, 1.2f, 5.f}, {40.f, 4.f, 0.2f});
    trigger.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto& told = trigger.AddComponent<RocketTrigger>();
    // Nothing steps the physics before the first update, so the new positions are pushed to it
    // here; otherwise the rocket's contact tests could miss the colliders just placed.
    engine::Physics::SyncTransforms();

    // Launched at right angles to the player, 20 m off: it turns, never faster than 90 degrees a
    // second, and comes for the player.
    game::ProjectileInitSettings settings;
    settings.Speed = 10.f;
    settings.Damage = 30.f;
    rocket->ProjectileInit({0.f, 1.2f, 20.f}, Vector3::Right(), settings);
    EXPECT_EQ(rocket->Target(), player);
    engine::Quaternion before = rocket->GetTransform().Rotation();
    float largest = 0.f;
    int steps = 0;
    // At most 1000 updates of 0.02, which is 20 seconds of flight, so a rocket that never strikes
    // ends the loop and fails the check below instead of hanging the test.
    for (; steps < 20 * 50 && !rocket->IsFinished(); ++steps) {
        rocket->ProjectileUpdate(0.02f);
        largest = std::max(largest, engine::Quaternion::Angle(before, rocket->GetTransform().Rotation()));
        before = rocket->GetTransform().Rotation();
    }
    EXPECT_TRUE(rocket->IsFinished()) << "it struck something";
    // At 90 degrees a second one update may turn it by 1.8 degrees. The next check asks for at
    // least 1.62, so the rocket has to make use of its limit, not merely keep below it.
    EXPECT_LE(largest, 90.f * 0.02f + 1e-3f);
    EXPECT_GT(largest, 90.f * 0.02f * 0.9f) << "it turned as fast as it may";
    EXPECT_LT((rocket->GetTransform().Position() - player->ChestPosition()).Magnitude(), 1.f);
    EXPECT_GE(told.told, 1) << "the trigger on its way was told";
    EXPECT_EQ(RunningBlasts(blast), 1);
    // Finished, it moves no more.
    const Vector3 at = rocket->GetTransform().Position();
    // The position must be exactly the same after another update, with no tolerance.
    rocket->ProjectileUpdate(0.02f);
    EXPECT_EQ(rocket->GetTransform().Position(), at);
    rocket->ProjectileDeinit();
    // The instance is global and would otherwise go on pointing at this test's player after the
    // level is torn down.
    game::Player::ClearInstance();
}

// ----- The player's gadgets in use -----

class GadgetsScenarioTest : public GrenadeTest {
protected:
    GadgetsScenarioTest() {
        // Slow motion changes the time scale, so the time manager is in place before the player
        // and its gadgets.
        AddTimeManager();
        // The player as a mission spawns it, with its gadgets.
        RespawnWithGadgets({game::E_ItemID::GrenadeFrag, game::E_ItemID::GrenadeSticky, game::E_ItemID::Bait,
                            game::E_ItemID::Bandage, game::E_ItemID::SloMotion, game::E_ItemID::BoosterSpeed,
                            game::E_ItemID::BoosterDamage},
                           3);
    }
};

// The gadgets are used one after another in a single level, and the order matters: the waits
// between the stages let the last blast end and the gadget recharge, and each stage clears away
// what would stand in the way of the next.
TEST_F(GadgetsScenarioTest, ThePlayersGadgetsActInTheLevel) {
    ASSERT_NE(gadgets, nullptr);
    ASSERT_EQ(gadgets->Gadgets().size(), 7u) << log.Text();

    // A frag thrown ahead at two zombies kills them; the one behind the wall lives.
    game::AgentHuman& near1 = SpawnZombie(TemplateOf(E_AgentType::ZombieSlow1), E_AgentType::ZombieSlow1, {0.f, 0.f, 9.f});
    game::AgentHuman& near2 = SpawnZombie(TemplateOf(E_AgentType::ZombieSlow1), E_AgentType::ZombieSlow1, {1.2f, 0.f, 9.3f});
    // Its near face is at 10.8 and its far one at 11.2, so it parts the two zombies at about 9
    // from the one at 12, who is close enough to show that the wall shields him.
    Wall({0.f, 1.5f, 11.f}, {8.f, 3.f, 0.4f});
    game::AgentHuman& behind = SpawnZombie(TemplateOf(E_AgentType::ZombieSlow1), E_AgentType::ZombieSlow1, {0.f, 0.f, 12.f});
    for (game::AgentHuman* zombie : {&near1, &near2, &behind}) zombie->BlackBoard.DontUpdate = true;  // they stand
    // Thrown straight ahead, it bursts on striking the first.
    ASSERT_TRUE(UseGadgetAt(game::E_ItemID::GrenadeFrag, near1.ChestPosition())) << log.Text();
    StepFrames(4 * 30, kFrame);
    EXPECT_FALSE(near1.IsAlive());
    EXPECT_FALSE(near2.IsAlive());
    EXPECT_TRUE(behind.IsAlive());
    EXPECT_EQ(gadgets->GetGadget(game::E_ItemID::GrenadeFrag)->SpawnedSceneObject(), nullptr) << "nothing left in the hand";
    StepFrames(2 * 30, kFrame);  // the frag's recharge

    // A sticky holds to a wall ahead, and one to a zombie ahead.
    SceneObject& wall = Wall({0.f, 1.5f, 5.f}, {8.f, 3.f, 0.4f});
    ASSERT_TRUE(UseGadgetAt(game::E_ItemID::GrenadeSticky, {0.f, 1.5f, 5.f}));
    game::ProjectileGrenadeSticky* onWall = nullptr;
    // Up to two seconds, because the grenade may leave the hand some frames after the button. It
    // is looked up anew each frame, and counts only once it holds.
    for (int frame = 0; frame < 60 && onWall == nullptr; ++frame) {
        Step(kFrame);
        if (SceneObject* thrown = SceneObject::Find("GrenadeSticky(Clone)"))
            if (auto* sticky = thrown->GetComponent<game::ProjectileGrenadeSticky>(); sticky->Stuck()) onWall = sticky;
    }
    ASSERT_NE(onWall, nullptr);
    EXPECT_EQ(onWall->GetTransform().Parent(), &wall.GetTransform());
    StepFrames(4 * 30, kFrame);  // its blast, and the recharge
    // The wall at 5 would stand between the player and the zombie at 6 and catch the second
    // sticky.
    engine::DestroyImmediate(wall);
    game::AgentHuman& target = SpawnZombie(TemplateOf(E_AgentType::ZombieSlow1), E_AgentType::ZombieSlow1, {0.f, 0.f, 6.f});
    target.BlackBoard.DontUpdate = true;
    ASSERT_TRUE(UseGadgetAt(game::E_ItemID::GrenadeSticky, target.ChestPosition()));
    game::ProjectileGrenadeSticky* onZombie = nullptr;
    for (int frame = 0; frame < 60 && onZombie == nullptr; ++frame) {
        Step(kFrame);
        if (SceneObject* thrown = SceneObject::Find("GrenadeSticky(Clone)"))
            if (auto* sticky = thrown->GetComponent<game::ProjectileGrenadeSticky>(); sticky->Stuck()) onZombie = sticky;
    }
    ASSERT_NE(onZombie, nullptr);
    EXPECT_TRUE(onZombie->GetTransform().IsChildOf(target.GetTransform()));
    StepFrames(4 * 30, kFrame);
    EXPECT_FALSE(target.IsAlive()) << "its blast on the zombie";

    // Heal, slow motion and the boosters.
    player->BlackBoard.Health = 40.f;
    ASSERT_TRUE(UseGadgetAt(game::E_ItemID::Bandage, {0.f, 1.f, 5.f}));
    // The bandage adds 30 to the 40 set above, in the same call and without waiting for a frame.
    EXPECT_FLOAT_EQ(player->BlackBoard.Health, 70.f);
    ASSERT_TRUE(UseGadgetAt(game::E_ItemID::SloMotion, {0.f, 1.f, 5.f}));
    StepFrames(10, kFrame);
    EXPECT_LT(engine::Time::TimeScale(), 0.5f);
    // Waits for the scale to come back to 1, for 15 seconds' worth of frames at most, so slow
    // motion that never ends fails the check below.
    for (int frame = 0; frame < 15 * 30 && engine::Time::TimeScale() < 1.f; ++frame) Step(kFrame);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f) << "slow motion ends";
    // The boosters were never pressed: having them among the gadgets is enough to turn a speed of
    // 1 into 1.3 and a damage of 10 into 15.
    EXPECT_FLOAT_EQ(player->ModifierSpeed.Invoke(1.f), 1.3f);
    EXPECT_FLOAT_EQ(player->ModifierDamage.Invoke(10.f), 15.f);
    gadgets->RemoveGadget(game::E_ItemID::BoosterSpeed);
    gadgets->RemoveGadget(game::E_ItemID::BoosterDamage);
    EXPECT_FLOAT_EQ(player->ModifierSpeed.Invoke(1.f), 1.f) << "the boosters end with their items";
    EXPECT_FLOAT_EQ(player->ModifierDamage.Invoke(10.f), 10.f);
}

TEST_F(GadgetsScenarioTest, AClusterSplitsAndABaitDrawsAZombieOffThePlayerUntilItGoes) {
    // The frag's button throws a cluster here (no item of its own carries one).
    game::ItemSettingsManager::Instance().Get(game::E_ItemID::GrenadeFrag)->SpawnObject =
        engine::Resources::Load<engine::Prefab>("Items/GrenadeCluster");
    // The cluster template has just been put into the shared settings of the frag, so the ordinary
    // frag button now releases one.
    ASSERT_TRUE(UseGadgetAt(game::E_ItemID::GrenadeFrag, {0.f, 1.f, 8.f}));
    StepFrames(static_cast<int>(2.2f / kFrame), kFrame);
    // At this moment the bomblets may still lie there or already be bursting, so either sign of
    // the split is accepted.
    EXPECT_GE(RunningBlasts(smallBlast) + static_cast<int>(SceneObject::Find("GrenadeClusterChild(Clone)") != nullptr), 1);
    StepFrames(static_cast<int>(1.5f / kFrame), kFrame);
    EXPECT_EQ(RunningBlasts(smallBlast), 4) << "its four bomblets burst";
    // The changed SpawnObject sits in a global manager; dropping the instance keeps it from
    // reaching later tests.
    game::ItemSettingsManager::ResetInstance();

    // A zombie off to the side goes for the bait ahead, not for the player, until the bait goes.
    game::AgentHuman& zombie = SpawnZombie(TemplateOf(E_AgentType::ZombieSlow1), E_AgentType::ZombieSlow1, {8.f, 0.f, 10.f});
    ASSERT_TRUE(UseGadgetAt(game::E_ItemID::Bait, {0.f, 1.f, 10.f}));
    SceneObject* bait = SceneObject::Find("Bait(Clone)");
    ASSERT_NE(bait, nullptr);
    const Ref<SceneObject> baitRef = bait;
    bool drawn = false;
    // Runs for at most 11 seconds and ends early if the bait goes. It must still be there
    // afterwards and be gone two seconds later, which puts the end of its life between the two.
    for (int frame = 0; frame < 11 * 30 && baitRef.Get() != nullptr; ++frame) {
        Step(kFrame);
        // Any phase other than Surprise, seen in any frame, counts as having been drawn; the phase
        // may change again before the loop ends.
        drawn |= zombie.BlackBoard.BaitPhase != game::BlackBoard::E_BaitPhase::Surprise;
    }
    EXPECT_TRUE(drawn);
    ASSERT_NE(baitRef.Get(), nullptr);
    // The player stands at the origin, so the length of the zombie's position is its distance from
    // the player.
    EXPECT_LT((zombie.Position() - baitRef->GetTransform().Position()).Magnitude(), zombie.Position().Magnitude())
        << "nearer the bait than the player";
    StepFrames(2 * 30, kFrame);
    EXPECT_EQ(baitRef.Get(), nullptr);
    EXPECT_TRUE(zone->ImportantObjects().empty());
}

}  // namespace
