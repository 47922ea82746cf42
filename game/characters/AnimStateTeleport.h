#pragma once
// A state for the Teleport action that no machine maps: agents move to a place through
// AgentHuman::Teleport instead. Activated anyway, it stops the agent's motion and reports that
// teleporting is not supported here; it takes no action and does nothing per frame.

#include "game/characters/AnimState.h"

namespace game {

class AnimStateTeleport : public AnimState {
public:
    using AnimState::AnimState;
    std::string_view Name() const override { return "AnimStateTeleport"; }

    bool HandleNewAction(AgentAction* /*action*/) override { return false; }
    void OnActivate(AgentAction* action) override;
};

}  // namespace game
