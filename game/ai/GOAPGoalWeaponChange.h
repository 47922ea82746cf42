#pragma once
// A change to the desired weapon (world state WeaponChange); the movement animation keeps its motion while the goal is active.

#include <memory>
#include <string>

#include "game/ai/GOAPGoal.h"

namespace game {

class GOAPGoalWeaponChange : public GOAPGoal {
public:
    explicit GOAPGoalWeaponChange(AgentHuman* owner) : GOAPGoal(E_GOAPGoals::WeaponChange, owner) {}

    void CalculateGoalRelevancy() override;
    float GetMaxRelevancy() override;
    void InitGoal() override {}
    bool IsSatisfied() override;
    bool IsWSSatisfiedForPlanning(const WorldState& worldState) override;
    void SetWSSatisfactionForPlanning(WorldState& worldState) override;
    void SetDisableTime() override;
    bool Activate(std::unique_ptr<GOAPPlan> plan) override;
    void Deactivate() override;

protected:
    std::string ClassName() const override { return "GOAPGoalWeaponChange"; }
};

}  // namespace game
