#pragma once
// The phases of blocking a blow.

#include <cstdint>

namespace game {

enum class E_BlockState : int32_t { None = -1, Start = 0, Loop = 1, End = 2, HitBlocked = 3, Failed = 4 };

}  // namespace game
