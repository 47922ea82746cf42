/*
 * Sets up a kind with the Berserk movement skill that adds DestroyObject, both as an action and as
 * a goal, to what it plans with.
 */
#include "game/ai/EnemyConfigZombieBerserk1.h"

#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const auto s_type = ComponentType<EnemyConfigZombieBerserk1>("EnemyConfigZombieBerserk1");

}  // namespace

void EnemyConfigZombieBerserk1::SetProps() {
    if (AgentHuman* owner = Owner_.Get()) owner->BlackBoard.MovementSkill = F_MovementSkill::Berserk;
    MaxRunSpeed = 5.0f;
    MaxWalkSpeed = 1.6f;
}

std::vector<E_GOAPAction> EnemyConfigZombieBerserk1::Actions() const {
    std::vector<E_GOAPAction> actions = CommonActions();
    actions.push_back(E_GOAPAction::DestroyObject);
    return actions;
}

std::vector<E_GOAPGoals> EnemyConfigZombieBerserk1::Goals() const {
    return {E_GOAPGoals::DestroyObject};
}

void EnemyConfigZombieBerserk1::Started() {
    // Gives the Berserk key a definite value once the planner runs: a precondition is satisfied
    // only by a key that is present and equal.
    if (AgentHuman* owner = Owner_.Get()) owner->WorldState().SetWSProperty(E_PropKey::Berserk, false);
}

}  // namespace game
