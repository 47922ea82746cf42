/*
 * Runs a list of actions one at a time, with CurrentStep marking the active one. Activate starts
 * the first action, Update drives the current one, and AdvancePlan ends it and starts the next
 * once the step is complete. Deactivate empties the list, so the object can be filled again.
 */
#include "game/ai/GOAPPlan.h"

#include "game/ai/GOAPAction.h"
#include "game/characters/AgentHuman.h"

namespace game {

bool GOAPPlan::Activate(AgentHuman* ai, GOAPGoal* /*goal*/) {
    if (m_Actions.empty()) return false;
    CurrentStep = 0;
    GOAPAction* first = m_Actions.front();
    const WorldState* state = ai != nullptr ? &ai->WorldState() : nullptr;
    if (!first->ValidateContextPreconditions(state, false)) return false;
    first->Activate();
    return true;
}

void GOAPPlan::Update() {
    if (GOAPAction* action = CurrentAction()) action->Update();
}

bool GOAPPlan::IsPlanStepComplete() const {
    GOAPAction* action = CurrentAction();
    // A plan with no current action counts as complete here, while IsPlanValid calls it invalid
    // and IsPlanStepInterruptible gives false.
    return action == nullptr || action->IsActionComplete();
}

// False means that the next action's preconditions failed; true covers both a started step and the
// end of the plan. In a plan of two steps, advancing from step 1 moves CurrentStep to 2, finds no
// action and returns true.
bool GOAPPlan::AdvancePlan() {
    GOAPAction* action = CurrentAction();
    if (action == nullptr) return true;
    action->Deactivate();
    ++CurrentStep;
    GOAPAction* next = CurrentAction();
    if (next == nullptr) return true;
    if (!next->ValidateContextPreconditions(nullptr, false)) return false;
    next->Activate();
    return true;
}

bool GOAPPlan::IsPlanValid() const {
    GOAPAction* action = CurrentAction();
    return action != nullptr && action->ValidateAction();
}

bool GOAPPlan::IsPlanStepInterruptible() const {
    const GOAPAction* action = CurrentAction();
    return action != nullptr && action->Interruptible;
}

void GOAPPlan::Deactivate() {
    // Earlier actions were already ended by AdvancePlan, so only the current one is left to stop.
    if (GOAPAction* action = CurrentAction()) action->Deactivate();
    m_Actions.clear();
    CurrentStep = 0;
}

std::string GOAPPlan::ToString() const {
    std::string text = "GOAPPlan : ";
    for (size_t i = 0; i < m_Actions.size(); ++i)
        text += std::to_string(i + 1) + ". " + std::string(NameOf(m_Actions[i]->Type)) + " ";
    return text;
}

}  // namespace game
