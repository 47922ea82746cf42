#pragma once
// Plays the scripted animation the agent was asked for (AgentHuman::PlayAnim stored its name and
// invulnerability in the desires); lowers the world state's PlayAnim when it ends.

#include "game/ai/GOAPAction.h"
#include "game/characters/AgentAction.h"

namespace game {

class AgentActionPlayAnim;

class GOAPActionPlayAnim : public GOAPAction {
public:
    explicit GOAPActionPlayAnim(AgentHuman* owner) : GOAPAction(E_GOAPAction::PlayAnim, owner) {}
    std::string ToString() const override { return "GOAPActionPlayAnim"; }

    void InitAction() override;
    void Activate() override;
    void Deactivate() override;
    bool IsActionComplete() override;

    AgentActionRef<AgentActionPlayAnim> Action;
};

}  // namespace game
