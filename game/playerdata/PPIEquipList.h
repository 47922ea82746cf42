#pragma once
// The equipped loadout of the player's record, in equip order; each id at most once. An equipped
// item's entry keeps its own Count, which the record keeps equal to the owned count.

#include <vector>

#include "game/playerdata/PPIItemData.h"
#include "game/playerdata/PPIWeaponData.h"

namespace game {

class PPIEquipList {
public:
    std::vector<PPIItemData> Items;
    std::vector<PPIWeaponData> Weapons;

    bool ContainsItem(E_ItemID id) const;
    bool ContainsWeapon(E_WeaponID id) const;
    // Some equipped item has Count 0 (the mission start dialog warns about it).
    bool ContainsItemWithZeroCount() const;

    friend bool operator==(const PPIEquipList&, const PPIEquipList&) = default;
};

}  // namespace game
