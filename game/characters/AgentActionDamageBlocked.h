/*
 * Carries a blocked blow to the agent; Reset clears BreakBlock alone, so Attacker keeps its
 * previous value until the sender sets it.
 */
#pragma once
// A blow was blocked.

#include "game/characters/AgentAction.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;

class AgentActionDamageBlocked : public AgentAction {
public:
    AgentActionDamageBlocked() : AgentAction(E_AgentActionType::DamageBlocked) {}

    void Reset() override {
        BreakBlock = false;
    }

    Ref<AgentHuman> Attacker;
    bool BreakBlock = false;
};

}  // namespace game
