#pragma once
// The use of a level object the controls asked for (world state UseWorldObject).

#include <memory>
#include <string>

#include "game/ai/GOAPGoal.h"

namespace game {

class GOAPGoalUseWorldObject : public GOAPGoal {
public:
    explicit GOAPGoalUseWorldObject(AgentHuman* owner) : GOAPGoal(E_GOAPGoals::UseWorldObject, owner) {}

    void CalculateGoalRelevancy() override;
    float GetMaxRelevancy() override;
    void InitGoal() override {}
    bool IsSatisfied() override;
    bool IsWSSatisfiedForPlanning(const WorldState& worldState) override;
    void SetWSSatisfactionForPlanning(WorldState& worldState) override;
    void SetDisableTime() override;

protected:
    std::string ClassName() const override { return "GOAPGoalUseWorldObject"; }
};

}  // namespace game
