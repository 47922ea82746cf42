#pragma once
// Checking something the agent perceived but does not see: relevant with the belief of the first
// valid fact among hits, hiding, a lost enemy, shots and steps, while the enemy is out of sight; a
// shot or hit from straight ahead is not worth a look. The plan starts from that event.

#include "game/ai/E_EventTypes.h"
#include "game/ai/GOAPGoal.h"

namespace game {

class GOAPGoalCheckEvent : public GOAPGoal {
public:
    explicit GOAPGoalCheckEvent(AgentHuman* owner);

    void InitGoal() override;
    void CalculateGoalRelevancy() override;
    float GetMaxRelevancy() override;
    bool Activate(std::unique_ptr<GOAPPlan> plan) override;
    void ChangeCurrentWSForPlanning(WorldState& worldState) override;
    bool IsSatisfied() override { return IsPlanFinished(); }
    bool IsWSSatisfiedForPlanning(const WorldState& worldState) override;
    void SetWSSatisfactionForPlanning(WorldState& worldState) override;
    void SetDisableTime() override;
    float GetDisabledForEverybodyTimer() const override { return s_DisabledForEverybodyTimer; }
    void SetDisabledForEverybodyTimer(float levelTime) override { s_DisabledForEverybodyTimer = levelTime; }

    E_EventTypes CheckingEvent = E_EventTypes::None;  // the event the goal is about to check

protected:
    std::string ClassName() const override { return "GOAPGoalCheckEvent"; }

private:
    static inline float s_DisabledForEverybodyTimer = 0.f;  // level time, shared by all agents
};

}  // namespace game
