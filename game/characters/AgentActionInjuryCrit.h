#pragma once
// A critical injury; no data.

#include "game/characters/AgentAction.h"

namespace game {

class AgentActionInjuryCrit : public AgentAction {
public:
    AgentActionInjuryCrit() : AgentAction(E_AgentActionType::InjuryCrit) {}
};

}  // namespace game
