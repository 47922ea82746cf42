// The alley "ulicka_01" as shipped: its props react in place as a shot or a blast makes them (a
// crate breaks, the stacked crate tips over, the sign bends, the barrel blows into debris), the wall
// lamp shot out switches off the sparking puddle's flag, and the barricades' looks, attack points
// and repair volumes are where the zombies and the player look for them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UnderpassFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/ai/AttackPoint.h"
#include "game/combat/HitZone.h"
#include "game/combat/MappingChange.h"
#include "game/combat/Projectile.h"
#include "game/core/BreakableObject.h"
#include "game/core/DamageSwitch.h"
#include "game/core/DamageVersions.h"
#include "game/core/DestroyObject.h"
#include "game/core/DestructibleObject.h"
#include "game/core/ExplodableObject.h"
#include "game/core/GameBlackboard.h"
#include "game/core/ObjectDamage.h"
#include "game/core/RepairDestructibleObject.h"

namespace {

using engine::SceneObject;
using State = game::GameEvents::E_State;

// A projectile for calling hit handlers by hand: its overrides do nothing and it never reports
// itself finished, so a test sets its damage and passes it straight to the object under test
// without any flight or aiming.
class StubProjectile : public game::Projectile {
public:
    bool IsFinished() const override { return false; }
    void ProjectileDeinit() override {}
    void ProjectileUpdate(float) override {}
};

// Paths given to these helpers are relative to "Level/_GameZone". Boot must have loaded the level
// first, because Zone() dereferences what it finds at once.
class UlickaSceneTest : public test::UnderpassTest {
protected:
    engine::Transform& Zone() const { return SceneObject::Find("Level/_GameZone")->GetTransform(); }
    // Null stands both for a path that does not exist and for an object without a T, so one null
    // check in the test covers the two cases.
    template <class T>
    T* Get(const std::string& path) const {
        engine::Transform* found = Zone().Find(path);
        return found != nullptr ? found->Owner().GetComponent<T>() : nullptr;
    }
    // Looks at the whole parent chain, so a child under a switched-off parent counts as not shown.
    // A path that does not exist also gives false, which is why a check for false means something
    // only where the path is known to exist.
    bool Shown(const std::string& path) const {
        engine::Transform* found = Zone().Find(path);
        return found != nullptr && found->Owner().ActiveInHierarchy();
    }
    // Each call adds a new scene object that carries the component, so the returned reference
    // stays usable after the call.
    StubProjectile& Bullet(float damage) {
        auto& projectile = SceneObject::Create("Bullet").AddComponent<StubProjectile>();
        projectile.Settings.Damage = damage;
        return projectile;
    }
    // Steps whole frames until their sum reaches the time asked for, so a span that is no multiple
    // of the frame runs over by part of one. Zero steps nothing.
    void Run(float seconds) {
        for (float t = 0.f; t < seconds; t += test::kUnderpassFrame) Step(test::kUnderpassFrame);
    }
};

TEST_F(UlickaSceneTest, ThePropsBreakBendBlowAndSwitchInPlace) {
    Boot("ulicka_01");
    // A fatal assertion inside a called function leaves only that function, so the test has to
    // stop itself here.
    ASSERT_FALSE(HasFatalFailure());
    game::Game::Instance()->PlayerInvincible = true;

    auto* crate = Get<game::DestroyObject>("Props/Crate1");
    ASSERT_NE(crate, nullptr);
    // One point above the object's own health makes a single hit enough, however the level sets
    // that health.
    crate->OnProjectileHit(&Bullet(crate->Health + 1.f));
    EXPECT_FALSE(crate->IsActive());
    EXPECT_FALSE(crate->Owner().GetComponent<engine::Collider>()->Enabled()) << "a broken crate lets shots pass";

    auto* stack = Get<game::HitObject>("Props/CrateStack");
    ASSERT_NE(stack, nullptr);
    // Copied before the hit, as the pose to measure the tipping against.
    const engine::Quaternion upright = Zone().Find("Props/CrateStack/Crate")->LocalRotation();
    stack->OnProjectileHit(&Bullet(stack->Health + 1.f));
    Run(1.f);
    EXPECT_FALSE(stack->IsActive());
    const engine::Quaternion tipped = Zone().Find("Props/CrateStack/Crate")->LocalRotation();
    // Comparing the turned up vectors measures lean alone: a crate spun about its own vertical
    // axis gives 0 degrees, one lying on its side gives 90 and passes.
    EXPECT_GT(engine::Vector3::Angle(upright * engine::Vector3::Up(), tipped * engine::Vector3::Up()), 45.f)
        << "the break clip tipped the crate over";

    auto* sign = Get<game::DamageVersions>("Props/ShopSign");
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(Shown("Props/ShopSign/Whole"));
    Get<game::HitZone>("Props/ShopSign")->OnProjectileHit(Bullet(30.f));
    EXPECT_EQ(sign->CurrentVersion, 1);
    EXPECT_FALSE(Shown("Props/ShopSign/Whole"));
    EXPECT_TRUE(Shown("Props/ShopSign/Bent"));

    auto* barrel = Get<game::ExplodableObject>("Props/Barrel2");
    ASSERT_NE(barrel, nullptr);
    // The hit zone sits on the child "Intact" and the ExplodableObject on its parent. No frame is
    // stepped before the checks below, so the swap to debris has to happen within this call.
    Get<game::HitZone>("Props/Barrel2/Intact")->OnProjectileHit(Bullet(100.f));
    EXPECT_FALSE(Shown("Props/Barrel2/Intact"));
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(Shown("Props/Barrel2/Debris" + std::to_string(k))) << k;

    // The lamp shot out posts its flag off; the puddle's sparks stop with it.
    game::GameEvents& flags = game::GameBlackboard::Instance()->GameEvents();
    // Without this check the False expected later could also come from a flag that was never on.
    EXPECT_EQ(flags.GetState("AlleyLampOn"), State::True);
    auto* lamp = Get<game::DamageSwitch>("Props/WallLamp");
    ASSERT_NE(lamp, nullptr);
    lamp->TakeDamage(lamp->MaxHealth);
    Run(0.5f);
    EXPECT_EQ(flags.GetState("AlleyLampOn"), State::False);
    EXPECT_FALSE(Get<game::ObjectDamage>("Props/Puddle")->AllEventsAreOn);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(UlickaSceneTest, EachBarricadeHasItsLooksAttackPointsAndRepairVolume) {
    Boot("ulicka_01");
    ASSERT_FALSE(HasFatalFailure());
    for (const char* name : {"BarricadeWest", "BarricadeEast"}) {
        SCOPED_TRACE(name);
        auto* barricade = Get<game::DestructibleObject>(name);
        ASSERT_NE(barricade, nullptr);
        EXPECT_TRUE(barricade->m_IsImportantObject);
        ASSERT_EQ(barricade->m_Versions.size(), 3u);
        EXPECT_EQ(barricade->CurrentVersion(), 0);
        EXPECT_TRUE(Shown(std::string(name) + "/Intact"));
        // The whole looks block and carve the way; the broken one lets the zombies through.
        const struct {
            const char* look;
            bool blocks;
        } looks[] = {{"Intact", true}, {"Split", true}, {"Broken", false}};
        for (const auto& look : looks) {
            engine::Transform* object = Zone().Find(std::string(name) + "/" + look.look);
            ASSERT_NE(object, nullptr) << look.look;
            // Comparing presence with the table tests both directions: a whole look must have the
            // component and the broken one must lack it.
            EXPECT_EQ(object->Owner().GetComponent<engine::NavMeshObstacle>() != nullptr, look.blocks) << look.look;
            EXPECT_EQ(object->Owner().GetComponent<engine::Collider>() != nullptr, look.blocks) << look.look;
        }
        EXPECT_EQ(barricade->AttackPoints.size(), 4u) << "AttackPoint0..3";
        auto* repair = Get<game::RepairDestructibleObject>(std::string(name) + "/Repair");
        ASSERT_NE(repair, nullptr);
        EXPECT_EQ(repair->Destructible(), barricade);
        // The repair volume lies on the alley's side, the attack points on the yard's.
        const float wall = barricade->Owner().GetTransform().Position().x;
        const float alley = repair->GetTransform().Position().x - wall;
        // The alley's middle is x = 0, so the product's sign works for both walls. With the wall
        // at -3 and a repair volume at -2, the offset is 1 and the product -3; a point at -4 in
        // the yard gives -1 times -3, which is 3.
        EXPECT_LT(alley * wall, 0.f) << "towards the alley's middle";
        for (const auto& point : barricade->AttackPoints)
            EXPECT_GT((point->GetTransform().Position().x - wall) * wall, 0.f) << "in the yard";
        // The life bar over the planks starts full and follows the health left.
        auto* bar = Get<game::MappingChange>(std::string(name) + "/LifeBar");
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->Value, 1.f);
        EXPECT_NE(bar->Owner().GetComponent<engine::MeshRenderer>(), nullptr);
        // The bar is read right after this call with no frame between, so it has to follow within
        // SetState itself.
        barricade->SetState(0.5f);
        EXPECT_FLOAT_EQ(bar->Value, 0.5f);
        barricade->SetState(1.f);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
