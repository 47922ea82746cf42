#pragma once
// The slow zombie.

#include "game/ai/EnemyConfig.h"

namespace game {

class SpawnPoint;

class EnemyConfigZombieSlow1 : public EnemyConfig {
public:
    // The kind listens for new agent actions and answers "Activate" and "Deactivate", doing
    // nothing with them.
    void Start() override;
    void Activate(SpawnPoint* spawn);
    void Deactivate();
    void OnDestroy() override;

protected:
    const char* AnimSetName() const override { return "AnimSetZombieSlow1"; }

private:
    EventToken m_Handler{};
};

}  // namespace game
