#pragma once
// The vomiting zombie: spits as well as it strikes.

#include "game/ai/EnemyConfig.h"

namespace game {

class SpawnPoint;

class EnemyConfigZombieVomit1 : public EnemyConfig {
public:
    void SetProps() override;

protected:
    const char* AnimSetName() const override { return "AnimSetZombieSlow1"; }
    E_AnimFSMTypes FSMType() const override { return E_AnimFSMTypes::ZombieVomit; }
    std::vector<E_GOAPAction> Actions() const override;
};

}  // namespace game
