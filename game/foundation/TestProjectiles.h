#pragma once
// A projectile launcher for test scenes: every m_LaunchRepeatTime seconds (at least 0.1 s; a
// period of 0 would call without end) it launches one shot from m_SpawnPos along its forward
// direction, either a pooled projectile of m_ProjectileType through the projectile manager or,
// with m_UseProjectileType false, an instance of m_ProjectilePrefab that it steps itself and
// destroys 0.1 s after it finishes.

#include <memory>
#include <vector>

#include "game/combat/E_ProjectileType.h"
#include "game/combat/ProjectileInitSettings.h"
#include "game/foundation/Engine.h"

namespace game {

class Projectile;

class TestProjectiles : public Component {
public:
    static constexpr float kMinLaunchPeriod = 0.1f;  // seconds

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    void LaunchProjectile();

    bool m_UseProjectileType = true;
    E_ProjectileType m_ProjectileType = E_ProjectileType::None;
    std::shared_ptr<Prefab> m_ProjectilePrefab;
    Ref<SceneObject> m_SpawnPos;
    ProjectileInitSettingsInspector m_ProjectileSettingsEx;
    float m_LaunchRepeatTime = 2.f;  // seconds
    std::vector<Ref<Projectile>> ActiveProjectiles;
};

}  // namespace game
