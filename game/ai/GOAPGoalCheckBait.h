#pragma once
// Going for a bait, fully relevant while the vision sensor holds the world state's CheckBait up;
// the agent faces what it goes for.

#include "game/ai/GOAPGoal.h"

namespace game {

class GOAPGoalCheckBait : public GOAPGoal {
public:
    explicit GOAPGoalCheckBait(AgentHuman* owner);

    void InitGoal() override {}
    void CalculateGoalRelevancy() override;
    float GetMaxRelevancy() override;
    bool Activate(std::unique_ptr<GOAPPlan> plan) override;
    bool IsSatisfied() override { return IsPlanFinished(); }
    bool IsWSSatisfiedForPlanning(const WorldState& worldState) override;
    void SetWSSatisfactionForPlanning(WorldState& worldState) override;
    void SetDisableTime() override;

protected:
    std::string ClassName() const override { return "GOAPGoalCheckBait"; }
};

}  // namespace game
