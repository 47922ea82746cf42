#pragma once
// The agent stands idle; no data.

#include "game/characters/AgentAction.h"

namespace game {

class AgentActionIdle : public AgentAction {
public:
    AgentActionIdle() : AgentAction(E_AgentActionType::Idle) {}
};

}  // namespace game
