#include "game/combat/E_ProjectileType.h"

#include <string>

namespace game {

std::string E_ProjectileTypeName(E_ProjectileType type) {
    constexpr std::string_view kNames[] = {"None",        "Pistol",   "SMG",        "AR",    "MG",      "Shotgun",
                                           "Grenade",     "GrenadeBait", "VomitRed", "VomitGreen", "Melee",
                                           "AlienGun"};
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= static_cast<int32_t>(std::size(kNames))) return std::to_string(index);
    return std::string(kNames[index]);
}

}  // namespace game
