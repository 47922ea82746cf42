#pragma once
// A blow with a hand (or a bite).

#include "game/characters/AgentAction.h"
#include "game/foundation/Engine.h"
#include "game/characters/E_WeaponAction.h"

namespace game {

class AgentActionAttackMelee : public AgentAction {
public:
    AgentActionAttackMelee() : AgentAction(E_AgentActionType::AttackMelee) {}

    Vector3 AttackDir;  // world, unit
    E_WeaponAction WeaponAction = E_WeaponAction::MeleeLeft;  // kept from its last use
};

}  // namespace game
