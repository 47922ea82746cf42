/*
 * Declares a kind that replaces the base's speeds, actions and goals and keeps its default
 * animation machine, ZombieNormal.
 */
#pragma once
// The athlete: runs only.

#include "game/ai/EnemyConfig.h"

namespace game {

class SpawnPoint;

class EnemyConfigZombieAthlete : public EnemyConfig {
public:
    void SetProps() override;

protected:
    const char* AnimSetName() const override { return "AnimSetZombieAthlete"; }
    std::vector<E_GOAPAction> Actions() const override;
    std::vector<E_GOAPGoals> Goals() const override;
};

}  // namespace game
