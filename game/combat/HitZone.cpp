/*
 * Forwards the hits on a zone to the nearest IHitZoneOwner on its object or above, adding the zone
 * itself so that the owner knows where it was struck. Awake looks the owner up, and the three
 * handlers reach it through HitZoneOwner, dropping the hit when there is none. The damage passes
 * through unchanged: DamageModifier is not applied here.
 */
#include "game/combat/HitZone.h"

#include "game/combat/IHitZoneOwner.h"
#include "game/foundation/SceneObjectUtils.h"

namespace game {
namespace {

const auto s_type = ComponentType<HitZone>("HitZone")
                        .Field("DamageModifier", &HitZone::DamageModifier)
                        .Field("ForPlayer", &HitZone::ForPlayer);

}  // namespace

void HitZone::Awake() {
    GameObj = &Owner();
    m_OwnerComponent = nullptr;
    m_Owner = nullptr;
    // Starts at the zone's own object and climbs, so the closest owner wins. The result is kept,
    // so moving the object under another parent later does not change the owner.
    for (Transform* node = &GetTransform(); node != nullptr && m_Owner == nullptr; node = node->Parent()) {
        for (const auto& component : node->Owner().Components()) {
            if (auto* owner = dynamic_cast<IHitZoneOwner*>(component.get())) {
                m_OwnerComponent = component.get();
                m_Owner = owner;
                break;
            }
        }
    }
    if (m_Owner == nullptr) {
        const std::string path = SceneObjectUtils::GetFullName(&Owner());
        PlatformLog::Error("Invalid HitZone [ " + path + " ] . HIt Zone Owner have to be defined");
        PlatformLog::Error("Invalid HitZone [ " + path +
                           " ] . HIt Zone Owner must implement IHitZoneOwner interface ");
    }
}

IHitZoneOwner* HitZone::HitZoneOwner() const {
    // The raw interface pointer cannot tell that its component has been destroyed; the handle
    // beside it can, so it is tested before the pointer is given out.
    return m_OwnerComponent.IsNull() ? nullptr : m_Owner;
}

void HitZone::OnMeleeDamage(MeleeDamageData& Data) {
    if (IHitZoneOwner* owner = HitZoneOwner()) owner->OnHitZoneMeleeDamage(*this, Data);
}

void HitZone::OnProjectileHit(Projectile& projectile) {
    if (IHitZoneOwner* owner = HitZoneOwner()) owner->OnHitZoneProjectileHit(*this, projectile);
}

void HitZone::OnReceiveRangeDamage(Agent* attacker, float damage, const Vector3& impulse, E_WeaponID weaponID,
                                   E_WeaponType weaponType) {
    if (IHitZoneOwner* owner = HitZoneOwner())
        owner->OnHitZoneRangeDamage(*this, attacker, damage, impulse, weaponID, weaponType);
}

void HitZone::SetRecursivelyPlayerRelevancy(SceneObject& object, bool forPlayer) {
    for (HitZone* zone : object.GetComponentsInChildren<HitZone>(true)) zone->ForPlayer = forPlayer;
}

}  // namespace game
