#pragma once
// Walk or run to a place along the navigation mesh.

#include "game/characters/AgentActionGoToBase.h"

namespace game {

class AgentActionGoTo : public AgentActionGoToBase {
public:
    AgentActionGoTo() : AgentActionGoToBase(E_AgentActionType::Goto) {}

    void Reset() override {
        AgentActionGoToBase::Reset();
        ReselectMoveAnim = false;
    }

    bool ReselectMoveAnim = false;  // choose the move clip again while on the way
};

}  // namespace game
