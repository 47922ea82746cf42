#pragma once
// The athlete zombie sprints whenever it runs.

#include "game/characters/AnimSetZombie.h"

namespace game {

class AnimSetZombieAthlete : public AnimSetZombie {
public:
    std::string GetRunAnim() override;
};

}  // namespace game
