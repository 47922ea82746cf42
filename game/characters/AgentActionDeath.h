/*
 * Carries the details of a death to the agent that handles it. There is no Reset here, so an
 * action reused from the pool still holds the values of its previous death until the sender
 * overwrites them.
 */
#pragma once
// The agent dies: by whom, with what and where.

#include "game/characters/AgentAction.h"
#include "game/foundation/Engine.h"
#include "game/characters/E_BodyPart.h"
#include "game/characters/E_CriticalHitType.h"
#include "game/combat/E_WeaponID.h"
#include "game/combat/E_WeaponType.h"

namespace game {

class AgentHuman;

class AgentActionDeath : public AgentAction {
public:
    AgentActionDeath() : AgentAction(E_AgentActionType::Death) {}

    Ref<AgentHuman> Attacker;
    E_CriticalHitType DecapType = E_CriticalHitType::None;
    E_WeaponID FromWeapon = E_WeaponID::None;
    E_WeaponType WeaponType{};
    Vector3 Impuls;
    E_BodyPart BodyPart = E_BodyPart::Body;
    bool BodyDisintegrated = true;
    float Damage = 0.f;  // hit points
};

}  // namespace game
