#pragma once
// The berserker zombie: the zombie clips as they are.

#include "game/characters/AnimSetZombie.h"

namespace game {

class AnimSetZombieBerserk1 : public AnimSetZombie {
};

}  // namespace game
