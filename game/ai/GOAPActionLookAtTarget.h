#pragma once
// A zombie turns to face what matters: the barricade it goes for (a metre short of it), else its
// dangerous enemy, else where it last knew its enemy to be. Done when facing within about 18
// degrees, when the world state says it looks at its target, or after 1 s.

#include "game/ai/GOAPAction.h"

namespace game {

class GOAPActionLookAtTarget : public GOAPAction {
public:
    explicit GOAPActionLookAtTarget(AgentHuman* owner) : GOAPAction(E_GOAPAction::LookAtTarget, owner) {}
    std::string ToString() const override { return "GOAPActionLookAtTarget"; }

    void InitAction() override;
    void Activate() override;
    bool IsActionComplete() override;
    bool ValidateAction() override;
    // Chooses TargetPos; the same answer planning or not.
    bool ValidateContextPreconditions(const WorldState* current, bool planning) override;

    float MaxActionTime = 0.f;  // level time
    Vector3 TargetDir;          // horizontal, unit
    Vector3 TargetPos;
};

}  // namespace game
