#include "game/combat/HitZone.h"

#include "game/combat/IHitZoneOwner.h"

namespace game {
namespace {

const auto s_type = ComponentType<HitZone>("HitZone").Field("DamageModifier", &HitZone::DamageModifier);

}  // namespace

void HitZone::Awake() {
    m_OwnerComponent = nullptr;
    m_Owner = nullptr;
    for (Transform* node = &GetTransform(); node != nullptr && m_Owner == nullptr; node = node->Parent()) {
        for (const auto& component : node->Owner().Components()) {
            if (auto* owner = dynamic_cast<IHitZoneOwner*>(component.get())) {
                m_OwnerComponent = component.get();
                m_Owner = owner;
                break;
            }
        }
    }
}

IHitZoneOwner* HitZone::HitZoneOwner() const {
    return m_OwnerComponent.IsNull() ? nullptr : m_Owner;
}

void HitZone::OnProjectileHit(Projectile& projectile) {
    if (IHitZoneOwner* owner = HitZoneOwner()) owner->OnHitZoneProjectileHit(*this, projectile);
}

}  // namespace game
