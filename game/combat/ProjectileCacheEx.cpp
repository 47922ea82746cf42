/*
 * Adds projectile handling to the resource pool: GetProjectile takes an object, finds its
 * component and prepares it, and Return turns the projectile back into its object.
 */
#include "game/combat/ProjectileCacheEx.h"

#include <utility>

#include "game/combat/Projectile.h"

namespace game {

ProjectileCacheEx::ProjectileCacheEx(std::string resourcePath, E_ProjectileType type, int initSize)
    : ResourceCache(std::move(resourcePath), initSize), m_ProjectileType(type) {}

Projectile* ProjectileCacheEx::GetProjectile() {
    SceneObject* object = Get();
    if (object == nullptr) return nullptr;
    Projectile* projectile = object->GetComponent<Projectile>();
    if (projectile == nullptr) {
        PlatformLog::Error("ProjectileFactory: the template '" + GetResourceName() + "' of type " +
                           E_ProjectileTypeName(m_ProjectileType) +
                           " has no Projectile component; add the component of its projectile kind to its root");
        // The object was already taken, so it is given back; otherwise each failed call would cost
        // the pool an instance.
        ResourceCache::Return(object);
        return nullptr;
    }
    // Parking comes before activation, so the object does not become active where its last use
    // left it.
    object->GetTransform().SetPosition(ParkingPosition);
    object->SetActiveRecursively(true);
    projectile->ProjectileType = m_ProjectileType;
    return projectile;
}

void ProjectileCacheEx::Return(Projectile* projectile) {
    // A null projectile is passed on as a null object.
    ResourceCache::Return(projectile != nullptr ? &projectile->Owner() : nullptr);
}

}  // namespace game
