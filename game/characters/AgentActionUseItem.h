#pragma once
// Use the gadget in hand.

#include "game/characters/AgentAction.h"

namespace game {

class AgentActionUseItem : public AgentAction {
public:
    AgentActionUseItem() : AgentAction(E_AgentActionType::UseItem) {}

    void Reset() override {
        Throw = false;
    }

    bool Throw = false;
};

}  // namespace game
