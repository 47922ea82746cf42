/*
 * Sets up a kind that runs at the base's 2.5 m/s but walks at 0.7 instead of 1.1.
 */
#include "game/ai/EnemyConfigZombieVomit1.h"

#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const auto s_type = ComponentType<EnemyConfigZombieVomit1>("EnemyConfigZombieVomit1");

}  // namespace

void EnemyConfigZombieVomit1::SetProps() {
    if (AgentHuman* owner = Owner_.Get()) owner->BlackBoard.MovementSkill = F_MovementSkill::WalkAndRun;
    MaxRunSpeed = 2.5f;
    MaxWalkSpeed = 0.7f;
}

std::vector<E_GOAPAction> EnemyConfigZombieVomit1::Actions() const {
    // Replaces the base's list as a whole, so an action not named here is not available to this
    // kind; its goals remain the base's.
    return {E_GOAPAction::LookAtTarget, E_GOAPAction::CheckEvent, E_GOAPAction::AttackMelee, E_GOAPAction::AttackVomit, E_GOAPAction::GotoWeaponRange, E_GOAPAction::CrawlToWeaponRange, E_GOAPAction::PlayAnim, E_GOAPAction::CheckBait, E_GOAPAction::DestroyObject, E_GOAPAction::Contest};
}

}  // namespace game
