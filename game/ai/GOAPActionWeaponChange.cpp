/*
 * Carries out a requested weapon swap through one WeaponChange agent action. Activate hands it the
 * desired weapon, IsActionComplete waits until it is no longer active, and Deactivate lowers the
 * request flag.
 */
#include "game/ai/GOAPActionWeaponChange.h"

#include "game/ai/GOAPActionFactory.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentActionWeaponChange.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const GOAPActionFactory::Registration s_action(E_GOAPAction::WeaponChange, [](AgentHuman* owner) {
    return std::make_unique<GOAPActionWeaponChange>(owner);
});

}  // namespace

void GOAPActionWeaponChange::InitAction() {
    WorldEffects.SetWSProperty(E_PropKey::WeaponChange, false);
    Cost = 1.f;
    Precedence = 0;
    Interruptible = false;
}

void GOAPActionWeaponChange::Activate() {
    GOAPAction::Activate();
    AgentHuman* owner = Owner();
    auto* change = AgentActionFactory::Create<AgentActionWeaponChange>(E_AgentActionType::WeaponChange);
    if (owner == nullptr || change == nullptr) return;
    // Filled in before ActionAdd, since the action may start working inside that call.
    change->NewWeapon = owner->BlackBoard.Desires.Weapon;
    Action = change;
    owner->BlackBoard.ActionAdd(change);
}

void GOAPActionWeaponChange::Deactivate() {
    // Lowered whether the change succeeded or not, so a failed swap is not left standing as an
    // open request.
    if (AgentHuman* owner = Owner()) owner->WorldState().SetWSProperty(E_PropKey::WeaponChange, false);
    Action.Reset();
    GOAPAction::Deactivate();
}

bool GOAPActionWeaponChange::IsActionComplete() {
    const AgentAction* change = Action.Get();
    // A change that could not be created counts as complete, which lets the plan go on.
    return change == nullptr || !change->IsActive();
}

}  // namespace game
