/*
 * Carries a knockdown with its attacker, weapon type, impulse and duration; without a Reset here,
 * a reused action keeps these values until the sender sets them.
 */
#pragma once
// Knocked to the ground.

#include "game/characters/AgentAction.h"
#include "game/foundation/Engine.h"
#include "game/combat/E_WeaponType.h"

namespace game {

class AgentHuman;

class AgentActionKnockdown : public AgentAction {
public:
    AgentActionKnockdown() : AgentAction(E_AgentActionType::Knockdown) {}

    Ref<AgentHuman> Attacker;
    E_WeaponType FromWeapon{};
    Vector3 Impuls;
    float Time = 0.f;  // seconds
};

}  // namespace game
