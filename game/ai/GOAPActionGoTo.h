#pragma once
// The player's go-to: a Goto agent action to the plan's target node, running, facing the target while the desires ask to look at it.

#include <string>

#include "game/ai/GOAPAction.h"
#include "game/characters/AgentAction.h"

namespace game {

class GOAPActionGoTo : public GOAPAction {
public:
    explicit GOAPActionGoTo(AgentHuman* owner) : GOAPAction(E_GOAPAction::Goto, owner) {}

    std::string ToString() const override { return "GOAPActionGoTo"; }
    void InitAction() override;
    bool ValidateContextPreconditions(const WorldState* current, bool planning) override;
    void SolvePlanWSVariable(WorldState& currentState, const WorldState& goalState) override;
    void Activate() override;
    void Deactivate() override;
    bool IsActionComplete() override;
    bool ValidateAction() override;

    AgentActionRef<> Action;
    Vector3 Position;  // the target node taken while planning
};

}  // namespace game
