#pragma once
// Weapon identifiers: the key of the weapon settings records, the weapon pools and the player's
// owned and equipped weapons. Stored as their numbers in the player's record, so the values never
// change.

#include <cstdint>
#include <string_view>

namespace game {

enum class E_WeaponID : int32_t {
    None = 0,  // no weapon
    Colt1911 = 1,
    Uzi = 2,
    M4 = 3,
    Striker = 4,
    KSG = 5,
    Remington870 = 6,
    RemingtonTactics = 7,
    Minigun = 8,  // the one weapon with a spin-up
    WaltherP99 = 9,
    Scorpion = 10,  // the weapon of a new player's record
    P90 = 11,
    Bren = 12,
    AK47 = 13,
    LeeEnfield303 = 14,
    Lupara = 15,
    VomitRed = 16,    // a zombie's vomit attack; no hand weapon
    VomitGreen = 17,  // a zombie's vomit attack; no hand weapon
    Chainsaw = 18,    // fuel weapon
    Propeller = 19,   // fuel weapon
    Winchester = 20,
    Lewis = 21,
    AlienGun = 22,
    Max = 23,  // count of values, not a weapon
};

// The member's name ("Scorpion"); "" for a number that names no member (Max included).
constexpr std::string_view E_WeaponIDName(E_WeaponID id) {
    constexpr std::string_view kNames[] = {"None",       "Colt1911",   "Uzi",           "M4",
                                           "Striker",    "KSG",        "Remington870",  "RemingtonTactics",
                                           "Minigun",    "WaltherP99", "Scorpion",      "P90",
                                           "Bren",       "AK47",       "LeeEnfield303", "Lupara",
                                           "VomitRed",   "VomitGreen", "Chainsaw",      "Propeller",
                                           "Winchester", "Lewis",      "AlienGun"};
    const auto index = static_cast<int32_t>(id);
    return index >= 0 && index < static_cast<int32_t>(E_WeaponID::Max) ? kNames[index] : std::string_view();
}

}  // namespace game
