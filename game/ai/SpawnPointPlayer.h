#pragma once
// Where the player is placed when the game zone above it is the current one. The zone takes the
// first enabled one below it; its transform gives the position and the facing.

#include "game/ai/SpawnPoint.h"

namespace game {

class SpawnPointPlayer : public SpawnPoint {};

}  // namespace game
