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

struct HitInfo;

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

    // The shot's record. Each projectile keeps its own copy for its flight rather than a reference
    // to its weapon's record: a pooled shot can outlive the weapon or turret that fired it (the
    // level's end, a turret spent while its last shots resolve), and a weapon may change its record
    // between shots. The copy holds only values and checked handles, so it costs no allocation.
    ProjectileInitSettings Settings;
    bool hitProcessed = false;   // a receiver applied the hit (the shot counts as a hit)
    bool ignoreThisHit = false;  // a receiver wants the projectile to fly on through this contact
    E_ProjectileType ProjectileType = E_ProjectileType::None;  // stamped by its pool when taken

protected:
    static constexpr float kShotStartBehind = 0.55f;  // metres: a hand weapon's shot starts behind the camera

    // Every layer but "Ignore Raycast" and "Ignore Bullets": what shots and blows strike.
    static int ShotLayersMask();
    // True when the contact's collider, or the rigid body it moves with, is the shot's IgnoreTransform.
    bool IsIgnored(const HitInfo& hit) const;
    // Hands the contact to what was struck and plays its effects. True for a solid contact nobody
    // waved through, which the caller takes as its end point (the renderer is then hidden); false
    // for a trigger volume or a friend of the shooter, whom the projectile passes.
    bool Strike(const HitInfo& hit);
    // Hands the contact to what was struck: the hit zone's OnProjectileHit, or else the message
    // "OnProjectileHit" (with this projectile) to every component of the struck collider's object,
    // none being required.
    void DeliverHit(const HitInfo& hit);
    // Reads and clears ignoreThisHit: whether the last receiver waved the projectile through.
    bool TakeIgnoreThisHit();
    // The droplet on a struck fluid surface, then the surface impact unless the contact is a trigger
    // volume that is no fluid surface. The impact itself is SpawnImpactEffect.
    void PlayContactEffects(const HitInfo& hit);
    // The particle and sound of the surface struck, through the level's surface materials.
    virtual void SpawnImpactEffect(const HitInfo& hit);
    // A shot of the player's counts in the mission's statistics, as a hit when a receiver applied it.
    void CountShot() const;
    // Shows or hides the projectile's own renderer, when it has one.
    void ShowRenderer(bool show);
    // The distance of the projectile from `start`, less the part of the shot behind the camera.
    float TravelledFrom(Vector3 start) const;
};

}  // namespace game
