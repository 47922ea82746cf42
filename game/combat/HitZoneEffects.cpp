/*
 * Each blow first adds to a running total kept on the zone, then goes on to the base zone, which
 * hands it to the owner. The total is updated before forwarding, so an owner that reads
 * CumulativeDamage while handling a blow finds that blow included.
 */
#include "game/combat/HitZoneEffects.h"

#include "game/ai/ComponentEnemy.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/Projectile.h"

namespace game {
namespace {

const auto s_type = ComponentType<HitZoneEffects>("HitZoneEffects")
                        .Field("MustDieToDestroy", &HitZoneEffects::MustDieToDestroy)
                        .Field("DestroyCumulativePercentage", &HitZoneEffects::DestroyCumulativePercentage)
                        .Field("DestroyBashPercentage", &HitZoneEffects::DestroyBashPercentage)
                        .Field("DestroyParticle", &HitZoneEffects::DestroyParticle);

}  // namespace

bool HitZoneEffects::SumsBlows() const {
    // The cast gives null for a missing owner as well as for one that is not a zombie, and both
    // cases are summed.
    const auto* enemy = dynamic_cast<const ComponentEnemy*>(HitZoneOwner());
    const AgentHuman* agent = enemy != nullptr ? enemy->Owner_() : nullptr;
    return agent == nullptr || !agent->IsInvulnerable();
}

void HitZoneEffects::OnProjectileHit(Projectile& projectile) {
    if (SumsBlows()) {
        // A melee projectile ignores the zone's modifier: with DamageModifier 2, damage 10 and a
        // body part factor of 1.5 it adds 15, any other projectile 30.
        const float modifier = projectile.ProjectileType == E_ProjectileType::Melee ? 1.f : DamageModifier;
        _cumulativeDamage += modifier * projectile.Damage() * projectile.BodyPartDamageModif();
    }
    HitZone::OnProjectileHit(projectile);
}

void HitZoneEffects::OnReceiveRangeDamage(Agent* attacker, float damage, const Vector3& impulse,
                                          E_WeaponID weaponID, E_WeaponType weaponType) {
    if (SumsBlows()) _cumulativeDamage += DamageModifier * damage;
    if (dynamic_cast<const ComponentEnemy*>(HitZoneOwner()) != nullptr &&
        ComponentEnemy::GetBodyPart(this) != E_BodyPart::Body)
        return;
    HitZone::OnReceiveRangeDamage(attacker, damage, impulse, weaponID, weaponType);
}

}  // namespace game
