/*
 * Lets level data create this weapon kind by type name.
 */
#include "game/combat/WeaponPistol.h"

namespace game {
namespace {

const auto s_type = ComponentType<WeaponPistol>("WeaponPistol");

}  // namespace
}  // namespace game
