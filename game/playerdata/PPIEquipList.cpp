/*
 * Linear searches over the equipped items and weapons; each stops at its first match, and an empty
 * list answers false.
 */
#include "game/playerdata/PPIEquipList.h"

#include <algorithm>

namespace game {

bool PPIEquipList::ContainsItem(E_ItemID id) const {
    return std::any_of(Items.begin(), Items.end(), [id](const PPIItemData& item) { return item.ID == id; });
}

bool PPIEquipList::ContainsWeapon(E_WeaponID id) const {
    return std::any_of(Weapons.begin(), Weapons.end(),
                       [id](const PPIWeaponData& weapon) { return weapon.ID == id; });
}

bool PPIEquipList::ContainsItemWithZeroCount() const {
    // Only exactly 0 matches, so a negative Count would not.
    return std::any_of(Items.begin(), Items.end(), [](const PPIItemData& item) { return item.Count == 0; });
}

}  // namespace game
