#pragma once
// The weapons holder's attack while the trigger is held.

#include "game/characters/AgentAction.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentActionAttack : public AgentAction {
public:
    AgentActionAttack() : AgentAction(E_AgentActionType::Attack) {}

    Vector3 AttackDir;  // world, unit
};

}  // namespace game
