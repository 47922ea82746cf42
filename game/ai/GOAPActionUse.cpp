/*
 * Runs one interaction with a level object from request to release. Activate takes the object out
 * of the desires, sends the Use action and, if that is still running afterwards, marks the agent
 * busy and stopped. Deactivate has to follow, since it is what lifts those holds here.
 */
#include "game/ai/GOAPActionUse.h"

#include "game/ai/GOAPActionFactory.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentActionUse.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const GOAPActionFactory::Registration s_action(E_GOAPAction::Use,
                                               [](AgentHuman* owner) { return std::make_unique<GOAPActionUse>(owner); });

}  // namespace

void GOAPActionUse::InitAction() {
    WorldEffects.SetWSProperty(E_PropKey::UseWorldObject, false);
    WorldPreconditions.SetWSProperty(E_PropKey::AtTargetPos, true);
    Cost = 2.f;
    Precedence = 0;
    Interruptible = false;
}

void GOAPActionUse::Activate() {
    GOAPAction::Activate();
    AgentHuman* owner = Owner();
    auto* use = AgentActionFactory::Create<AgentActionUse>(E_AgentActionType::Use);
    if (owner == nullptr || use == nullptr) return;
    BlackBoard& blackBoard = owner->BlackBoard;
    use->InterObj = blackBoard.Desires.InteractionObject;
    // The object moves from the desires to the blackboard's current slot, and the desire is then
    // cleared so that one request is not taken up twice. Both copies have to be made before the
    // clearing.
    blackBoard.InteractionObject = blackBoard.Desires.InteractionObject;
    blackBoard.Desires.InteractionObject = nullptr;
    Action = use;
    blackBoard.ActionAdd(use);
    // A use that already ended inside the send holds nothing: busy would never be cleared, since
    // the planner is skipped while busy.
    if (use->IsActive()) {
        blackBoard.BusyAction = true;
        blackBoard.Desires.WeaponTriggerOn = false;
        blackBoard.Stop = true;
    }
}

void GOAPActionUse::Deactivate() {
    if (AgentHuman* owner = Owner()) {
        BlackBoard& blackBoard = owner->BlackBoard;
        // Undone without asking whether Activate set the holds, so this also suits a use that
        // ended inside the send.
        blackBoard.InteractionObject = nullptr;
        blackBoard.Stop = false;
        blackBoard.BusyAction = false;
        owner->WorldState().SetWSProperty(E_PropKey::UseWorldObject, false);
        owner->WorldState().SetWSProperty(E_PropKey::AtTargetPos, true);
    }
    Action.Reset();
    GOAPAction::Deactivate();
}

bool GOAPActionUse::IsActionComplete() {
    const AgentAction* use = Action.Get();
    // With no action created there is nothing to wait for, and the use counts as complete.
    return use == nullptr || !use->IsActive();
}

}  // namespace game
