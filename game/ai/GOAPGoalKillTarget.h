#pragma once
// Killing the visible target: relevant with the agent's rage (from 15 of 100 on) while it sees its
// target and can strike. Its activation holds every agent's KillTarget back for 0.5 to 1.5 s (one
// rest shared by all agents), which staggers the attacks of a crowd.

#include "game/ai/GOAPGoal.h"

namespace game {

class GOAPGoalKillTarget : public GOAPGoal {
public:
    explicit GOAPGoalKillTarget(AgentHuman* owner);

    void InitGoal() override;
    void CalculateGoalRelevancy() override;
    float GetMaxRelevancy() override;
    bool Activate(std::unique_ptr<GOAPPlan> plan) override;
    void Deactivate() override;
    bool IsSatisfied() override { return IsPlanFinished(); }
    bool IsWSSatisfiedForPlanning(const WorldState& worldState) override;
    void SetWSSatisfactionForPlanning(WorldState& worldState) override;
    void SetDisableTime() override;
    float GetDisabledForEverybodyTimer() const override { return s_DisabledForEverybodyTimer; }
    void SetDisabledForEverybodyTimer(float levelTime) override { s_DisabledForEverybodyTimer = levelTime; }

protected:
    std::string ClassName() const override { return "GOAPGoalKillTarget"; }

private:
    static inline float s_DisabledForEverybodyTimer = 0.f;  // level time, shared by all agents
};

}  // namespace game
