#pragma once
// The walking zombie: walks only, one of two speed pairs drawn at each spawn.

#include "game/ai/EnemyConfig.h"

namespace game {

class SpawnPoint;

class EnemyConfigZombieWalker1 : public EnemyConfig {
public:
    void SetProps() override;
    // The kind listens for new agent actions and answers "Activate" and "Deactivate", doing
    // nothing with them.
    void Start() override;
    void Activate(SpawnPoint* spawn);
    void Deactivate();
    void OnDestroy() override;

protected:
    const char* AnimSetName() const override { return "AnimSetZombie"; }

private:
    EventToken m_Handler{};
};

}  // namespace game
