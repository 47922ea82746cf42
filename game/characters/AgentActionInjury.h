#pragma once
// The agent was hurt: by whom, with what, how hard and where.

#include "game/characters/AgentAction.h"
#include "game/characters/E_BodyPart.h"
#include "game/foundation/E_Direction.h"
#include "game/combat/E_WeaponID.h"
#include "game/combat/E_WeaponType.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;

class AgentActionInjury : public AgentAction {
public:
    AgentActionInjury() : AgentAction(E_AgentActionType::Injury) {}

    Ref<AgentHuman> Attacker;
    E_WeaponID FromWeapon = E_WeaponID::None;
    E_WeaponType WeaponType{};
    Vector3 Impuls;
    float Damage = 0.f;  // hit points
    E_BodyPart BodyPart = E_BodyPart::Body;
    bool PlayAnim = true;
    bool Destroy = false;
    E_Direction Direction = E_Direction::Forward;  // where the hit came from
};

}  // namespace game
