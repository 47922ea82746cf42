#pragma once
// The owned items and weapons of the player's record, in the order they were added; each id at
// most once.

#include <vector>

#include "game/playerdata/PPIItemData.h"
#include "game/playerdata/PPIWeaponData.h"

namespace game {

class PPIInventoryList {
public:
    std::vector<PPIItemData> Items;
    std::vector<PPIWeaponData> Weapons;

    // The owned Count of the first entry of the id; 0 when there is none.
    int ContainsItem(E_ItemID id) const;
    bool ContainsWeapon(E_WeaponID id) const;

    friend bool operator==(const PPIInventoryList&, const PPIInventoryList&) = default;
};

}  // namespace game
