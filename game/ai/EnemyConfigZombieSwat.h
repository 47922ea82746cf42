/*
 * Declares a kind that overrides only the speeds and the name of the animation set.
 */
#pragma once
// The armoured zombie.

#include "game/ai/EnemyConfig.h"

namespace game {

class SpawnPoint;

class EnemyConfigZombieSwat : public EnemyConfig {
public:
    void SetProps() override;

protected:
    const char* AnimSetName() const override { return "AnimSetZombieSwat"; }
};

}  // namespace game
