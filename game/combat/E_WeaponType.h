#pragma once
// The kind of a weapon in its settings, and the kind of damage passed with every blow. The shop
// sorts unlocked weapons by this value, ascending.

#include <cstdint>
#include <string_view>

namespace game {

enum class E_WeaponType : int32_t {
    Unknown = 0,
    Pistol = 1,
    SMG = 2,
    AttackRifle = 3,
    Shotgun = 4,
    MachineGun = 5,
    Melee = 6,       // also melee blows
    Vomit = 7,       // zombie vomit
    Contest = 8,     // damage dealt by a contest
    Explosion = 9,   // explosions
    Laser = 10,      // the laser cutter
    ReviveKit = 11,  // the revive kit's killing blow
};

// The member's name ("Shotgun"); "" for a number that names no member.
constexpr std::string_view E_WeaponTypeName(E_WeaponType type) {
    constexpr std::string_view kNames[] = {"Unknown", "Pistol",     "SMG",   "AttackRifle",
                                           "Shotgun", "MachineGun", "Melee", "Vomit",
                                           "Contest", "Explosion",  "Laser", "ReviveKit"};
    const auto index = static_cast<int32_t>(type);
    return index >= 0 && index <= static_cast<int32_t>(E_WeaponType::ReviveKit) ? kNames[index]
                                                                                : std::string_view();
}

}  // namespace game
