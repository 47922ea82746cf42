/*
 * Linear search of the bought upgrades by id; an empty list answers false.
 */
#include "game/playerdata/PPIUpgradeList.h"

#include <algorithm>

namespace game {

bool PPIUpgradeList::ContainsUpgrade(E_UpgradeID id) const {
    return std::any_of(Upgrades.begin(), Upgrades.end(),
                       [id](const UpgradeData& upgrade) { return upgrade.ID == id; });
}

}  // namespace game
