/*
 * Turns hits on an object's zones into lost hit points and, when these run out, into an explosion
 * and a swap of intact objects for debris. Both damage handlers test the hit points, scale the
 * damage by the zone's modifier and pass it to TakeDamage(), which calls Break(). Awake() has to
 * run first, as it stores the hit points that Reset() restores and registers the object with its
 * zone.
 */
#include "game/core/ExplodableObject.h"

#include "game/combat/Explosion.h"
#include "game/combat/HitZone.h"
#include "game/combat/Projectile.h"
#include "game/core/GameZone.h"
#include "game/core/GameplayData.h"
#include "game/core/Mission.h"

namespace game {
namespace {

// The strings are the keys used in level data, so renaming one breaks the levels that set it.
const auto s_type = ComponentType<ExplodableObject>("ExplodableObject")
                        .Field("m_HitPoints", &ExplodableObject::m_HitPoints)
                        .Field("m_Explosion", &ExplodableObject::m_Explosion)
                        .Field("m_ExplosionOrigin", &ExplodableObject::m_ExplosionOrigin)
                        .Field("m_ExplosionDamage", &ExplodableObject::m_ExplosionDamage)
                        .Field("m_HideObjects", &ExplodableObject::m_HideObjects)
                        .Field("m_ShowObjects", &ExplodableObject::m_ShowObjects)
                        .Method("Enable", &ExplodableObject::Enable)
                        .Method("Reset", &ExplodableObject::Reset);

void SetAll(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& ref : objects)
        if (SceneObject* object = ref.Get()) object->SetActive(active);
}

}  // namespace

void ExplodableObject::Awake() {
    // Taken before any damage, so Reset() returns to the value from the level data.
    m_DefaultHitPoints = m_HitPoints;
    if (m_ExplosionOrigin.IsNull()) m_ExplosionOrigin = &Owner().GetTransform();
    if (GameZone* zone = Owner().GetComponentInParent<GameZone>(true))
        zone->RegisterControlledProp(static_cast<IGameZoneControledObject&>(*this));
}

void ExplodableObject::OnHitZoneProjectileHit(HitZone& zone, Projectile& projectile) {
    if (!(m_HitPoints > 0.f)) return;
    TakeDamage(projectile.Damage() * zone.DamageModifier);
    // Set only when the damage was taken; the early return above leaves the projectile as it was.
    projectile.hitProcessed = true;
}

void ExplodableObject::OnHitZoneRangeDamage(HitZone& zone, Agent* /*attacker*/, float damage, const Vector3& /*impulse*/,
                                            E_WeaponID /*weaponID*/, E_WeaponType /*weaponType*/) {
    if (!(m_HitPoints > 0.f)) return;
    TakeDamage(zone.DamageModifier * damage);
}

void ExplodableObject::TakeDamage(float damage) {
    // With 30 points left, a projectile of 20 on a zone with modifier 2 takes 40 and leaves -10,
    // so the object breaks. The points are already used up when Break() runs, so a blast that
    // reaches this object's own zones is refused by the handlers.
    m_HitPoints -= damage;
    if (m_HitPoints <= 0.f) Break();
}

void ExplodableObject::Break() {
    Mission* mission = Mission::Instance();
    // Without a template or a mission there is no blast, but the swap of objects below still
    // happens.
    if (m_Explosion != nullptr && mission != nullptr) {
        const Transform& origin = m_ExplosionOrigin.IsNull() ? Owner().GetTransform() : *m_ExplosionOrigin;
        // The debris flies out of the blast; it must not shield anything from it.
        std::vector<Ref<Transform>> noBlocking;
        for (const Ref<SceneObject>& ref : m_ShowObjects)
            if (SceneObject* part = ref.Get()) noBlocking.emplace_back(&part->GetTransform());
        if (Explosion* explosion =
                mission->Explosions().Get(m_Explosion, origin.Position(), origin.Rotation(), std::move(noBlocking))) {
            if (m_ExplosionDamage > 0.f)
                explosion->damage = m_ExplosionDamage;
            else if (m_ExplosionDamage < 0.f)
                explosion->damage = -m_ExplosionDamage * static_cast<float>(GameplayData::Instance().EnemyHealth());
        }
    }
    SetAll(m_HideObjects, false);
    SetAll(m_ShowObjects, true);
}

// Neither the hit points nor the intact objects are touched here; bringing a broken object back
// takes Reset().
void ExplodableObject::Enable() {
    Owner().SetActive(true);
    SetAll(m_ShowObjects, false);
}

void ExplodableObject::Reset() {
    m_HitPoints = m_DefaultHitPoints;
    SetAll(m_HideObjects, true);
    SetAll(m_ShowObjects, false);
}

}  // namespace game
