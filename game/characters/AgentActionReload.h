#pragma once
// Reload the weapon in hand; no data.

#include "game/characters/AgentAction.h"

namespace game {

class AgentActionReload : public AgentAction {
public:
    AgentActionReload() : AgentAction(E_AgentActionType::Reload) {}
};

}  // namespace game
