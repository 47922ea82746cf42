#pragma once
// The record that describes one shot: damage, push, speed, ranges, the destination of an arc, the
// shooter credited with the damage, the weapon and the node the shot does not strike. A weapon
// passes the same record for all of its shots; a projectile keeps its own copy for its flight.

#include "game/combat/E_WeaponID.h"
#include "game/combat/E_WeaponType.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;

// The values of a shot as edited on a component (the test launcher builds shots from them).
struct ProjectileInitSettingsInspector {
    float Damage = 0.f;
    float Impuls = 0.f;
    float Speed = 10.f;  // metres per second
};

class ProjectileInitSettings {
public:
    ProjectileInitSettings() = default;
    ProjectileInitSettings(const ProjectileInitSettings&) = default;
    ProjectileInitSettings& operator=(const ProjectileInitSettings&) = default;
    // Damage, Impuls and Speed from the inspector record; the rest at their defaults.
    explicit ProjectileInitSettings(const ProjectileInitSettingsInspector& inspector);

    float Damage = 0.f;
    float BodyPartDamageModif = 0.f;  // factor for limb damage
    float Impuls = 0.f;               // push along the shot
    float Speed = 10.f;               // metres per second (the rocket)
    float EffectiveRange = 0.f;       // metres of full damage (bullets, melee)
    float MaxRange = 0.f;             // metres from which MaxRangeDamage applies (bullets)
    float MaxRangeDamage = 0.f;
    Vector3 Destination;              // world point an arc is aimed at (the vomit)
    Ref<AgentHuman> Agent;            // the shooter; null for none
    E_WeaponID Weapon = E_WeaponID::None;
    E_WeaponType WeaponType = E_WeaponType::Unknown;
    Ref<Transform> IgnoreTransform;   // the node the shot does not strike; null for none
};

}  // namespace game
