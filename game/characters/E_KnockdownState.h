#pragma once
// The phases of being knocked down.

#include <cstdint>

namespace game {

enum class E_KnockdownState : int32_t { None = -1, Down = 0, Loop = 1, Up = 2, Fatality = 3 };

}  // namespace game
