/*
 * Sets up a zombie kind with the Run movement skill and top speeds of 5.0 m/s running and 1.6
 * walking, which plans with the common actions and adds no goals.
 */
#include "game/ai/EnemyConfigZombieAthlete.h"

#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const auto s_type = ComponentType<EnemyConfigZombieAthlete>("EnemyConfigZombieAthlete");

}  // namespace

void EnemyConfigZombieAthlete::SetProps() {
    if (AgentHuman* owner = Owner_.Get()) owner->BlackBoard.MovementSkill = F_MovementSkill::Run;
    MaxRunSpeed = 5.0f;
    MaxWalkSpeed = 1.6f;
}

std::vector<E_GOAPAction> EnemyConfigZombieAthlete::Actions() const {
    std::vector<E_GOAPAction> actions = CommonActions();
    return actions;
}

std::vector<E_GOAPGoals> EnemyConfigZombieAthlete::Goals() const {
    return {};
}

}  // namespace game
