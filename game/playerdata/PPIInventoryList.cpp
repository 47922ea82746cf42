/*
 * Linear lookups by id in the owned lists, giving a count for items and only presence for weapons.
 */
#include "game/playerdata/PPIInventoryList.h"

#include <algorithm>

namespace game {

int PPIInventoryList::ContainsItem(E_ItemID id) const {
    const auto found =
        std::find_if(Items.begin(), Items.end(), [id](const PPIItemData& item) { return item.ID == id; });
    // An owned entry used up to Count 0 looks the same as none.
    return found != Items.end() ? found->Count : 0;
}

bool PPIInventoryList::ContainsWeapon(E_WeaponID id) const {
    return std::any_of(Weapons.begin(), Weapons.end(),
                       [id](const PPIWeaponData& weapon) { return weapon.ID == id; });
}

}  // namespace game
