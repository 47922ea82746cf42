#pragma once
// The base of every planner goal. A goal rates its own relevancy from the agent's state, says what
// it wants (the wanted world state the search starts from) and when it is satisfied; while it is
// the planner's current goal it owns the plan that pursues it. After it ends it rests until
// NextEvaluationTime; at activation it may also hold back every goal of its kind for a while
// (DisabledForEverybodyTimer, which a kind may share among all agents through the accessors).

#include <memory>
#include <string>

#include "game/ai/E_GOAPGoals.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;
class GOAPPlan;
class WorldState;

class GOAPGoal {
public:
    GOAPGoal(E_GOAPGoals type, AgentHuman* ai);
    virtual ~GOAPGoal();
    GOAPGoal(const GOAPGoal&) = delete;
    GOAPGoal& operator=(const GOAPGoal&) = delete;

    // "<class>(Releavancy: <r>Active |  Deactive  Disabled | Enabled )".
    virtual std::string ToString() const;
    // Takes the plan, a new UID, rests every goal of the kind (DisableGoalForEveryone) and starts
    // the plan; the plan's answer (false when its first action refused to start).
    virtual bool Activate(std::unique_ptr<GOAPPlan> plan);
    // Computes and stores GoalRelevancy; only called while the goal is not active.
    virtual void CalculateGoalRelevancy() = 0;
    // May write assumptions into the empty assumed state of the search's start.
    virtual void ChangeCurrentWSForPlanning(WorldState& /*worldState*/) {}
    // Drops the plan, relevancy 0, rests (SetDisableTime).
    virtual void Deactivate();
    // An upper bound of every relevancy the goal can store.
    virtual float GetMaxRelevancy() = 0;
    virtual void HandlePlanBuildFailure() { GoalRelevancy = 0.f; }
    virtual void InitGoal() = 0;
    virtual bool IsPlanInterruptible() const;
    virtual bool IsPlanValid() const;
    virtual bool IsSatisfied() = 0;
    virtual bool IsWSSatisfiedForPlanning(const WorldState& worldState) = 0;
    virtual bool ReplanRequired() { return false; }
    // Drops the plan but stays current.
    virtual void ReplanReset();
    // Drops the plan, clears the relevancy and both rests (a shared rest for every agent).
    virtual void Reset();
    // The rest after the goal ends: 0.1 to 0.2 s here.
    virtual void SetDisableTime();
    // Writes into the empty state what the goal wants.
    virtual void SetWSSatisfactionForPlanning(WorldState& worldState) = 0;
    virtual float GetDisabledForEverybodyDelay() const { return m_DisabledForEverybodyDelay; }
    virtual void SetDisabledForEverybodyDelay(float seconds) { m_DisabledForEverybodyDelay = seconds; }
    virtual float GetDisabledForEverybodyTimer() const { return m_DisabledForEverybodyTimer; }
    virtual void SetDisabledForEverybodyTimer(float levelTime) { m_DisabledForEverybodyTimer = levelTime; }

    // Holds every goal of this kind back for 0.5 to 1.5 times the delay.
    void DisableGoalForEveryone();
    // False without a plan; runs the plan's step and advances it when complete.
    bool UpdateGoal();
    bool IsPlanFinished() const;
    bool IsDisabled() const;
    bool IsDisabledForEveryone() const;
    void ClearGoalRelevancy() { GoalRelevancy = 0.f; }
    GOAPPlan* GetPlan() const { return Plan.get(); }
    // The goal's last plan, deactivated and empty but with its room for steps, or null: the
    // planner fills it again instead of making a new one, so replanning allocates nothing.
    std::unique_ptr<GOAPPlan> TakeSparePlan();
    // A plan built for the goal but never activated (one the caller did not use): emptied and kept
    // as the spare, so the next request fills it again.
    void ReturnUnusedPlan(std::unique_ptr<GOAPPlan> plan);
    AgentHuman* Owner() const;
    // Logs "<level time> <goal> - <what>" when the owner's debugGOAP flag is set.
    void DebugLog(const std::string& what) const;

    // The serial of the last activation of any goal; the first activation of a run gets 1.
    static int LastUID() { return id; }

    int UID = 0;
    bool Active = false;
    int FailChance = 0;  // percent a selection fails
    float GoalRelevancy = 0.f;
    const E_GOAPGoals GoalType;
    float NextEvaluationTime = 0.f;  // level time; rests until then

protected:
    // The class name of the kind (for ToString).
    virtual std::string ClassName() const { return "GOAPGoal"; }
    // The plan is deactivated and kept as the spare.
    void DropPlan();

    std::unique_ptr<GOAPPlan> Plan;

private:
    static inline int id = 0;

    Ref<AgentHuman> m_Owner;
    std::unique_ptr<GOAPPlan> m_SparePlan;
    float m_DisabledForEverybodyDelay = 0.f;  // seconds
    float m_DisabledForEverybodyTimer = 0.f;  // level time
};

}  // namespace game
