#pragma once
// One owned or equipped weapon of the player's record. A value, like PPIItemData.

#include "game/combat/E_WeaponID.h"
#include "game/playerdata/E_UpgradeLevel.h"

namespace game {

struct PPIWeaponData {
    E_WeaponID ID = E_WeaponID::None;
    E_UpgradeLevel UpgradeLevel = E_UpgradeLevel::Mk1;
    int EquipSlotIdx = -1;  // equip slot 0..3 the weapon occupies; -1 owned but not equipped
    int StatsFire = 0;      // shots fired
    int StatsHits = 0;
    int StatsKills = 0;

    bool IsValid() const { return ID != E_WeaponID::None; }
    friend bool operator==(const PPIWeaponData&, const PPIWeaponData&) = default;
};

}  // namespace game
