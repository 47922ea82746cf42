#pragma once
// The player's free move: a Move agent action while the desired move direction is not zero, a reload on the move when the clip ran dry; an Idle when it ends.

#include <string>

#include "game/ai/GOAPAction.h"
#include "game/characters/AgentAction.h"

namespace game {

class GOAPActionMove : public GOAPAction {
public:
    explicit GOAPActionMove(AgentHuman* owner) : GOAPAction(E_GOAPAction::Move, owner) {}

    std::string ToString() const override { return "GOAPActionMove"; }
    void InitAction() override;
    bool ValidateContextPreconditions(const WorldState* current, bool planning) override;
    void Activate() override;
    void Deactivate() override;
    bool IsActionComplete() override;
    bool ValidateAction() override;
    void Update() override;

    AgentActionRef<> Action;
    AgentActionRef<> ReloadAction;  // a reload sent on the move, while it runs
};

}  // namespace game
