#pragma once
// The player moves as its desires steer; no data.

#include "game/characters/AgentAction.h"

namespace game {

class AgentActionMove : public AgentAction {
public:
    AgentActionMove() : AgentAction(E_AgentActionType::Move) {}
};

}  // namespace game
