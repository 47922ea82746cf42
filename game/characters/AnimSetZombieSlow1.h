#pragma once
// The slow zombie stares at a bait with its own look.

#include "game/characters/AnimSetZombie.h"

namespace game {

class AnimSetZombieSlow1 : public AnimSetZombie {
public:
    std::string GetIdleAnim() override;
};

}  // namespace game
