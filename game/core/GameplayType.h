#pragma once
// The kind of the next level: a mission of the city map or an arena. The city map sets it before it
// loads a level; spawning, gameplay data, pickups and the HUD read it.

#include <cstdint>

namespace game {

enum class GameplayType : int32_t {
    Missions = 0,
    Arena = 1,
};

}  // namespace game
