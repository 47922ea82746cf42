#pragma once
// What every pooled projectile shares (bullets, pellets, melee sweeps, vomit, rockets): the record
// of the current shot, the two flags hit receivers set, and the kind its pool stamped on it. A kind
// decides how it flies and what it strikes by overriding the flight operations. The projectile
// manager takes it from a pool, initialises it, steps it each physics step until it is finished and
// then gives it back.

#include "game/combat/E_ProjectileType.h"
#include "game/combat/ProjectileInitSettings.h"
#include "game/foundation/Engine.h"

namespace game {

class Projectile : public Component {
public:
    // The damage of this hit; the shot's Damage unless a kind says otherwise.
    virtual float Damage() const { return Settings.Damage; }
    // True once the projectile has done its work and may go back to its pool.
    virtual bool IsFinished() const = 0;
    // Undoes what ProjectileInit set up.
    virtual void ProjectileDeinit() = 0;
    // Places the projectile at `pos` with its forward axis along `dir`, takes its copy of the shot's
    // record and clears both hit flags. Kinds call this first.
    virtual void ProjectileInit(Vector3 pos, Vector3 dir, const ProjectileInitSettings& inSettings);
    // One physics step of flight, `deltaTime` seconds.
    virtual void ProjectileUpdate(float deltaTime) = 0;

    const Ref<AgentHuman>& Agent() const { return Settings.Agent; }
    float BodyPartDamageModif() const { return Settings.BodyPartDamageModif; }
    float Impuls() const { return Settings.Impuls; }
    float Speed() const { return Settings.Speed; }
    E_WeaponID Weapon() const { return Settings.Weapon; }
    E_WeaponType WeaponType() const { return Settings.WeaponType; }

    ProjectileInitSettings Settings;
    bool hitProcessed = false;   // a receiver applied the hit (the shot counts as a hit)
    bool ignoreThisHit = false;  // a receiver wants the projectile to fly on through this contact
    E_ProjectileType ProjectileType = E_ProjectileType::None;  // stamped by its pool when taken
};

}  // namespace game
