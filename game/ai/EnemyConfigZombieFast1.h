/*
 * Declares a kind that overrides the speeds, names its animation set and inherits the rest.
 */
#pragma once
// The fast zombie.

#include "game/ai/EnemyConfig.h"

namespace game {

class SpawnPoint;

class EnemyConfigZombieFast1 : public EnemyConfig {
public:
    void SetProps() override;

protected:
    const char* AnimSetName() const override { return "AnimSetZombieFast1"; }
};

}  // namespace game
