#pragma once
// A standing zombie closes in on its dangerous enemy until within weapon range: a go-to along the
// navigation mesh, walking or running by the agent's movement skill (running while berserk), sent
// again whenever the enemy moved 0.5 m, every 30 s regardless, and at once when the berserk state
// changes. It gives way to the vomit attack when that is due and the enemy is in vomit range.

#include "game/ai/GOAPAction.h"
#include "game/characters/AgentAction.h"
#include "game/characters/E_MotionType.h"

namespace game {

class AgentActionGoTo;

class GOAPActionGoToWeaponRange : public GOAPAction {
public:
    explicit GOAPActionGoToWeaponRange(AgentHuman* owner) : GOAPAction(E_GOAPAction::GotoWeaponRange, owner) {}
    std::string ToString() const override { return "GOAPActionGoToWeaponRange"; }

    void InitAction() override;
    void Activate() override;
    void Deactivate() override;
    bool IsActionComplete() override;
    void Update() override;
    bool ValidateAction() override;

    void SetMotionType();
    void CreateAgentActionGoTo(const Vector3& position);

    AgentActionRef<AgentActionGoTo> Action;
    E_MotionType MotionType = E_MotionType::Walk;
    float NextPathRecalcTime = 0.f;  // level time
    Vector3 Position;
    bool PrevBerserk = false;
};

}  // namespace game
