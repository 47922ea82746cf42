/*
 * Sets up a kind with the Walk skill whose two speeds are drawn by chance, and which holds an
 * action receiver on the owner's blackboard from Start to OnDestroy.
 */
#include "game/ai/EnemyConfigZombieWalker1.h"

#include "game/ai/SpawnPoint.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const auto s_type = ComponentType<EnemyConfigZombieWalker1>("EnemyConfigZombieWalker1")
                        .Method("Activate", &EnemyConfigZombieWalker1::Activate)
                        .Method("Deactivate", &EnemyConfigZombieWalker1::Deactivate);

}  // namespace

void EnemyConfigZombieWalker1::SetProps() {
    if (AgentHuman* owner = Owner_.Get()) owner->BlackBoard.MovementSkill = F_MovementSkill::Walk;
    // One draw decides both speeds, so they stay paired: a 1 gives 3.5 and 1.6 m/s, a 0 gives 2.5
    // and 1.1.
    const bool fast = Random::Range(0, 2) == 1;
    MaxRunSpeed = fast ? 3.5f : 2.5f;
    MaxWalkSpeed = fast ? 1.6f : 1.1f;
}

void EnemyConfigZombieWalker1::Start() {
    EnemyConfig::Start();
    if (AgentHuman* owner = Owner_.Get()) m_Handler = owner->BlackBoard.AddActionReceiver([](AgentAction*) {});
}

void EnemyConfigZombieWalker1::Activate(SpawnPoint* /*spawn*/) {}

void EnemyConfigZombieWalker1::Deactivate() {}

void EnemyConfigZombieWalker1::OnDestroy() {
    if (AgentHuman* owner = Owner_.Get()) owner->BlackBoard.RemoveActionReceiver(m_Handler);
}

}  // namespace game
