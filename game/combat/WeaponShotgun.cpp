/*
 * Turns one shot into several pellets. Initialize splits the damage in the shot record once, and
 * SpawnProjectile then passes that same record to the projectile manager for each pellet.
 */
#include "game/combat/WeaponShotgun.h"

#include <string>

#include "game/characters/AgentHuman.h"
#include "game/combat/ProjectileManager.h"

namespace game {
namespace {

const auto s_type = ComponentType<WeaponShotgun>("WeaponShotgun").Field("ProjectilesPerShot", &WeaponShotgun::ProjectilesPerShot);

}  // namespace

void WeaponShotgun::Initialize(E_WeaponID id, E_UpgradeLevel upgrade, float ammoModifier) {
    WeaponBase::Initialize(id, upgrade, ammoModifier);
    // Without a successful base call there are no damage values to split.
    if (!IsInitialized()) return;
    if (ProjectilesPerShot < 1)
        PlatformLog::Warning("WeaponShotgun::Initialize(): '" + Name() + "' has ProjectilesPerShot " +
                             std::to_string(ProjectilesPerShot) + "; one pellet per shot is fired");
    const auto pellets = static_cast<float>(PelletCount());
    // Damage 80 with 8 pellets becomes 10 each. The division is in place, so it relies on the base
    // call having just written full values.
    InitProjSettings.Damage /= pellets;
    InitProjSettings.MaxRangeDamage /= pellets;
}

void WeaponShotgun::SpawnProjectile() {
    InitProjSettings.Agent = Owner();
    bool targetFound = false;
    CollisionUtils::HitData hitData;
    // One aimed direction serves the whole shot; the two output arguments aren't read here.
    const Vector3 dir = ComputeAimAssistDir(targetFound, hitData);
    ProjectileManager* manager = ProjectileManager::Instance();
    if (manager == nullptr) {
        PlatformLog::Warning("WeaponShotgun::SpawnProjectile(): the level has no ProjectileManager; '" + Name() +
                             "' fires nothing");
        return;
    }
    const WeaponSettings* settings = Settings.Get();
    const E_ProjectileType type = settings != nullptr ? settings->ProjectileType : E_ProjectileType::None;
    const Vector3 origin = ShotPos();
    // With 8 pellets, one flies straight and seven each get their own dispersed direction around
    // the same aim.
    for (int pellet = 0; pellet < PelletCount(); ++pellet)
        manager->SpawnProjectile(type, origin, pellet == 0 ? dir : ShotDirWithDispersion(dir), InitProjSettings);
}

}  // namespace game
