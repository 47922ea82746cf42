/*
 * Carries out a planned run to a point. While planning, the target node is read from the world
 * state into Position; Activate later sends a Goto agent action to that point. The sent action
 * stays in Action, and its status decides both completion and validity.
 */
#include "game/ai/GOAPActionGoTo.h"

#include "game/ai/GOAPActionFactory.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentActionGoTo.h"
#include "game/characters/AgentActionIdle.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const GOAPActionFactory::Registration s_action(E_GOAPAction::Goto,
                                               [](AgentHuman* owner) { return std::make_unique<GOAPActionGoTo>(owner); });

}  // namespace

void GOAPActionGoTo::InitAction() {
    WorldEffects.SetWSProperty(E_PropKey::AtTargetPos, true);
    Cost = 5.f;
    Precedence = 20;
}

bool GOAPActionGoTo::ValidateContextPreconditions(const WorldState* current, bool planning) {
    // Outside planning the check passes at once, so Position keeps the point taken while planning.
    if (!planning) return true;
    const WorldStateProp* node = current != nullptr ? current->GetWSProperty(E_PropKey::TargetNode) : nullptr;
    if (node == nullptr) return false;
    Position = node->GetVector();
    return true;
}

void GOAPActionGoTo::SolvePlanWSVariable(WorldState& currentState, const WorldState& goalState) {
    GOAPAction::SolvePlanWSVariable(currentState, goalState);
    // The goal's target node is carried into the current state, the kind of state from which
    // ValidateContextPreconditions reads it.
    if (const WorldStateProp* node = goalState.GetWSProperty(E_PropKey::TargetNode)) currentState.SetWSProperty(node);
}

void GOAPActionGoTo::Activate() {
    GOAPAction::Activate();
    AgentHuman* owner = Owner();
    auto* go = AgentActionFactory::Create<AgentActionGoTo>(E_AgentActionType::Goto);
    if (owner == nullptr || go == nullptr) return;
    go->FinalPosition = Position;
    go->MoveType = E_MoveType::Forward;
    go->Motion = E_MotionType::Run;
    const BlackBoard& blackBoard = owner->BlackBoard;
    AgentHuman* look = nullptr;
    // A visible target wins over the dangerous enemy. If neither exists, look stays null and the
    // navigation agent turns the body along its path instead.
    if (blackBoard.Desires.LookAtTarget) look = blackBoard.VisibleTarget ? blackBoard.VisibleTarget.Get() : blackBoard.DangerousEnemy.Get();
    go->LookTarget = look != nullptr ? &look->GetTransform() : nullptr;
    go->UseNavMeshAgentRotation = look == nullptr;
    Action = go;
    owner->BlackBoard.ActionAdd(go);
}

void GOAPActionGoTo::Deactivate() {
    if (AgentHuman* owner = Owner()) {
        // Raised however the go-to ended, including when it was cut short before the point.
        owner->WorldState().SetWSProperty(E_PropKey::AtTargetPos, true);
        // The status has to be read before Action is reset below. Only a go-to still running needs
        // an Idle to replace it; a finished one has already stopped.
        if (const AgentAction* go = Action.Get(); go != nullptr && go->IsActive())
            if (AgentAction* idle = AgentActionFactory::Create(E_AgentActionType::Idle)) owner->BlackBoard.ActionAdd(idle);
    }
    Action.Reset();
    GOAPAction::Deactivate();
}

bool GOAPActionGoTo::IsActionComplete() {
    const AgentAction* go = Action.Get();
    return go != nullptr && go->IsSuccess();
}

bool GOAPActionGoTo::ValidateAction() {
    const AgentAction* go = Action.Get();
    return go == nullptr || !go->IsFailed();
}

}  // namespace game
