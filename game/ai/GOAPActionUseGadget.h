#pragma once
// The player's throw of a gadget: a UseItem agent action; busy while it runs; UseGadget false when it ends.

#include <string>

#include "game/ai/GOAPAction.h"
#include "game/characters/AgentAction.h"

namespace game {

class GOAPActionUseGadget : public GOAPAction {
public:
    explicit GOAPActionUseGadget(AgentHuman* owner) : GOAPAction(E_GOAPAction::UseGadget, owner) {}

    std::string ToString() const override { return "GOAPActionUseGadget"; }
    void InitAction() override;
    void Activate() override;
    void Deactivate() override;
    bool IsActionComplete() override;
    bool ValidateAction() override;

    AgentActionRef<> Action;
};

}  // namespace game
