/*
 * Sets up a kind that walks at up to 1.6 m/s, runs at up to 3.5 and plans as the base does.
 */
#include "game/ai/EnemyConfigZombieSwat.h"

#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const auto s_type = ComponentType<EnemyConfigZombieSwat>("EnemyConfigZombieSwat");

}  // namespace

void EnemyConfigZombieSwat::SetProps() {
    if (AgentHuman* owner = Owner_.Get()) owner->BlackBoard.MovementSkill = F_MovementSkill::WalkAndRun;
    MaxRunSpeed = 3.5f;
    MaxWalkSpeed = 1.6f;
}

}  // namespace game
