/*
 * Carries a roll request; Reset drops the target, so a reused action does not roll towards an
 * earlier agent.
 */
#pragma once
// A roll aside.

#include "game/characters/AgentAction.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;

class AgentActionRoll : public AgentAction {
public:
    AgentActionRoll() : AgentAction(E_AgentActionType::Roll) {}

    void Reset() override {
        ToTarget = nullptr;
    }

    Vector3 Direction;  // world
    Ref<AgentHuman> ToTarget;
};

}  // namespace game
