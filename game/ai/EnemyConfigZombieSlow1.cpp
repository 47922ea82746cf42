/*
 * Registers a kind that keeps the base's speeds, actions and goals, and holds an action receiver
 * on the owner's blackboard from Start to OnDestroy.
 */
#include "game/ai/EnemyConfigZombieSlow1.h"

#include "game/ai/SpawnPoint.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const auto s_type = ComponentType<EnemyConfigZombieSlow1>("EnemyConfigZombieSlow1")
                        .Method("Activate", &EnemyConfigZombieSlow1::Activate)
                        .Method("Deactivate", &EnemyConfigZombieSlow1::Deactivate);

}  // namespace

void EnemyConfigZombieSlow1::Start() {
    EnemyConfig::Start();
    // The token is kept because OnDestroy needs it to remove this same receiver.
    if (AgentHuman* owner = Owner_.Get()) m_Handler = owner->BlackBoard.AddActionReceiver([](AgentAction*) {});
}

void EnemyConfigZombieSlow1::Activate(SpawnPoint* /*spawn*/) {}

void EnemyConfigZombieSlow1::Deactivate() {}

void EnemyConfigZombieSlow1::OnDestroy() {
    if (AgentHuman* owner = Owner_.Get()) owner->BlackBoard.RemoveActionReceiver(m_Handler);
}

}  // namespace game
