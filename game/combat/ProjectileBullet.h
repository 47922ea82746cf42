#pragma once
// The ray-cast bullet of every firearm and the turret. It does all its work in its first physics
// step: one ray of 60 m along its forward axis, every contact on the way handed to what was struck
// (nearest first), the surface impact played where it does not pass, and then it is finished. It
// passes through trigger volumes and through friends of the shooter (a receiver sets
// ignoreThisHit), delivering its hit to each, and stops at the first solid contact nobody waved
// through. Each receiver's damage falls off with its distance from the shot's start.
//
// Template data: {"type": "ProjectileBullet", "fields": {"m_ProjectileTrail": {"ref": ...},
// "m_ScaleProjectile": true}} on the projectile's root object, which may carry a renderer.

#include <vector>

#include "game/combat/HitInfo.h"
#include "game/combat/Projectile.h"

namespace game {

class ProjectileTrail;

class ProjectileBullet : public Projectile {
public:
    static constexpr float ShotCollisionDist = 60.f;  // metres, the length of the bullet's ray

    // Full damage up to EffectiveRange, MaxRangeDamage from MaxRange on and a linear blend between,
    // by the distance of the projectile (standing on the contact a receiver is asked about) from
    // the shot's start less 0.55 m.
    float Damage() const override;
    bool IsFinished() const override { return Processed; }
    void ProjectileDeinit() override {}
    // The base init; with m_ScaleProjectile the model starts with no length; the trail is hidden
    // and the renderer shown.
    void ProjectileInit(Vector3 pos, Vector3 dir, const ProjectileInitSettings& inSettings) override;
    // The one ray, as described above; later steps only count Timer. A shot of the player's counts
    // in the mission's statistics.
    void ProjectileUpdate(float deltaTime) override;

    Ref<ProjectileTrail> m_ProjectileTrail;  // hidden at every init; none for a bullet without one
    bool Hit = false;                        // a solid contact stopped the bullet
    bool m_ScaleProjectile = true;           // the model is stretched in along its length
    bool Processed = false;                  // the step has been done
    Vector3 StartPos;                        // where the shot started
    float Timer = 0.f;                       // seconds since init

protected:
    static constexpr float kStretchPerSecond = 8.f;  // of the model's length, per second

private:
    std::vector<HitInfo> m_Hits;  // the ray's contacts, kept so that a pooled bullet casts without allocating
};

}  // namespace game
