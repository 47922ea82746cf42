#pragma once
// Identifiers of the character upgrades: the key of the upgrade settings records and of the player's
// bought upgrades. Stored as their numbers in the player's record.

#include <cstdint>

namespace game {

enum class E_UpgradeID : int32_t {
    WeaponSlot1 = 0,
    WeaponSlot2 = 1,
    WeaponSlotExclusive = 2,
    ItemSlot1 = 3,
    ItemSlot2 = 4,
    ItemSlotExclusive = 5,
    Health1 = 6,
    Health2 = 7,
    HealthExclusive = 8,
    Ammo1 = 9,
    AmmoExclusive = 10,
    AutohealKit = 11,
    ImproveRadar = 12,
    UnlockAll = 13,
};

}  // namespace game
