#pragma once
// A collider of an agent or a level object that takes damage for its owner: the nearest component
// on its own object or an ancestor that implements IHitZoneOwner, found once when the zone is
// created. Every blow is forwarded unchanged; a zone without an owner logs that once and drops
// every blow. Reset() restores what a zone has accumulated over a life (nothing for a plain zone;
// zones that carry effects clear their damage), so a pooled agent starts its next life whole.
//
// Level data: {"type": "HitZone", "fields": {"DamageModifier": 2.0, "ForPlayer": false}} on a
// collider's object, below its owner.

#include "game/combat/E_WeaponID.h"
#include "game/combat/E_WeaponType.h"
#include "game/foundation/Engine.h"

namespace game {

class Agent;
class IHitZoneOwner;
class MeleeDamageData;
class Projectile;

class HitZone : public Component {
public:
    void Awake() override;

    virtual void OnMeleeDamage(MeleeDamageData& Data);
    virtual void OnProjectileHit(Projectile& projectile);
    virtual void OnReceiveRangeDamage(Agent* attacker, float damage, const Vector3& impulse,
                                      E_WeaponID weaponID, E_WeaponType weaponType);
    virtual void Reset() {}

    // ForPlayer on every zone of the object and its descendants, inactive ones included.
    static void SetRecursivelyPlayerRelevancy(SceneObject& object, bool forPlayer);

    // The owner found at creation; null when there was none or it has gone since.
    IHitZoneOwner* HitZoneOwner() const;

    float DamageModifier = 1.f;  // multiplies the damage of what hits the zone
    bool ForPlayer = true;       // the player's aim assistance may lock on this zone
    Ref<SceneObject> GameObj;    // its own object, set at creation

private:
    Ref<Component> m_OwnerComponent;   // the owner as a component, for its lifetime
    IHitZoneOwner* m_Owner = nullptr;  // the same object through its interface
};

}  // namespace game
