#pragma once
// The berserker: charges; attacks barricades but ignores baits.

#include "game/ai/EnemyConfig.h"

namespace game {

class SpawnPoint;

class EnemyConfigZombieBerserk1 : public EnemyConfig {
public:
    void SetProps() override;

protected:
    const char* AnimSetName() const override { return "AnimSetZombieBerserk1"; }
    std::vector<E_GOAPAction> Actions() const override;
    std::vector<E_GOAPGoals> Goals() const override;
    void Started() override;
};

}  // namespace game
