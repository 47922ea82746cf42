#pragma once
// A collider of an agent or a level object that takes damage for its owner. Reset() restores what
// a zone has accumulated over a life (nothing for a plain zone; zones that carry effects clear
// their damage), so a pooled agent starts its next life whole.
//
// Level data: {"type": "HitZone", "fields": {"DamageModifier": 2.0}} on a collider's object.

#include "game/foundation/Engine.h"

namespace game {

class IHitZoneOwner;
class Projectile;

class HitZone : public Component {
public:
    // Finds the owner: the nearest component on this object or an ancestor that implements
    // IHitZoneOwner.
    void Awake() override;

    // Forwards the hit to the owner; nothing without one.
    virtual void OnProjectileHit(Projectile& projectile);
    virtual void Reset() {}

    // The owner found at creation; null when there was none or it has gone since.
    IHitZoneOwner* HitZoneOwner() const;

    float DamageModifier = 1.f;  // multiplies the damage of what hits the zone

private:
    Ref<Component> m_OwnerComponent;   // the owner as a component, for its lifetime
    IHitZoneOwner* m_Owner = nullptr;  // the same object through its interface
};

}  // namespace game
