/*
 * Sets up a kind with the same skill, speeds and empty goal list as EnemyConfigZombieBoss1, but
 * with GotoWeaponRange in place of Boss1Goto.
 */
#include "game/ai/EnemyConfigZombieBoss1small.h"

#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const auto s_type = ComponentType<EnemyConfigZombieBoss1small>("EnemyConfigZombieBoss1small");

}  // namespace

void EnemyConfigZombieBoss1small::SetProps() {
    if (AgentHuman* owner = Owner_.Get()) owner->BlackBoard.MovementSkill = F_MovementSkill::WalkAndRun;
    MaxRunSpeed = 3.5f;
    MaxWalkSpeed = 1.6f;
}

std::vector<E_GOAPAction> EnemyConfigZombieBoss1small::Actions() const {
    // The full list stands on its own, so actions added to CommonActions() do not appear here.
    return {E_GOAPAction::LookAtTarget, E_GOAPAction::CheckEvent, E_GOAPAction::AttackMelee, E_GOAPAction::AttackVomit, E_GOAPAction::GotoWeaponRange, E_GOAPAction::CrawlToWeaponRange, E_GOAPAction::PlayAnim};
}

std::vector<E_GOAPGoals> EnemyConfigZombieBoss1small::Goals() const {
    return {};
}

}  // namespace game
