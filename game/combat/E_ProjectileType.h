#pragma once
// The kinds of projectile: they key the projectile manager's pools (one per kind that has a
// template) and the surface impact effects.

#include <cstdint>
#include <string_view>

namespace game {

enum class E_ProjectileType : int32_t {
    None = 0,
    Pistol = 1,
    SMG = 2,
    AR = 3,
    MG = 4,
    Shotgun = 5,
    Grenade = 6,      // thrown objects of their own, not pooled projectiles
    GrenadeBait = 7,  // likewise
    VomitRed = 8,
    VomitGreen = 9,
    Melee = 10,
    AlienGun = 11,
};

// The member's name ("Shotgun"); the number in decimal for a value that names no member.
std::string E_ProjectileTypeName(E_ProjectileType type);

}  // namespace game
