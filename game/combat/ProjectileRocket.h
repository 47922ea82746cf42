#pragma once
// A homing rocket of the projectile manager's kind: it flies at the shot's speed along its forward
// axis, turning towards its target's chest by at most m_AngularSpeed, and bursts into m_Explosion
// (credited to the shooter, of the shot's damage) at the first solid thing it strikes; trigger
// volumes it passes are told with "OnProjectileHit". Without a shooter in the shot it goes for the
// player. No projectile kind names it and no level pools it; a pool made for it drives it.
//
// Template data: {"type": "ProjectileRocket", "fields": {"m_Explosion": {"resource":
// "Items/Explosions/Grenade"}, "m_AngularSpeed": 90}} on the rocket's root object.

#include <memory>

#include "game/combat/Projectile.h"

namespace game {

class Agent;

class ProjectileRocket : public Projectile {
public:
    static constexpr float kSweepRadius = 0.1f;  // metres, the rocket's body

    bool IsFinished() const override { return Hit; }
    void ProjectileInit(Vector3 pos, Vector3 dir, const ProjectileInitSettings& inSettings) override;
    void ProjectileDeinit() override;
    void ProjectileUpdate(float deltaTime) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Of the current zone's enemies, the nearest living one whose chest lies within `inMaxAngle`
    // degrees of the forward axis; null without a zone or such an enemy.
    game::Agent* FindBestTarget(float inMaxAngle) const;
    // From `inFrom` towards `inTo` by min(1, inTime / (angle between them / inRotSpeed)).
    static Quaternion RotateToward(Quaternion inFrom, Quaternion inTo, float inRotSpeed, float inTime);
    // Sets Hit and bursts.
    void HitReaction();
    game::Agent* Target() const;
    void SetTarget(game::Agent* target);

    std::shared_ptr<Prefab> m_Explosion;
    Vector3 m_ExplosionOffset;
    float m_AngularSpeed = 90.f;  // degrees per second
    bool Hit = false;

private:
    void SpawnExplosion();

    Ref<game::Agent> m_Target;
};

}  // namespace game
