#pragma once
// The settings record of one character upgrade (template "_Settings/_UpgradesSettings").

#include "game/playerdata/E_UpgradeID.h"
#include "game/playerdata/E_UpgradeType.h"
#include "game/playerdata/Settings.h"

namespace game {

class UpgradeSettings : public Settings<E_UpgradeID> {
public:
    int MoneyCost = 0;  // price in money; the gold price wins when it is 1 or more
    int GoldCost = 0;   // price in gold
    // With GoldCost it orders the unlocked upgrades in the shop lists.
    E_UpgradeType UpgradeType = E_UpgradeType::WeaponSlot;

    std::string GetSettingsClass() const override { return "upgrade"; }
};

}  // namespace game
