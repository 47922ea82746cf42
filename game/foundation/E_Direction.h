#pragma once
// Direction of something relative to an agent or object, as carried by agent actions and given by
// Mathfx::GetDirectionToVector. Shared by the characters code; defined here because the foundation
// needs it first.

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
