#pragma once
// What owns hit zones: a zombie's enemy component or a damageable level object. A zone passes every
// blow to its owner unchanged; the owner applies the damage, reading the zone's DamageModifier
// where it wants to.

#include "game/combat/E_WeaponID.h"
#include "game/combat/E_WeaponType.h"
#include "game/foundation/Engine.h"

namespace game {

class Agent;
class HitZone;
class MeleeDamageData;
class Projectile;

class IHitZoneOwner {
public:
    virtual ~IHitZoneOwner() = default;

    // A blow by contact. The owner may change the record (its damage) before applying it.
    virtual void OnHitZoneMeleeDamage(HitZone& zone, MeleeDamageData& Data) = 0;
    // A projectile struck the zone; the owner sets its hitProcessed or ignoreThisHit.
    virtual void OnHitZoneProjectileHit(HitZone& zone, Projectile& projectile) = 0;
    // Area damage (explosions, beams) through the zone; `damage` in hit points.
    virtual void OnHitZoneRangeDamage(HitZone& zone, Agent* attacker, float damage, const Vector3& impulse,
                                      E_WeaponID weaponID, E_WeaponType weaponType) = 0;
};

}  // namespace game
