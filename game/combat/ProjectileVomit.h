#pragma once
// A gob of vomit spat by a zombie: it holds still for 0.3 s while its trail comes up, then flies on
// the least-speed ballistic arc to the settings' Destination (the target's eyes when it was spat),
// one short ray per physics step ahead of it, and bursts at the moment the arc met something, or
// 5 s after its aim time when it met nothing. The burst plays the splash and takes the explosion of
// m_Explosion from the mission's pools, credited to the zombie, of the settings' Damage and the
// weapon VomitRed or VomitGreen by the projectile's kind. The launch direction is used only when no
// arc reaches the destination.
//
// Template data: {"type": "ProjectileVomit", "fields": {"m_Explosion": {"resource":
// "Weapons/Explosions/VomitRed"}, "ParticleFly": {"resource": ...}, "ParticleHit": {"resource": ...}}}
// on the projectile's root object, which may carry the spitting sound's audio source.

#include <memory>
#include <vector>

#include "game/ai/IImportantObject.h"
#include "game/combat/Projectile.h"

namespace game {

class ProjectileVomit : public Projectile, public IImportantObject {
public:
    static constexpr float kLaunchDelay = 0.3f;    // seconds the gob holds still
    static constexpr float kFlightOverrun = 5.f;   // seconds it flies on past its aim time

    void Awake() override;
    void OnDestroy() override;

    bool IsFinished() const override { return m_Finished; }
    void ProjectileDeinit() override {}
    void ProjectileInit(Vector3 pos, Vector3 dir, const ProjectileInitSettings& inSettings) override;
    void ProjectileUpdate(float deltaTime) override;

    SceneObject* GetSceneObject() override { return &Owner(); }
    E_ImportantObjectType GetImportantObjectType() const override { return E_ImportantObjectType::Vomit; }

    // The arc from the current position to Destination (see above): Speed, Velocity, Duration.
    void ComputeTrajectoryLight(Vector3 dir);
    // The burst: splash, explosion, finished.
    void Explode();

    // ----- Template values -----
    int m_HitSoundLimit = 3;
    std::shared_ptr<Prefab> m_Explosion;  // none: the gob bursts harmlessly
    std::shared_ptr<Prefab> ParticleFly;
    std::shared_ptr<Prefab> ParticleHit;

    // ----- Flight -----
    Ref<AudioSource> Audio;
    Ref<SceneObject> CurrentParticle;  // the trail while flying, the splash after the burst
    float Duration = 0.f;
    float FlightTime = 0.f;  // negative while the launch delay runs
    float HitTime = 0.f;     // 0 while no obstacle is known
    bool m_Finished = false;
    float Speed = 0.f;
    Vector3 StartPos;
    Vector3 Velocity;

private:
    Routine ShowFlyParticle();
    void DropCurrentParticle();
};

}  // namespace game
