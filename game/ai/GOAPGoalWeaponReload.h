#pragma once
// A reload: relevant off action points while WeaponLoaded is false and the weapon in hand has rounds in reserve (an unlimited reserve has) and is not busy; no weapon, no reload.

#include <memory>
#include <string>

#include "game/ai/GOAPGoal.h"

namespace game {

class GOAPGoalWeaponReload : public GOAPGoal {
public:
    explicit GOAPGoalWeaponReload(AgentHuman* owner) : GOAPGoal(E_GOAPGoals::WeaponReload, owner) {}

    void CalculateGoalRelevancy() override;
    float GetMaxRelevancy() override;
    void InitGoal() override {}
    bool IsSatisfied() override;
    bool IsWSSatisfiedForPlanning(const WorldState& worldState) override;
    void SetWSSatisfactionForPlanning(WorldState& worldState) override;
    void SetDisableTime() override;

protected:
    std::string ClassName() const override { return "GOAPGoalWeaponReload"; }
};

}  // namespace game
