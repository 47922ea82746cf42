#pragma once
// The player's free move: relevant while it stands (no motion) away from its move target; satisfied once at the target.

#include <memory>
#include <string>

#include "game/ai/GOAPGoal.h"

namespace game {

class GOAPGoalMove : public GOAPGoal {
public:
    explicit GOAPGoalMove(AgentHuman* owner) : GOAPGoal(E_GOAPGoals::Move, owner) {}

    void CalculateGoalRelevancy() override;
    float GetMaxRelevancy() override;
    void InitGoal() override {}
    bool IsSatisfied() override;
    bool IsWSSatisfiedForPlanning(const WorldState& worldState) override;
    void SetWSSatisfactionForPlanning(WorldState& worldState) override;
    void SetDisableTime() override;

protected:
    std::string ClassName() const override { return "GOAPGoalMove"; }
};

}  // namespace game
