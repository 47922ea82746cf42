#pragma once
// Use a level object.

#include "game/characters/AgentAction.h"
#include "game/core/InteractionObject.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentActionUse : public AgentAction {
public:
    AgentActionUse() : AgentAction(E_AgentActionType::Use) {}

    Ref<InteractionObject> InterObj;  // the object to use
};

}  // namespace game
