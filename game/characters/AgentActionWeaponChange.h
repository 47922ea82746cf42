/*
 * Names the weapon to change to; a reused action keeps the earlier NewWeapon until it is set.
 */
#pragma once
// Change to another weapon.

#include "game/characters/AgentAction.h"
#include "game/combat/E_WeaponID.h"

namespace game {

class AgentActionWeaponChange : public AgentAction {
public:
    AgentActionWeaponChange() : AgentAction(E_AgentActionType::WeaponChange) {}

    E_WeaponID NewWeapon = E_WeaponID::None;
};

}  // namespace game
