#pragma once
// Use a level object.

#include "game/characters/AgentAction.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentActionUse : public AgentAction {
public:
    AgentActionUse() : AgentAction(E_AgentActionType::Use) {}

    Ref<Component> InterObj;  // the interaction object
};

}  // namespace game
