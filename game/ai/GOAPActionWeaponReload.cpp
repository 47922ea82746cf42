/*
 * Runs the player's reload as one planner action. Activate hands a Reload agent action to the
 * blackboard and keeps a reference in Action, IsActionComplete watches that reference, and
 * Deactivate reads its result before letting it go. InitAction promises WeaponLoaded to the
 * planner; Deactivate writes it to the real world state.
 */
#include "game/ai/GOAPActionWeaponReload.h"

#include "game/ai/GOAPActionFactory.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/WeaponBase.h"

namespace game {
namespace {

const GOAPActionFactory::Registration s_action(E_GOAPAction::WeaponReload, [](AgentHuman* owner) {
    return std::make_unique<GOAPActionWeaponReload>(owner);
});

}  // namespace

void GOAPActionWeaponReload::InitAction() {
    WorldEffects.SetWSProperty(E_PropKey::WeaponLoaded, true);
    Cost = 1.f;
    Precedence = 10;
    Interruptible = false;
}

bool GOAPActionWeaponReload::ValidateContextPreconditions(const WorldState* /*current*/, bool planning) {
    if (!planning) return true;
    const AgentHuman* owner = Owner();
    // No weapon in hand, no reload.
    const WeaponBase* weapon = owner != nullptr ? owner->CurrentWeapon() : nullptr;
    // Tests for nonzero rather than above zero, so a negative count passes as well as a positive
    // one.
    return weapon != nullptr && weapon->WeaponAmmo() != 0;
}

void GOAPActionWeaponReload::Activate() {
    GOAPAction::Activate();
    AgentHuman* owner = Owner();
    AgentAction* reload = AgentActionFactory::Create(E_AgentActionType::Reload);
    // Returning here leaves Action empty, which IsActionComplete reports as complete, so the step
    // does not wait for a reload that never began.
    if (owner == nullptr || reload == nullptr) return;
    Action = reload;
    owner->BlackBoard.ActionAdd(reload);
}

void GOAPActionWeaponReload::Deactivate() {
    GOAPAction::Deactivate();
    AgentHuman* owner = Owner();
    const AgentAction* reload = Action.Get();
    const WeaponBase* weapon = owner != nullptr ? owner->CurrentWeapon() : nullptr;
    // A reload that did not succeed, or a clip still empty, leaves WeaponLoaded as it was.
    if (reload != nullptr && reload->IsSuccess() && weapon != nullptr && weapon->ClipAmmo() >= 1)
        owner->WorldState().SetWSProperty(E_PropKey::WeaponLoaded, true);
    Action.Reset();
}

bool GOAPActionWeaponReload::IsActionComplete() {
    const AgentAction* reload = Action.Get();
    return reload == nullptr || !reload->IsActive();
}

}  // namespace game
