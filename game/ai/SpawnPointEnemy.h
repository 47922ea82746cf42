#pragma once
// A place where the spawn manager may bring in an enemy; its transform gives position and facing.

#include "game/ai/SpawnPoint.h"

namespace game {

class SpawnPointEnemy : public SpawnPoint {};

}  // namespace game
