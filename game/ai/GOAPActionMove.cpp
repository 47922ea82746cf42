/*
 * Keeps the agent moving for as long as a direction is desired. Activate sends one Move action,
 * which IsActionComplete follows through Action. Update meanwhile watches for an unloaded weapon
 * and sends a Reload beside the move, tracked separately in ReloadAction. Deactivate closes with
 * an Idle.
 */
#include "game/ai/GOAPActionMove.h"

#include "game/ai/GOAPActionFactory.h"
#include "game/ai/WorldStateQuery.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/WeaponBase.h"

namespace game {
namespace {

const GOAPActionFactory::Registration s_action(E_GOAPAction::Move,
                                               [](AgentHuman* owner) { return std::make_unique<GOAPActionMove>(owner); });

// The reference is stored before the action is handed over, so it is already set if the action is
// processed inside ActionAdd. A null keep is for an action that is not followed up, such as the
// closing Idle.
void Send(AgentHuman& owner, E_AgentActionType type, AgentActionRef<>* keep) {
    AgentAction* action = AgentActionFactory::Create(type);
    if (action == nullptr) return;
    if (keep != nullptr) *keep = action;
    owner.BlackBoard.ActionAdd(action);
}

}  // namespace

void GOAPActionMove::InitAction() {
    WorldEffects.SetWSProperty(E_PropKey::AtTargetPos, true);
    Cost = 5.f;
    Precedence = 30;
}

bool GOAPActionMove::ValidateContextPreconditions(const WorldState* /*current*/, bool /*planning*/) {
    const AgentHuman* owner = Owner();
    // The same zero test ends a running move in IsActionComplete, so a plan is not started that
    // would finish at once.
    return owner != nullptr && owner->BlackBoard.Desires.MoveDirection != Vector3::Zero();
}

void GOAPActionMove::Activate() {
    GOAPAction::Activate();
    if (AgentHuman* owner = Owner()) Send(*owner, E_AgentActionType::Move, &Action);
}

void GOAPActionMove::Deactivate() {
    GOAPAction::Deactivate();
    AgentHuman* owner = Owner();
    if (owner == nullptr) return;
    owner->WorldState().SetWSProperty(E_PropKey::AtTargetPos, true);
    // Sent whatever state the move is in, so releasing the direction stops the agent even though
    // its Move action is still active.
    Send(*owner, E_AgentActionType::Idle, nullptr);
    Action.Reset();
}

bool GOAPActionMove::IsActionComplete() {
    const AgentHuman* owner = Owner();
    const AgentAction* move = Action.Get();
    return owner == nullptr || move == nullptr || !move->IsActive() ||
           owner->BlackBoard.Desires.MoveDirection == Vector3::Zero() ||
           PropIs(owner->WorldState(), E_PropKey::AtTargetPos, true);
}

bool GOAPActionMove::ValidateAction() {
    const AgentAction* move = Action.Get();
    if (move != nullptr && move->IsFailed()) {
        PlatformLog::Error(ToString() + " not valid anymore !");
        return false;
    }
    return true;
}

void GOAPActionMove::Update() {
    AgentHuman* owner = Owner();
    if (owner == nullptr || owner->IsActionPointOn()) return;
    if (!PropIs(owner->WorldState(), E_PropKey::WeaponLoaded, false)) return;
    // No weapon, no reload; an unlimited reserve (-1) always has rounds; one reload at a time.
    const WeaponBase* weapon = owner->CurrentWeapon();
    // A reserve of 0 stops here, 1 or more goes on, and -1 goes on too although it is below 1.
    if (weapon == nullptr || (weapon->WeaponAmmo() < 1 && weapon->WeaponAmmo() != WeaponBase::kUnlimited)) return;
    // An ended reload may still be referenced, so its activity is tested, not just its presence.
    // Without this, each update with an unloaded weapon would send another Reload.
    if (const AgentAction* running = ReloadAction.Get(); running != nullptr && running->IsActive()) return;
    Send(*owner, E_AgentActionType::Reload, &ReloadAction);
}

}  // namespace game
