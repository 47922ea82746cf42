/*
 * Makes the weapon kind creatable from level data by type name.
 */
#include "game/combat/WeaponMachineGun.h"

namespace game {
namespace {

const auto s_type = ComponentType<WeaponMachineGun>("WeaponMachineGun");

}  // namespace
}  // namespace game
