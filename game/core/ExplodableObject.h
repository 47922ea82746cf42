#pragma once
// A barrel or tank that explodes once its hit points are used up (at 0 or below): a pooled
// explosion of its template goes off at the origin, the intact objects are hidden and the debris
// parts shown (they do not shield anything from the blast). Once at 0 it ignores further damage
// and leaves later projectiles unprocessed. Its game zone enables and resets it.
//
// Level data: {"type": "ExplodableObject", "fields": {"m_HitPoints": 100, "m_Explosion":
// {"resource": "Weapons/Explosions/Barrel"}, "m_ExplosionDamage": -1.5, "m_HideObjects": [{"ref":
// "Barrel/Intact"}], "m_ShowObjects": [{"ref": "Barrel/Debris0"}, ...]}}, hit zones on its colliders.

#include <memory>
#include <vector>

#include "game/combat/IHitZoneOwner.h"
#include "game/core/IGameZoneChild.h"
#include "game/foundation/Engine.h"

namespace game {

class ExplodableObject : public Component, public IGameZoneControledObject, public IHitZoneOwner {
public:
    void Awake() override;

    void OnHitZoneProjectileHit(HitZone& zone, Projectile& projectile) override;
    void OnHitZoneRangeDamage(HitZone& zone, Agent* attacker, float damage, const Vector3& impulse, E_WeaponID weaponID,
                              E_WeaponType weaponType) override;
    void OnHitZoneMeleeDamage(HitZone& /*zone*/, MeleeDamageData& /*data*/) override {}

    // Activates the object and hides the debris.
    void Enable() override;
    void Disable() override {}
    // Full hit points, intact objects shown, debris hidden.
    void Reset() override;
    virtual void Break();

    // ----- Level data -----
    float m_HitPoints = 100.f;
    std::shared_ptr<Prefab> m_Explosion;  // or none: only the swap of objects
    Ref<Transform> m_ExplosionOrigin;     // none: the object's own transform
    // Above 0 an absolute damage, below 0 a multiple of the mission's enemy health, 0 the template's.
    float m_ExplosionDamage = 0.f;
    std::vector<Ref<SceneObject>> m_HideObjects;
    std::vector<Ref<SceneObject>> m_ShowObjects;

    float m_DefaultHitPoints = 0.f;

private:
    void TakeDamage(float damage);
};

}  // namespace game
