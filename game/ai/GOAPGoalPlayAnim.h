#pragma once
// Playing a scripted animation, fully relevant while the world state's PlayAnim is raised (by
// AgentHuman::PlayAnim); satisfied once the animation action lowered it.

#include "game/ai/GOAPGoal.h"

namespace game {

class GOAPGoalPlayAnim : public GOAPGoal {
public:
    explicit GOAPGoalPlayAnim(AgentHuman* owner);

    void InitGoal() override {}
    void CalculateGoalRelevancy() override;
    float GetMaxRelevancy() override;
    bool IsSatisfied() override { return IsPlanFinished(); }
    bool IsWSSatisfiedForPlanning(const WorldState& worldState) override;
    void SetWSSatisfactionForPlanning(WorldState& worldState) override;
    void SetDisableTime() override;

protected:
    std::string ClassName() const override { return "GOAPGoalPlayAnim"; }
};

}  // namespace game
