#pragma once
// What an agent does with the weapon in hand (or with its own limbs and mouth).

#include <cstdint>

namespace game {

enum class E_WeaponAction : int32_t { Disarm = 0, Arm = 1, Fire = 2, Reload = 3, MeleeLeft = 4, MeleeRight = 5, Vomit = 6 };

}  // namespace game
