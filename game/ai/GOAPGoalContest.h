#pragma once
// A contest the agent is in (world state Contest). No agent holds a contest action, so no plan is found and the goal rests 0.05 s between tries.

#include <memory>
#include <string>

#include "game/ai/GOAPGoal.h"

namespace game {

class GOAPGoalContest : public GOAPGoal {
public:
    explicit GOAPGoalContest(AgentHuman* owner) : GOAPGoal(E_GOAPGoals::Contest, owner) {}

    void CalculateGoalRelevancy() override;
    float GetMaxRelevancy() override;
    void InitGoal() override {}
    bool IsSatisfied() override;
    bool IsWSSatisfiedForPlanning(const WorldState& worldState) override;
    void SetWSSatisfactionForPlanning(WorldState& worldState) override;
    void SetDisableTime() override;
    bool Activate(std::unique_ptr<GOAPPlan> plan) override;

protected:
    std::string ClassName() const override { return "GOAPGoalContest"; }
};

}  // namespace game
