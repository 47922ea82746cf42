#pragma once
// A grab contest against an enemy.

#include "game/characters/AgentAction.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;

class AgentActionContest : public AgentAction {
public:
    AgentActionContest() : AgentAction(E_AgentActionType::Contest) {}

    Ref<AgentHuman> Enemy;
    float Time = 0.f;  // seconds
};

}  // namespace game
