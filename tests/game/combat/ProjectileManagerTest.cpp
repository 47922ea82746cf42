// The projectile manager over the fixture data tests/data/combat (a pistol template whose
// projectile finishes after a set number of steps, a shotgun template without a projectile
// component, no other templates, whose pools log that they are missing): the singleton, the spawn errors,
// stepping while the game is played, collection after each frame, pool growth and the reset.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/DataPath.h"
#include "engine/data/Resources.h"
#include "game/combat/Projectile.h"
#include "game/combat/ProjectileManager.h"
#include "game/core/Game.h"
#include "support/EngineFixture.h"

using game::E_ProjectileType;
using game::ProjectileInitSettings;
using game::ProjectileManager;

namespace {

// Finishes after `m_Steps` physics steps (0: never).
class StepCountingProjectile : public game::Projectile {
public:
    // A count of zero fails the first test, so such a shot stays active until it is returned by
    // hand. The comparison takes in a shot whose m_Updates was set by a test, so it can be
    // finished without ever being stepped.
    bool IsFinished() const override { return m_Steps > 0 && m_Updates >= m_Steps; }
    void ProjectileDeinit() override { ++m_Deinits; }
    void ProjectileUpdate(float deltaTime) override {
        ++m_Updates;
        m_LastStep = deltaTime;
        // The flag drops before the spawn, so one request gives one extra shot and not one per
        // step. The spawn happens while the manager is still stepping its shots, which is the case
        // the step-order test needs.
        if (m_SpawnOnStep) {
            m_SpawnOnStep = false;
            ProjectileManager::Instance()->SpawnProjectile(E_ProjectileType::Pistol, {}, {0.f, 0.f, 1.f},
                                                           ProjectileInitSettings());
        }
    }
    // Pooled objects are used again, so the step count starts afresh with each shot. m_Steps and
    // m_Deinits are left alone and carry over from the object's earlier use.
    void ProjectileInit(engine::Vector3 pos, engine::Vector3 dir,
                        const ProjectileInitSettings& inSettings) override {
        Projectile::ProjectileInit(pos, dir, inSettings);
        m_Updates = 0;
    }

    int m_Steps = 1;
    int m_Updates = 0;
    int m_Deinits = 0;
    float m_LastStep = 0.f;
    bool m_SpawnOnStep = false;  // spawns another pistol shot from its next step
};

// Initialised before any test body runs, so the component's name is registered by the time a
// manager loads the pistol template.
const auto s_type = engine::ComponentType<StepCountingProjectile>("StepCountingProjectile");

class ProjectileManagerTest : public test::EngineTest {
protected:
    // The root has to be set before MakeManager, because the manager fills its pools from the
    // templates as it is created. The fixed step equals the 0.02 s the tests pass to Step, so one
    // Step gives one ProjectileUpdate.
    ProjectileManagerTest() {
        engine::DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/combat");
        engine::Time::SetFixedDeltaTime(0.02f);
    }
    // The runtime goes before the resources are cleared, so the templates outlive the scene
    // objects made from them.
    ~ProjectileManagerTest() override {
        runtime.reset();
        engine::Resources::Clear();
    }

    ProjectileManager& MakeManager() {
        return engine::SceneObject::Create("Level").AddComponent<ProjectileManager>();
    }
    // Takes the new shot from the back of the active list, so it relies on the manager appending.
    // The direction has length 5 on purpose: the placement test expects a unit forward vector from
    // it.
    StepCountingProjectile* Spawn(ProjectileManager& manager, float damage = 10.f) {
        ProjectileInitSettings shot;
        shot.Damage = damage;
        manager.SpawnProjectile(E_ProjectileType::Pistol, {1.f, 2.f, 3.f}, {0.f, 0.f, 5.f}, shot);
        if (manager.ActiveProjectiles.empty()) return nullptr;
        return dynamic_cast<StepCountingProjectile*>(manager.ActiveProjectiles.back().Get());
    }
    // Needs a live pistol pool: at() throws without an entry, and an entry that has been reset
    // must not be dereferenced.
    int FreePistols(ProjectileManager& manager) {
        return manager.CacheOfProjectiles.at(E_ProjectileType::Pistol)->GetFreeNum();
    }
};

TEST_F(ProjectileManagerTest, InstanceIsTheManagerCreatedLastAndGoesWithIt) {
    ProjectileManager& manager = MakeManager();
    EXPECT_EQ(ProjectileManager::Instance(), &manager);
    EXPECT_NE(engine::SceneObject::Find("ProjectilesAudio"), nullptr);
    EXPECT_EQ(FreePistols(manager), 10);
    engine::DestroyImmediate(manager.Owner());
    EXPECT_EQ(ProjectileManager::Instance(), nullptr);

    // Here the manager's object still exists; only the static instance is dropped.
    MakeManager();
    ProjectileManager::ClearInstance();
    EXPECT_EQ(ProjectileManager::Instance(), nullptr);
}

TEST_F(ProjectileManagerTest, SpawnErrorsNameTheKindAndSpawnNothing) {
    ProjectileManager& manager = MakeManager();
    log.Clear();
    // The first three kinds are refused as unknown. SMG and Shotgun are known kinds that yield no
    // projectile, one for want of a template and the other for want of the component.
    const struct {
        E_ProjectileType type;
        const char* message;
    } cases[] = {
        {E_ProjectileType::None, "ProjectileFactory: unknown type None"},
        {E_ProjectileType::Grenade, "ProjectileFactory: unknown type Grenade"},
        {E_ProjectileType::GrenadeBait, "ProjectileFactory: unknown type GrenadeBait"},
        {E_ProjectileType::SMG, "ProjectileFactory: Can't create projectile for type SMG"},  // no template
        {E_ProjectileType::Shotgun, "ProjectileFactory: Can't create projectile for type Shotgun"},
    };
    for (const auto& c : cases) {
        log.Clear();
        manager.SpawnProjectile(c.type, {}, {0.f, 0.f, 1.f}, ProjectileInitSettings());
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.message), 1) << c.message << "\n" << log.Text();
    }
    // The log was cleared before each case, so this sees only the last one, the shotgun.
    EXPECT_TRUE(log.Contains("has no Projectile component")) << log.Text();

    // The key stays in the map with an empty pool, which gives a different error from an unknown
    // kind.
    manager.CacheOfProjectiles[E_ProjectileType::Pistol].reset();
    log.Clear();
    manager.SpawnProjectile(E_ProjectileType::Pistol, {}, {0.f, 0.f, 1.f}, ProjectileInitSettings());
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error, "ProjectileFactory: For this type Pistol we don't have resource"),
        1)
        << log.Text();
    EXPECT_TRUE(manager.ActiveProjectiles.empty());

    log.Clear();
    manager.ReturnProjectile(nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "ProjectileFactory: sombody is trying return null object to cache"),
              1);
}

TEST_F(ProjectileManagerTest, ASpawnedShotIsPlacedSteppedAndGivenBackAfterItsFrame) {
    ProjectileManager& manager = MakeManager();
    StepCountingProjectile* shot = Spawn(manager, 25.f);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->ProjectileType, E_ProjectileType::Pistol);
    EXPECT_TRUE(shot->Owner().ActiveSelf());
    EXPECT_EQ(shot->GetTransform().Position(), engine::Vector3(1.f, 2.f, 3.f));
    EXPECT_NEAR(shot->GetTransform().Forward().z, 1.f, 1e-5f);
    EXPECT_FLOAT_EQ(shot->Damage(), 25.f);
    EXPECT_FALSE(shot->hitProcessed);
    EXPECT_EQ(FreePistols(manager), 9);

    shot->m_Steps = 2;
    Step(0.02f);
    EXPECT_EQ(shot->m_Updates, 1);
    EXPECT_FLOAT_EQ(shot->m_LastStep, 0.02f);
    EXPECT_EQ(manager.ActiveProjectiles.size(), 1u);
    Step(0.02f);
    // The second update makes 2 >= 2, and the shot is collected within that same Step. The pointer
    // stays usable below because the pool keeps the object, switched off.
    EXPECT_TRUE(manager.ActiveProjectiles.empty());
    EXPECT_EQ(shot->m_Deinits, 1);
    EXPECT_FALSE(shot->Owner().ActiveSelf());
    EXPECT_EQ(FreePistols(manager), 10);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ProjectileFactory"), 0) << log.Text();
}

// The pool starts with ten. The eleventh spawn finds it empty and adds ten more: 20 - 11 leaves 9
// free.
TEST_F(ProjectileManagerTest, TheEleventhShotGrowsThePoolByTen) {
    ProjectileManager& manager = MakeManager();
    for (int i = 0; i < 11; ++i) ASSERT_NE(Spawn(manager), nullptr);
    EXPECT_EQ(manager.ActiveProjectiles.size(), 11u);
    EXPECT_EQ(FreePistols(manager), 9);
}

TEST_F(ProjectileManagerTest, OutsidePlayShotsHoldButFinishedOnesAreStillCollected) {
    ProjectileManager& manager = MakeManager();
    game::Game& game = engine::SceneObject::Create("Game").AddComponent<game::Game>();
    game.SetGameState(game::E_GameState::IngameMenu);
    StepCountingProjectile* flying = Spawn(manager);
    flying->m_Steps = 0;
    StepCountingProjectile* done = Spawn(manager);
    done->m_Steps = 1;
    // With 1 >= 1 it counts as finished though the menu state lets no step through, so its removal
    // can only come from the collection.
    done->m_Updates = 1;  // finished already

    StepFrames(3, 0.02f);
    EXPECT_EQ(flying->m_Updates, 0);
    ASSERT_EQ(manager.ActiveProjectiles.size(), 1u);
    EXPECT_EQ(manager.ActiveProjectiles[0].Get(), flying);

    game.SetGameState(game::E_GameState::Game);
    Step(0.02f);
    EXPECT_EQ(flying->m_Updates, 1);
}

TEST_F(ProjectileManagerTest, ResetGivesEveryActiveProjectileBack) {
    ProjectileManager& manager = MakeManager();
    StepCountingProjectile* first = Spawn(manager);
    StepCountingProjectile* second = Spawn(manager);
    // Neither shot can finish by itself, so Reset has to return shots that are still in flight.
    first->m_Steps = second->m_Steps = 0;
    manager.Reset();
    EXPECT_TRUE(manager.ActiveProjectiles.empty());
    EXPECT_EQ(FreePistols(manager), 10);
    EXPECT_EQ(first->m_Deinits + second->m_Deinits, 2);
    EXPECT_FALSE(first->Owner().ActiveSelf());
}

TEST_F(ProjectileManagerTest, AShotSpawnedDuringTheStepIsFirstSteppedByTheNextOne) {
    ProjectileManager& manager = MakeManager();
    StepCountingProjectile* first = Spawn(manager);
    first->m_Steps = 0;
    first->m_SpawnOnStep = true;
    Step(0.02f);
    ASSERT_EQ(manager.ActiveProjectiles.size(), 2u);
    auto* second = dynamic_cast<StepCountingProjectile*>(manager.ActiveProjectiles[1].Get());
    ASSERT_NE(second, nullptr);
    // The step covers just the shots that were active when it began; a loop running on to the
    // appended one would give 1 here.
    EXPECT_EQ(second->m_Updates, 0);
    // Keeps the new shot from finishing, so it stays in flight through the next step.
    second->m_Steps = 0;
    Step(0.02f);
    EXPECT_EQ(first->m_Updates, 2);
    EXPECT_EQ(second->m_Updates, 1);
}

TEST_F(ProjectileManagerTest, ReturningAFreeProjectileAgainIsWarnedAndChangesNothing) {
    ProjectileManager& manager = MakeManager();
    StepCountingProjectile* shot = Spawn(manager);
    manager.Reset();
    ASSERT_EQ(FreePistols(manager), 10);
    log.Clear();
    manager.ReturnProjectile(shot);
    // Ten and not eleven: a second entry for the same object would let two later spawns share one
    // projectile.
    EXPECT_EQ(FreePistols(manager), 10);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << log.Text();
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
