/*
 * Sets up a kind that raises the base's top speeds from 2.5 and 1.1 to 3.5 and 1.6 m/s.
 */
#include "game/ai/EnemyConfigZombieFast1.h"

#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const auto s_type = ComponentType<EnemyConfigZombieFast1>("EnemyConfigZombieFast1");

}  // namespace

void EnemyConfigZombieFast1::SetProps() {
    if (AgentHuman* owner = Owner_.Get()) owner->BlackBoard.MovementSkill = F_MovementSkill::WalkAndRun;
    MaxRunSpeed = 3.5f;
    MaxWalkSpeed = 1.6f;
}

}  // namespace game
