/*
 * Links projectile kinds and their names in both directions: the table serves names found in data,
 * the function turns a value into text. The table pairs each name with its value, while the
 * function finds the name by position, so a new kind has to be added to both.
 */
#include "game/combat/E_ProjectileType.h"

#include <string>

#include "game/foundation/Engine.h"

namespace game {
namespace {

// Data files name projectile kinds by their member names ("ProjectileType": "Shotgun").
const EnumType<E_ProjectileType> s_projectileType("E_ProjectileType", {{"None", E_ProjectileType::None},
                                                                       {"Pistol", E_ProjectileType::Pistol},
                                                                       {"SMG", E_ProjectileType::SMG},
                                                                       {"AR", E_ProjectileType::AR},
                                                                       {"MG", E_ProjectileType::MG},
                                                                       {"Shotgun", E_ProjectileType::Shotgun},
                                                                       {"Grenade", E_ProjectileType::Grenade},
                                                                       {"GrenadeBait", E_ProjectileType::GrenadeBait},
                                                                       {"VomitRed", E_ProjectileType::VomitRed},
                                                                       {"VomitGreen", E_ProjectileType::VomitGreen},
                                                                       {"Melee", E_ProjectileType::Melee},
                                                                       {"AlienGun", E_ProjectileType::AlienGun}});

}  // namespace

std::string E_ProjectileTypeName(E_ProjectileType type) {
    // A name's position is its kind's number, so the order must follow the enum without gaps; an
    // entry out of place would misname the kinds after it.
    constexpr std::string_view kNames[] = {"None",        "Pistol",   "SMG",        "AR",    "MG",      "Shotgun",
                                           "Grenade",     "GrenadeBait", "VomitRed", "VomitGreen", "Melee",
                                           "AlienGun"};
    const auto index = static_cast<int32_t>(type);
    // The signed index lets negative values be caught as well: 5 gives "Shotgun", while 12 gives
    // "12" and -1 gives "-1".
    if (index < 0 || index >= static_cast<int32_t>(std::size(kNames))) return std::to_string(index);
    return std::string(kNames[index]);
}

}  // namespace game
