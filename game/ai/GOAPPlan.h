#pragma once
// A plan: the agent's own actions (referenced, one object per kind) in the order they are carried
// out, with the step being carried out now. It lives until its goal is deactivated, reset or
// replanned.

#include <string>
#include <vector>

namespace game {

class AgentHuman;
class GOAPAction;
class GOAPGoal;

class GOAPPlan {
public:
    void PushBack(GOAPAction* action) { m_Actions.push_back(action); }
    void Reserve(size_t steps) { m_Actions.reserve(steps); }
    // False for an empty plan, or when the first action refuses to start (it is not started).
    bool Activate(AgentHuman* ai, GOAPGoal* goal);
    void Update();
    bool IsPlanStepComplete() const;
    // Ends the current step and starts the next; false when the next one refuses to start.
    bool AdvancePlan();
    bool IsDone() const { return CurrentStep >= NumberOfSteps(); }
    bool IsPlanValid() const;
    bool IsPlanStepInterruptible() const;
    // The current action, if any, ends; the steps are cleared.
    void Deactivate();
    // The steps are cleared and none ends: for a plan that was never activated.
    void Clear() {
        m_Actions.clear();
        CurrentStep = 0;
    }
    // "GOAPPlan : 1. <kind> 2. <kind> ".
    std::string ToString() const;

    int CurrentStepIndex() const { return CurrentStep; }
    int NumberOfSteps() const { return static_cast<int>(m_Actions.size()); }
    GOAPAction* CurrentAction() const { return IsDone() ? nullptr : m_Actions[static_cast<size_t>(CurrentStep)]; }

    int CurrentStep = 0;

private:
    std::vector<GOAPAction*> m_Actions;
};

}  // namespace game
