#pragma once
// The side of a sidestep.

#include <cstdint>

namespace game {

enum class E_StrafeDirection : int32_t { Left = 0, Right = 1 };

}  // namespace game
