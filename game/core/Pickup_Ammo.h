#pragma once
// An ammunition pickup: m_Amount rounds for the weapon m_WeaponID; one that expires uncollected
// adds 1 to the mission result's wasted money bags.
//
// Level data: {"type": "Pickup_Ammo", "fields": {"m_Amount": 30}}; the weapon is set when it drops.

#include "game/combat/E_WeaponID.h"
#include "game/core/Pickup.h"

namespace game {

class Pickup_Ammo : public Pickup {
public:
    E_PickupID GetID() const override { return E_PickupID::Ammo; }
    void OnExpiration() override;

    int m_Amount = 0;  // rounds
    E_WeaponID m_WeaponID = E_WeaponID::None;
};

}  // namespace game
