/*
 * Sets up a kind that walks at up to 1.6 m/s, runs at up to 3.5 and adds no goals.
 */
#include "game/ai/EnemyConfigZombieBoss1.h"

#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const auto s_type = ComponentType<EnemyConfigZombieBoss1>("EnemyConfigZombieBoss1");

}  // namespace

void EnemyConfigZombieBoss1::SetProps() {
    if (AgentHuman* owner = Owner_.Get()) owner->BlackBoard.MovementSkill = F_MovementSkill::WalkAndRun;
    MaxRunSpeed = 3.5f;
    MaxWalkSpeed = 1.6f;
}

std::vector<E_GOAPAction> EnemyConfigZombieBoss1::Actions() const {
    // Written out instead of extending CommonActions(), so a change to the common six does not
    // reach this kind.
    return {E_GOAPAction::LookAtTarget, E_GOAPAction::CheckEvent, E_GOAPAction::AttackMelee, E_GOAPAction::AttackVomit, E_GOAPAction::Boss1Goto, E_GOAPAction::CrawlToWeaponRange, E_GOAPAction::PlayAnim};
}

std::vector<E_GOAPGoals> EnemyConfigZombieBoss1::Goals() const {
    return {};
}

}  // namespace game
