#pragma once
// Identifiers of the consumable items: the key of the item settings records and of the player's owned and
// equipped items. Stored as their numbers in the player's record, so the values never change.

#include <cstdint>

namespace game {

enum class E_ItemID : int32_t {
    None = 0,     // no item
    Bandage = 1,  // five of them in a new player's record
    MedKit = 2,
    ReviveKit = 3,
    Bait = 4,
    GrenadeBait = 5,
    GrenadeFrag = 6,
    GrenadeSticky = 7,
    Mine = 8,
    CutterMechanical = 9,
    CutterLaser = 10,
    Turret = 11,
    BoosterXP = 12,
    BoosterMoney = 13,
    BoosterSpeed = 14,
    BoosterDamage = 15,
    SloMotion = 16,
    BigHeads = 17,
    MiniMortar = 18,
    LaserTurret = 19,
    MaxItems = 20,  // count of values, not an item
};

}  // namespace game
