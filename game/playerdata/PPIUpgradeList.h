#pragma once
// The bought character upgrades of the player's record, in the order bought.

#include <vector>

#include "game/playerdata/E_UpgradeID.h"

namespace game {

class PPIUpgradeList {
public:
    struct UpgradeData {
        E_UpgradeID ID = E_UpgradeID::WeaponSlot1;
        friend bool operator==(const UpgradeData&, const UpgradeData&) = default;
    };

    std::vector<UpgradeData> Upgrades;

    // The upgrade was bought.
    bool ContainsUpgrade(E_UpgradeID id) const;

    friend bool operator==(const PPIUpgradeList&, const PPIUpgradeList&) = default;
};

}  // namespace game
