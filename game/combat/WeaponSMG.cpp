#include "game/combat/WeaponSMG.h"

namespace game {
namespace {

const auto s_type = ComponentType<WeaponSMG>("WeaponSMG");

}  // namespace
}  // namespace game
