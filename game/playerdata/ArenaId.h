#pragma once
// The arenas whose records the player's record keeps.

#include <cstdint>

namespace game {

enum class ArenaId : int32_t {
    Arena1 = 0,
    Arena2 = 1,
    Arena3 = 2,
};

}  // namespace game
