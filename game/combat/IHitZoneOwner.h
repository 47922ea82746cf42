#pragma once
// What owns hit zones: a zombie's enemy component or a damageable level object. A zone passes every
// blow to its owner unchanged; the owner applies the damage, reading the zone's DamageModifier
// where it wants to.

namespace game {

class HitZone;
class Projectile;

class IHitZoneOwner {
public:
    virtual ~IHitZoneOwner() = default;

    // A projectile struck the zone; the owner sets its hitProcessed or ignoreThisHit.
    virtual void OnHitZoneProjectileHit(HitZone& zone, Projectile& projectile) = 0;
};

}  // namespace game
