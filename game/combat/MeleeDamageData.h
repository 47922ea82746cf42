#pragma once
// The record of a blow delivered by contact rather than by a projectile: who struck, how hard,
// the push and the kind of weapon. Kinds of blow that carry more derive from it.

#include "game/combat/E_WeaponType.h"
#include "game/foundation/Engine.h"

namespace game {

class Agent;

class MeleeDamageData {
public:
    MeleeDamageData() = default;
    MeleeDamageData(const MeleeDamageData&) = default;
    MeleeDamageData& operator=(const MeleeDamageData&) = default;
    virtual ~MeleeDamageData() = default;

    Ref<Agent> Attacker;  // null for none
    float Damage = 0.f;         // hit points
    Vector3 Impulse;            // zero when constructed
    E_WeaponType WeaponType = E_WeaponType::Unknown;
};

}  // namespace game
