#pragma once
// The difficulty of a new game (set by Game::StartNewGame only). Mission difficulty is a separate
// value chosen per mission by the city map.

#include <cstdint>

namespace game {

enum class E_GameDifficulty : int32_t {
    Normal = 0,  // the only value
};

}  // namespace game
