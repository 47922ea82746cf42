#pragma once
// A spit at the target.

#include "game/characters/AgentAction.h"
#include "game/foundation/Engine.h"
#include "game/characters/E_WeaponAction.h"

namespace game {

class AgentActionAttackVomit : public AgentAction {
public:
    AgentActionAttackVomit() : AgentAction(E_AgentActionType::AttackVomit) {}

    Vector3 AttackDir;  // world, unit
    E_WeaponAction WeaponAction = E_WeaponAction::Vomit;
};

}  // namespace game
