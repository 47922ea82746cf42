#pragma once
// Where a hit came from, seen from the agent.

#include <cstdint>

namespace game {

enum class E_Direction : int32_t {
    Forward = 0,
    ForwardLeft = 1,
    ForwardRight = 2,
    Backward = 3,
    BackwardLeft = 4,
    BackwardRight = 5,
    Left = 6,
    Right = 7,
};

}  // namespace game
