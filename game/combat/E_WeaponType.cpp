/*
 * Registers the names by which data can refer to weapon types, through a static object whose
 * constructor does the work, so no call is needed.
 */
#include "game/combat/E_WeaponType.h"

#include "game/foundation/Engine.h"

namespace game {
namespace {

// Each name is paired with its value explicitly, so the order of the rows carries no meaning. The
// strings are what data has to match, "AttackRifle" included: changing one would break data that
// uses it.
const EnumType<E_WeaponType> s_weaponType("E_WeaponType", {{"Unknown", E_WeaponType::Unknown},
                                                           {"Pistol", E_WeaponType::Pistol},
                                                           {"SMG", E_WeaponType::SMG},
                                                           {"AttackRifle", E_WeaponType::AttackRifle},
                                                           {"Shotgun", E_WeaponType::Shotgun},
                                                           {"MachineGun", E_WeaponType::MachineGun},
                                                           {"Melee", E_WeaponType::Melee},
                                                           {"Vomit", E_WeaponType::Vomit},
                                                           {"Contest", E_WeaponType::Contest},
                                                           {"Explosion", E_WeaponType::Explosion},
                                                           {"Laser", E_WeaponType::Laser},
                                                           {"ReviveKit", E_WeaponType::ReviveKit}});

}  // namespace
}  // namespace game
