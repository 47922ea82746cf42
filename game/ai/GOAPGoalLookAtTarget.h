#pragma once
// Turning to face the dangerous enemy: relevant with the angle to it (0.1 per degree, nothing
// under 2 degrees) while the agent stands at its place, deals with no barricade and the line to the
// enemy is open for at least 70 % of the way.

#include "game/ai/GOAPGoal.h"

namespace game {

class GOAPGoalLookAtTarget : public GOAPGoal {
public:
    explicit GOAPGoalLookAtTarget(AgentHuman* owner);

    void InitGoal() override {}
    void CalculateGoalRelevancy() override;
    float GetMaxRelevancy() override;
    bool IsSatisfied() override;
    bool IsWSSatisfiedForPlanning(const WorldState& worldState) override;
    void SetWSSatisfactionForPlanning(WorldState& worldState) override;
    void SetDisableTime() override;

protected:
    std::string ClassName() const override { return "GOAPGoalLookAtTarget"; }
};

}  // namespace game
