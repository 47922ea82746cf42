/*
 * Wraps a single UseItem agent action. Activate sends it and marks the agent busy if it is still
 * running, IsActionComplete waits for it to stop, and Deactivate releases the agent and clears the
 * request flag.
 */
#include "game/ai/GOAPActionUseGadget.h"

#include "game/ai/GOAPActionFactory.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const GOAPActionFactory::Registration s_action(E_GOAPAction::UseGadget, [](AgentHuman* owner) {
    return std::make_unique<GOAPActionUseGadget>(owner);
});

}  // namespace

void GOAPActionUseGadget::InitAction() {
    WorldEffects.SetWSProperty(E_PropKey::UseGadget, false);
    Cost = 2.f;
    Precedence = 0;
    Interruptible = false;
}

void GOAPActionUseGadget::Activate() {
    GOAPAction::Activate();
    AgentHuman* owner = Owner();
    AgentAction* use = AgentActionFactory::Create(E_AgentActionType::UseItem);
    if (owner == nullptr || use == nullptr) return;
    Action = use;
    owner->BlackBoard.ActionAdd(use);
    // Busy only while the use-item action still runs: one that ended inside the send would leave
    // the planner skipped for good.
    if (use->IsActive()) owner->BlackBoard.BusyAction = true;
}

void GOAPActionUseGadget::Deactivate() {
    if (AgentHuman* owner = Owner()) {
        // Cleared before anything else here, because a busy agent gets no planning and could not
        // move on to another action.
        owner->BlackBoard.BusyAction = false;
        owner->WorldState().SetWSProperty(E_PropKey::UseGadget, false);
    }
    Action.Reset();
    GOAPAction::Deactivate();
}

bool GOAPActionUseGadget::IsActionComplete() {
    const AgentAction* use = Action.Get();
    return use == nullptr || !use->IsActive();
}

bool GOAPActionUseGadget::ValidateAction() {
    const AgentHuman* owner = Owner();
    const AgentAction* use = Action.Get();
    // The owner's death or a failed action ends validity. An action that was never created still
    // passes here; IsActionComplete reports it as complete instead.
    return owner != nullptr && owner->IsAlive() && (use == nullptr || !use->IsFailed());
}

}  // namespace game
