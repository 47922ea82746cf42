#pragma once
// A place where the spawn manager may bring in an enemy; its transform gives position and facing.

#include "game/foundation/Engine.h"

namespace game {

class SpawnPointEnemy : public Component {};

}  // namespace game
