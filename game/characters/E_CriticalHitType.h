#pragma once
// How a killing blow cut the body apart.

#include <cstdint>

namespace game {

enum class E_CriticalHitType : int32_t { None = 0, Vertical = 1, Horizontal = 2 };

}  // namespace game
