/*
 * Awake schedules LaunchProjectile, which fires either through the projectile manager or by making
 * an instance of the prefab. Only prefab instances enter ActiveProjectiles: Update steps them and
 * FixedUpdate retires the finished ones. Shots handed to the manager are not touched again here.
 */
#include "game/foundation/TestProjectiles.h"

#include <algorithm>

#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "game/combat/Projectile.h"
#include "game/combat/ProjectileManager.h"
#include "game/core/Game.h"

namespace game {
namespace {

const auto s_settings = RecordType<ProjectileInitSettingsInspector>("ProjectileInitSettingsInspector")
                            .Field("Damage", &ProjectileInitSettingsInspector::Damage)
                            .Field("Impuls", &ProjectileInitSettingsInspector::Impuls)
                            .Field("Speed", &ProjectileInitSettingsInspector::Speed);
const auto s_type = ComponentType<TestProjectiles>("TestProjectiles")
                        .Field("m_UseProjectileType", &TestProjectiles::m_UseProjectileType)
                        .Field("m_ProjectilePrefab", &TestProjectiles::m_ProjectilePrefab)
                        .Field("m_SpawnPos", &TestProjectiles::m_SpawnPos)
                        .Field("m_ProjectileSettingsEx", &TestProjectiles::m_ProjectileSettingsEx)
                        .Field("m_LaunchRepeatTime", &TestProjectiles::m_LaunchRepeatTime)
                        .Method("LaunchProjectile", &TestProjectiles::LaunchProjectile);

constexpr float kDestroyDelay = 0.1f;  // seconds after a shot finished

}  // namespace

void TestProjectiles::Awake() {
    // A period of 0 becomes 0.1 and is logged, while 2 stays 2; the first shot also waits one full
    // period.
    const float period = std::max(m_LaunchRepeatTime, kMinLaunchPeriod);
    if (m_LaunchRepeatTime < kMinLaunchPeriod)
        PlatformLog::Warning("TestProjectiles::Awake(): m_LaunchRepeatTime " + std::to_string(m_LaunchRepeatTime) +
                             " on " + Owner().Name() + "; launching every " + std::to_string(period) + " s");
    InvokeRepeating("LaunchProjectile", period, period);
}

void TestProjectiles::LaunchProjectile() {
    const SceneObject* spawn = m_SpawnPos.Get();
    if (spawn == nullptr) return;
    ProjectileInitSettings settings(m_ProjectileSettingsEx);
    // Made afresh for each shot from the inspector values, with this component's own transform as
    // the one to ignore.
    settings.IgnoreTransform = &GetTransform();
    const Vector3 position = spawn->GetTransform().Position();
    const Vector3 forward = spawn->GetTransform().Forward();
    if (m_UseProjectileType) {
        if (ProjectileManager* manager = ProjectileManager::Instance())
            manager->SpawnProjectile(m_ProjectileType, position, forward, settings);
        // Leaves even when there is no manager, so the prefab is never used as a fallback in this
        // mode.
        return;
    }
    if (m_ProjectilePrefab == nullptr) return;
    SceneObject& made = engine::Instantiate(*m_ProjectilePrefab, position, spawn->GetTransform().Rotation());
    Projectile* projectile = made.GetComponent<Projectile>();
    // Without a Projectile the instance could be neither stepped nor retired by this component, so
    // it is destroyed at once.
    if (projectile == nullptr) {
        PlatformLog::Error("TestProjectiles::LaunchProjectile(): " + made.Name() + " has no Projectile; destroyed");
        Destroy(made);
        return;
    }
    // Initialised before it joins the list, so Update never steps a projectile that has not been
    // set up.
    projectile->ProjectileInit(position, forward.Normalized(), settings);
    ActiveProjectiles.emplace_back(projectile);
}

void TestProjectiles::Update() {
    const Game* game = Game::Instance();
    // Prefab shots stand still outside the Game state and while the time step is zero, although
    // launching is not held back by this test.
    if (game == nullptr || game->GameState() != E_GameState::Game || Time::DeltaTime() <= 0.f) return;
    for (const Ref<Projectile>& ref : ActiveProjectiles)
        if (Projectile* projectile = ref.Get(); projectile != nullptr && !projectile->IsFinished())
            projectile->ProjectileUpdate(Time::DeltaTime());
}

void TestProjectiles::FixedUpdate() {
    // Returning true drops the entry: references whose projectile is gone go silently, unfinished
    // ones stay.
    std::erase_if(ActiveProjectiles, [](const Ref<Projectile>& ref) {
        Projectile* projectile = ref.Get();
        if (projectile == nullptr) return true;
        if (!projectile->IsFinished()) return false;
        // The entry leaves the list in this same pass, so deinitialising and destroying happen
        // once per shot, although the object itself lives on for kDestroyDelay.
        projectile->ProjectileDeinit();
        Destroy(projectile->Owner(), kDestroyDelay);
        return true;
    });
}

}  // namespace game
