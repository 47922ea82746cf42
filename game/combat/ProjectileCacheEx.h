#pragma once
// The pool of one projectile kind: inactive instances of the kind's template, grown by the initial
// number whenever it is found empty. A projectile it hands out is parked at (0, 0, 10000),
// activated with its children and stamped with the pool's kind; only its init places it where it
// is fired from.

#include <string>

#include "game/combat/E_ProjectileType.h"
#include "game/foundation/ResourceCache.h"

namespace game {

class Projectile;

class ProjectileCacheEx : public ResourceCache {
public:
    static constexpr Vector3 ParkingPosition{0.f, 0.f, 10000.f};

    // A pool of the template at `resourcePath` whose growth step equals `initSize` (> 0).
    ProjectileCacheEx(std::string resourcePath, E_ProjectileType type, int initSize);

    // The next projectile, taken as described above; null when the pool gives no instance, or (with
    // an error logged and the instance kept free) when the template has no Projectile component.
    Projectile* GetProjectile();
    // Gives the projectile's object back (as ResourceCache::Return; the caller deactivates it).
    void Return(Projectile* projectile);
    using ResourceCache::Return;

    E_ProjectileType ProjectileType() const { return m_ProjectileType; }

private:
    E_ProjectileType m_ProjectileType;
};

}  // namespace game
