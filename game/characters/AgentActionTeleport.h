#pragma once
// Move at once to a place.

#include "game/characters/AgentAction.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentActionTeleport : public AgentAction {
public:
    AgentActionTeleport() : AgentAction(E_AgentActionType::Teleport) {}

    Vector3 Destination;
    Quaternion Rotation;
};

}  // namespace game
