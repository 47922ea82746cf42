#pragma once
// The player's use of a level object: a Use agent action on the desired interaction object; the agent is held still and busy while it runs.

#include <string>

#include "game/ai/GOAPAction.h"
#include "game/characters/AgentAction.h"

namespace game {

class GOAPActionUse : public GOAPAction {
public:
    explicit GOAPActionUse(AgentHuman* owner) : GOAPAction(E_GOAPAction::Use, owner) {}

    std::string ToString() const override { return "GOAPActionUse"; }
    void InitAction() override;
    void Activate() override;
    void Deactivate() override;
    bool IsActionComplete() override;

    AgentActionRef<> Action;
};

}  // namespace game
