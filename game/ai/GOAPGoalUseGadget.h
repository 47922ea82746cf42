#pragma once
// The throw of a gadget the controls asked for (world state UseGadget); it shares the use-object relevancy and rest, with an evaluation time of its own.

#include <memory>
#include <string>

#include "game/ai/GOAPGoal.h"

namespace game {

class GOAPGoalUseGadget : public GOAPGoal {
public:
    explicit GOAPGoalUseGadget(AgentHuman* owner) : GOAPGoal(E_GOAPGoals::UseGadget, owner) {}

    void CalculateGoalRelevancy() override;
    float GetMaxRelevancy() override;
    void InitGoal() override {}
    bool IsSatisfied() override;
    bool IsWSSatisfiedForPlanning(const WorldState& worldState) override;
    void SetWSSatisfactionForPlanning(WorldState& worldState) override;
    void SetDisableTime() override;

protected:
    std::string ClassName() const override { return "GOAPGoalUseGadget"; }
};

}  // namespace game
