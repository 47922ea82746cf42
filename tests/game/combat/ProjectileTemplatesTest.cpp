// The shipped projectile templates under the projectile manager: each pool's template carries the
// projectile kind that serves it, and a burst of pistol shots at a wall runs the pool dry, grows it,
// strikes the wall with every shot and gives every projectile back after the frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/DataPath.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/Projectile.h"
#include "game/combat/ProjectileAlienGun.h"
#include "game/combat/ProjectileBullet.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/ProjectileMelee.h"
#include "game/combat/ProjectileTrail.h"
#include "support/EngineFixture.h"

using game::E_ProjectileType;
using game::ProjectileManager;

namespace {

// Outlives the fixture, whose constructor sets it back to zero for each test.
int g_wallHits = 0;

class Wall : public engine::Component {
public:
    void OnProjectileHit(game::Projectile* projectile) {
        ++g_wallHits;
        // Claims the hit, as a solid level object does.
        projectile->hitProcessed = true;
    }
};

const auto s_wall = engine::ComponentType<Wall>("ProjectileTemplatesTest.Wall")
                        .Method("OnProjectileHit", &Wall::OnProjectileHit);

class ProjectileTemplatesTest : public test::EngineTest {
protected:
    ProjectileTemplatesTest() {
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        // Matches the frame length the burst test steps by.
        engine::Time::SetFixedDeltaTime(0.02f);
        g_wallHits = 0;
    }
    ~ProjectileTemplatesTest() override {
        // The scene goes first, while the resources its objects came from are still loaded; the
        // cache is emptied after that.
        runtime.reset();
        engine::Resources::Clear();
    }

    ProjectileManager& MakeManager() {
        return engine::SceneObject::Create("Level").AddComponent<ProjectileManager>();
    }
    // Errors other than the missing vomit templates, which the vomit projectile ships with.
    int OtherErrors() const {
        // Subtracts errors by their text, so a missing resource under any other path, or any other
        // kind of error, still counts.
        return log.ErrorCount() - log.Count(engine::LogLevel::Error, "no resource 'Weapons/Vomit");
    }

    template <class P>
    static bool TakesKind(ProjectileManager& manager, E_ProjectileType type) {
        // Borrows one projectile straight from the pool, without launching it, and gives it back
        // before answering, so the pool's stock is unchanged afterwards.
        game::ProjectileCacheEx& pool = *manager.CacheOfProjectiles.at(type);
        game::Projectile* projectile = pool.GetProjectile();
        if (projectile == nullptr) return false;
        // Compares the exact dynamic type. A dynamic_cast would also accept a class derived from
        // P, so a template carrying a more special kind would go unnoticed.
        const bool kind = typeid(*projectile) == typeid(P);
        // Switched off with its children before it goes back, so nothing of it stays active in the
        // scene while it waits in the pool.
        projectile->Owner().SetActiveRecursively(false);
        pool.Return(projectile);
        return kind;
    }
};

TEST_F(ProjectileTemplatesTest, EachPoolsTemplateCarriesItsProjectileKind) {
    ProjectileManager& manager = MakeManager();
    EXPECT_TRUE(TakesKind<game::ProjectileBullet>(manager, E_ProjectileType::Pistol));
    EXPECT_TRUE(TakesKind<game::ProjectileBullet>(manager, E_ProjectileType::SMG));
    EXPECT_TRUE(TakesKind<game::ProjectileBullet>(manager, E_ProjectileType::AR));
    EXPECT_TRUE(TakesKind<game::ProjectileBullet>(manager, E_ProjectileType::MG));
    EXPECT_TRUE(TakesKind<game::ProjectileBullet>(manager, E_ProjectileType::Shotgun));
    EXPECT_TRUE(TakesKind<game::ProjectileMelee>(manager, E_ProjectileType::Melee));
    EXPECT_TRUE(TakesKind<game::ProjectileAlienGun>(manager, E_ProjectileType::AlienGun));

    // Taken directly and kept, so the projectile spawned below is a different one from the same
    // pool.
    auto* trace = manager.CacheOfProjectiles.at(E_ProjectileType::SMG)->GetProjectile();
    ASSERT_NE(trace, nullptr);
    auto* bullet = dynamic_cast<game::ProjectileBullet*>(trace);
    ASSERT_NE(bullet->m_ProjectileTrail.Get(), nullptr);
    manager.SpawnProjectile(E_ProjectileType::SMG, {}, {0, 0, 1}, game::ProjectileInitSettings());
    // A new shot is appended to the active list, so the last entry is the one just spawned.
    auto* spawned = dynamic_cast<game::ProjectileBullet*>(manager.ActiveProjectiles.back().Get());
    EXPECT_FALSE(spawned->m_ProjectileTrail->Owner().ActiveSelf());  // hidden at every shot
    // Checks that the template's reference to its hit particle was resolved, which a test of the
    // kind alone would not show.
    EXPECT_NE(dynamic_cast<game::ProjectileAlienGun*>(
                  manager.CacheOfProjectiles.at(E_ProjectileType::AlienGun)->GetProjectile())
                  ->m_HitParticle,
              nullptr);
    EXPECT_EQ(OtherErrors(), 0) << log.Text();
}

TEST_F(ProjectileTemplatesTest, ABurstRunsThePoolDryAndEveryShotComesBackAfterItsFrame) {
    engine::SceneObject& wall = engine::SceneObject::Create("Wall");
    // With a depth of 0.5 the near face is at 9.75 m, centred on the line of the shots.
    wall.GetTransform().SetPosition({0, 1, 10});
    wall.AddComponent<engine::BoxCollider>().SetSize({4, 4, 0.5f});
    wall.AddComponent<Wall>();
    ProjectileManager& manager = MakeManager();
    // A reference to the manager's own pool, so the counts below follow each spawn and return.
    game::ProjectileCacheEx& pistols = *manager.CacheOfProjectiles.at(E_ProjectileType::Pistol);

    for (int i = 0; i < 11; ++i)
        manager.SpawnProjectile(E_ProjectileType::Pistol, {0, 1, 0}, {0, 0, 1},
                                game::ProjectileInitSettings());
    // Nothing has been stepped yet, so all eleven are still out. With the nine free ones the pool
    // now holds 20.
    EXPECT_EQ(pistols.GetUsedNum(), 11);
    EXPECT_EQ(pistols.GetFreeNum(), 9);

    // A single frame covers the flight, the hit and the return to the pool.
    Step(0.02f);
    EXPECT_EQ(g_wallHits, 11);
    EXPECT_TRUE(manager.ActiveProjectiles.empty());
    // The stock added by growing is kept: 11 returned plus 9 unused makes 20.
    EXPECT_EQ(pistols.GetFreeNum(), 20);

    // The next burst is served from the pool as it stands.
    for (int i = 0; i < 20; ++i)
        manager.SpawnProjectile(E_ProjectileType::Pistol, {0, 1, 0}, {0, 0, 1},
                                game::ProjectileInitSettings());
    // Twenty shots use up exactly the twenty in stock; a pool that had grown again would show some
    // left over.
    EXPECT_EQ(pistols.GetFreeNum(), 0);
    // Takes back shots that are still out, before any frame has moved them.
    manager.Reset();
    EXPECT_EQ(pistols.GetFreeNum(), 20);
    // Still the first burst's count, since no step ran after the second one.
    EXPECT_EQ(g_wallHits, 11);
    EXPECT_EQ(OtherErrors(), 0) << log.Text();
}

}  // namespace
