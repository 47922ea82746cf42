#pragma once
// How an agent moves: its gait and its direction relative to its facing.

#include <cstdint>

namespace game {

enum class E_MotionType : int32_t { None = 0, Walk = 1, Run = 2, Crawl = 11 };

enum class E_MoveType : int32_t { None = -1, Forward = 0, Backward = 1, StrafeLeft = 2, StrafeRight = 3 };

}  // namespace game
