#pragma once
// A hit zone that also adds up the damage of projectiles and area blows passing through it (not of
// melee records), and carries the thresholds and particle effect by which its part of a zombie
// comes off (the enemy component decides that). Blows on an invulnerable zombie are not summed but
// still forwarded. An area blow on a zombie's limb or head is summed and goes no further: explosions
// hurt agents directly, and only the torso zone passes such a blow on.
//
// Level data: {"type": "HitZoneEffects", "fields": {"DamageModifier": 2.0, "MustDieToDestroy": false,
// "DestroyCumulativePercentage": 0.4, "DestroyBashPercentage": 0.3,
// "DestroyParticle": {"resource": "Effects/..."}}}.

#include <memory>

#include "game/combat/HitZone.h"

namespace game {

class HitZoneEffects : public HitZone {
public:
    void OnProjectileHit(Projectile& projectile) override;
    void OnReceiveRangeDamage(Agent* attacker, float damage, const Vector3& impulse, E_WeaponID weaponID,
                              E_WeaponType weaponType) override;
    void Reset() override { _cumulativeDamage = 0.f; }

    // Hit points summed since the zone started or was last reset.
    float CumulativeDamage() const { return _cumulativeDamage; }

    bool MustDieToDestroy = false;             // the part comes off only with a blow that also kills
    float DestroyCumulativePercentage = 0.4f;  // share of the victim's maximum health summed here
    float DestroyBashPercentage = 0.3f;        // share of the victim's maximum health in one blow
    std::shared_ptr<Prefab> DestroyParticle;   // a particle effect's template; none: no effect

private:
    // False while the owner is a zombie that takes no damage.
    bool SumsBlows() const;

    float _cumulativeDamage = 0.f;
};

}  // namespace game
