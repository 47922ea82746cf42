/*
 * Supplies the defaults of a planner action: debug messages at its start and end, the two backward
 * steps of the plan search, and the checks on context and effects.
 */
#include "game/ai/GOAPAction.h"

#include "engine/core/PlatformLog.h"
#include "game/characters/AgentHuman.h"

namespace game {

GOAPAction::GOAPAction(E_GOAPAction type, AgentHuman* owner) : Type(type), m_Owner(owner) {}

AgentHuman* GOAPAction::Owner() const {
    return m_Owner.Get();
}

void GOAPAction::DebugLog(const std::string& what) const {
    const AgentHuman* owner = Owner();
    if (owner == nullptr || !owner->debugGOAP) return;
    engine::PlatformLog::Info(std::to_string(Time::TimeSinceLevelLoad()) + " " + ToString() + " - " + what);
}

void GOAPAction::Activate() {
    const AgentHuman* owner = Owner();
    // The flag is tested here because DebugLogActivate, which a kind may override, logs without
    // testing it.
    if (owner != nullptr && owner->debugGOAP) DebugLogActivate();
}

void GOAPAction::Deactivate() {
    DebugLog("Deactivated");
}

void GOAPAction::DebugLogActivate() {
    engine::PlatformLog::Info(std::to_string(Time::TimeSinceLevelLoad()) + " " + ToString() + " - Activated");
}

void GOAPAction::SetPlanWSPreconditions(WorldState& goalState) {
    // An action that needs Contest false leaves the goal state wanting Contest false, whatever it
    // wanted for that key before.
    goalState.CopyWSProperties(WorldPreconditions, WorldPreconditions.SetKeys());
}

void GOAPAction::SolvePlanWSVariable(WorldState& currentState, const WorldState& goalState) {
    // The value comes from the goal, not from the effect; the effects only say which keys are
    // copied.
    currentState.CopyWSProperties(goalState, WorldEffects.SetKeys());
}

bool GOAPAction::ValidateContextPreconditions(const WorldState* /*current*/, bool /*planning*/) {
    return true;
}

bool GOAPAction::ValidateWSEffects(const WorldState& current, const WorldState* /*goal*/) const {
    return WorldEffects.IsSatisfiedBy(current);
}

}  // namespace game
