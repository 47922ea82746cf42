/*
 * Gives planner tests scripted actions and goals whose answers come from public fields. The
 * constructors turn lists of key and bool pairs into the preconditions, effects and wanted state
 * that a search works on. A test then flips the flags between updates to steer the plan, and reads
 * the counters to learn how often the base machinery called in. AddAction and AddGoal hand
 * ownership over and return a plain reference to the object for that steering.
 */
#pragma once
// Hand-made planner domains for tests: actions over boolean properties with set costs and
// precedences, and goals that want boolean properties with set relevancies.

#include <initializer_list>
#include <utility>

#include "game/ai/GOAPAction.h"
#include "game/ai/GOAPGoal.h"
#include "game/ai/GOAPManager.h"
#include "game/ai/GOAPPlan.h"
#include "game/characters/AgentHuman.h"

namespace test {

using BoolProps = std::initializer_list<std::pair<game::E_PropKey, bool>>;

class DomainAction : public game::GOAPAction {
public:
    DomainAction(game::E_GOAPAction type, game::AgentHuman* owner, BoolProps pre, BoolProps effects, float cost,
                 int precedence = 0)
        : GOAPAction(type, owner) {
        for (const auto& [key, value] : pre) WorldPreconditions.SetWSProperty(key, value);
        for (const auto& [key, value] : effects) WorldEffects.SetWSProperty(key, value);
        Cost = cost;
        Precedence = precedence;
    }

    std::string ToString() const override { return "DomainAction"; }
    void Activate() override {
        // Counted before the base call, so each call is recorded whatever the base class does with
        // it.
        ++activations;
        GOAPAction::Activate();
    }
    void Deactivate() override {
        ++deactivations;
        GOAPAction::Deactivate();
    }
    bool IsActionComplete() override { return complete; }
    bool ValidateAction() override { return valid; }
    bool ValidateContextPreconditions(const game::WorldState* current, bool planning) override {
        // While planning, only plannable decides and the preconditions are not checked here. At
        // start time canStart is tested first, so false refuses the step without asking the base
        // class.
        return planning ? plannable : (canStart && GOAPAction::ValidateContextPreconditions(current, planning));
    }

    bool complete = false;   // the step is done
    bool valid = true;       // the running step is still valid
    bool canStart = true;    // the step may start
    bool plannable = true;   // the search may use the action
    int activations = 0;
    int deactivations = 0;
};

class DomainGoal : public game::GOAPGoal {
public:
    DomainGoal(game::E_GOAPGoals type, game::AgentHuman* owner, BoolProps wanted, float relevancy)
        : GOAPGoal(type, owner), relevancy(relevancy), maxRelevancy(relevancy) {
        // The list may hold at most eight entries, the size of m_wanted. With an empty list
        // m_count stays 0 and any state satisfies the goal.
        for (const auto& entry : wanted) m_wanted[m_count++] = entry;
    }

    void CalculateGoalRelevancy() override {
        ++evaluations;
        GoalRelevancy = relevancy;
    }
    float GetMaxRelevancy() override { return maxRelevancy; }
    void InitGoal() override {}
    bool IsSatisfied() override { return satisfied || IsPlanFinished(); }
    bool IsWSSatisfiedForPlanning(const game::WorldState& state) override {
        for (size_t i = 0; i < m_count; ++i) {
            const game::WorldStateProp* prop = state.GetWSProperty(m_wanted[i].first);
            // A property absent from the state counts as unsatisfied, even when the wanted value
            // is false.
            if (prop == nullptr || prop->GetBool() != m_wanted[i].second) return false;
        }
        return true;
    }
    void SetWSSatisfactionForPlanning(game::WorldState& state) override {
        for (size_t i = 0; i < m_count; ++i) state.SetWSProperty(m_wanted[i].first, m_wanted[i].second);
    }
    // Reading the flag also clears it, so setting replan once yields true for one call and false
    // afterwards.
    bool ReplanRequired() override { return std::exchange(replan, false); }
    void SetDisableTime() override {
        // With rest at -1 and the clock at 10, the next evaluation time is 9, already past. Zero
        // or more leaves the timing to the base class.
        if (rest < 0.f)
            NextEvaluationTime = engine::Time::TimeSinceLevelLoad() + rest;
        else
            GOAPGoal::SetDisableTime();
    }

    float relevancy;
    // Starts equal to relevancy but is separate: changing one later leaves the other as it was.
    float maxRelevancy;
    bool satisfied = false;
    bool replan = false;  // asks for one replan
    float rest = 0.f;     // below 0: the rest ends before now (as a bad value from data would)
    int evaluations = 0;

private:
    std::pair<game::E_PropKey, bool> m_wanted[8];
    size_t m_count = 0;
};

// Adds a domain action to the agent and returns it.
inline DomainAction& AddAction(game::AgentHuman& agent, game::E_GOAPAction type, BoolProps pre, BoolProps effects,
                               float cost, int precedence = 0) {
    return static_cast<DomainAction&>(*agent.AddGOAPAction(
        std::make_unique<DomainAction>(type, &agent, pre, effects, cost, precedence)));
}

inline DomainGoal& AddGoal(game::AgentHuman& agent, game::E_GOAPGoals type, BoolProps wanted, float relevancy) {
    return static_cast<DomainGoal&>(
        *agent.GOAPManager().AddGoal(std::make_unique<DomainGoal>(type, &agent, wanted, relevancy)));
}

}  // namespace test
