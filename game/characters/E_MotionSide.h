#pragma once
// Which hand a crawling agent leads with.

#include <cstdint>

namespace game {

enum class E_MotionSide : int32_t { Center = 0, Left = 1, Right = 2 };

}  // namespace game
