#pragma once
// Which way an agent turns on the spot.

#include <cstdint>

namespace game {

enum class E_RotationType : int32_t { None = 0, Left = 1, Right = 2 };

}  // namespace game
