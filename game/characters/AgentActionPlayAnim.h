#pragma once
// Play a clip by name.

#include <string>

#include "game/characters/AgentAction.h"
#include "game/characters/E_TriState.h"

namespace game {

class AgentActionPlayAnim : public AgentAction {
public:
    AgentActionPlayAnim() : AgentAction(E_AgentActionType::PlayAnim) {}

    std::string AnimName;
    E_TriState Invulnerable = E_TriState::False;
};

}  // namespace game
