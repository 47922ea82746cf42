#pragma once
// An attack is coming. (Spelled with two m.)

#include "game/characters/AgentAction.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;

class AgentActionIncommingAttack : public AgentAction {
public:
    AgentActionIncommingAttack() : AgentAction(E_AgentActionType::IncommingAttack) {}

    Ref<AgentHuman> Attacker;
    float HitTime = 0.f;  // level time, seconds
};

}  // namespace game
