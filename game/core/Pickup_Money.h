#pragma once
// A money pickup: m_Amount money units; one that expires uncollected adds its amount to the
// mission result's wasted money bags.
//
// Level data: {"type": "Pickup_Money", "fields": {"m_Amount": 1}}.

#include "game/core/Pickup.h"

namespace game {

class Pickup_Money : public Pickup {
public:
    E_PickupID GetID() const override { return E_PickupID::Money; }
    void OnExpiration() override;

    int m_Amount = 1;  // money units
};

}  // namespace game
