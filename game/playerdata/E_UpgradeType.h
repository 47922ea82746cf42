#pragma once
// The kind of a character upgrade; with the gold cost it orders the unlocked upgrades in the shop lists.

#include <cstdint>

namespace game {

enum class E_UpgradeType : int32_t {
    WeaponSlot = 0,
    ItemSlot = 1,
    AmmoBooster = 2,
    AutoHeal = 3,
    Radar = 4,
    HealthBooster = 5,
    UnlockAll = 6,
};

}  // namespace game
