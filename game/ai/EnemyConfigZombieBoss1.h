/*
 * Declares a kind that replaces the base's speeds, actions and goals, and also its animation
 * machine, which is ZombieBoss1 instead of ZombieNormal.
 */
#pragma once
// The boss.

#include "game/ai/EnemyConfig.h"

namespace game {

class SpawnPoint;

class EnemyConfigZombieBoss1 : public EnemyConfig {
public:
    void SetProps() override;

protected:
    const char* AnimSetName() const override { return "AnimSetZombieBoss1"; }
    E_AnimFSMTypes FSMType() const override { return E_AnimFSMTypes::ZombieBoss1; }
    std::vector<E_GOAPAction> Actions() const override;
    std::vector<E_GOAPGoals> Goals() const override;
};

}  // namespace game
