/*
 * A gob's flight runs on one clock, FlightTime. ProjectileInit plans the arc and sets the clock
 * below zero, ProjectileUpdate counts it up and then places the gob on the arc, and Explode ends
 * the flight by setting m_Finished, after which updates do nothing until the next ProjectileInit.
 * CurrentParticle is shared by the trail and the splash, so each stage must drop or forget the old
 * effect before it stores a new one.
 */
#include "game/combat/ProjectileVomit.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Instantiate.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/ExplosionCache.h"
#include "game/combat/HitDetection.h"
#include "game/combat/Throw.h"
#include "game/core/Mission.h"
#include "game/core/ObjectLayer.h"

namespace game {
namespace {

const auto s_type = ComponentType<ProjectileVomit>("ProjectileVomit")
                        .Field("m_HitSoundLimit", &ProjectileVomit::m_HitSoundLimit)
                        .Field("m_Explosion", &ProjectileVomit::m_Explosion)
                        .Field("ParticleFly", &ProjectileVomit::ParticleFly)
                        .Field("ParticleHit", &ProjectileVomit::ParticleHit);

constexpr float kSqrt2 = 1.4142f;
constexpr float kSplashLifetime = 3.f;  // seconds; longer than the shipped splashes play

void PlayParticles(SceneObject& object) {
    for (engine::ParticleSystem* system : object.GetComponentsInChildren<engine::ParticleSystem>(true)) system->Play(false);
}

}  // namespace

void ProjectileVomit::Awake() {
    if (AudioSource* source = Owner().GetComponent<AudioSource>()) Audio = source;
}

void ProjectileVomit::OnDestroy() {
    // Gives up this object's share of the explosion prefab. A splash still held in CurrentParticle
    // goes with the projectile too, even if its own lifetime has not run out.
    m_Explosion.reset();
    DropCurrentParticle();
}

void ProjectileVomit::DropCurrentParticle() {
    if (SceneObject* particle = CurrentParticle.Get()) {
        for (engine::ParticleSystem* system : particle->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            system->Stop(false);
            system->Clear(false);
        }
        Destroy(*particle);
    }
    CurrentParticle = nullptr;
}

void ProjectileVomit::ProjectileInit(Vector3 pos, Vector3 dir, const ProjectileInitSettings& inSettings) {
    Projectile::ProjectileInit(pos, dir, inSettings);
    m_Finished = false;
    // The splash of the last flight stays in the scene to play out; the new flight forgets it.
    CurrentParticle = nullptr;
    ComputeTrajectoryLight(dir);
    // Ends a ShowFlyParticle still waiting from an earlier flight, which would otherwise add a
    // second trail to this one.
    StopAllRoutines();
    StartRoutine(ShowFlyParticle());
    // Must follow ComputeTrajectoryLight, which sets FlightTime to 0; in the other order the gob
    // would start without its delay.
    FlightTime = -kLaunchDelay;
}

Routine ProjectileVomit::ShowFlyParticle() {
    // The same delay that FlightTime counts down, so trail and sound begin about when the gob
    // starts to move.
    co_await engine::WaitSeconds(kLaunchDelay);
    if (ParticleFly != nullptr) {
        SceneObject& particle = engine::Instantiate(*ParticleFly, &GetTransform());
        particle.GetTransform().SetLocalPosition(Vector3::Zero());
        PlayParticles(particle);
        CurrentParticle = particle;
    }
    if (AudioSource* audio = Audio.Get()) audio->Play();
}

void ProjectileVomit::ComputeTrajectoryLight(Vector3 dir) {
    Speed = 0.f;
    Duration = 0.f;
    FlightTime = 0.f;
    HitTime = 0.f;
    StartPos = GetTransform().Position();
    const Vector3 destination = Settings.Destination;
    Speed = Throw::ComputeMinSpeed(StartPos, destination);
    Vector3 velocity;
    if (Throw::ComputeVelocity(StartPos, destination, Speed, velocity)) {
        Velocity = velocity;
        // Measured from the velocity found, not from Speed, because ComputeVelocity may return a
        // vector of another length.
        Duration = Throw::ComputeDuration(StartPos, destination, Velocity);
    } else {
        Velocity = dir.Normalized() * Speed;
        // A launch at 45 degrees covers level ground at Speed / sqrt(2), hence the factor: 10 m at
        // 10 m/s gives 1.41 s, and 6.41 s once the overrun is added.
        Duration = Vector3::Distance(StartPos, destination) / Speed * kSqrt2;
    }
    Duration += kFlightOverrun;
}

void ProjectileVomit::ProjectileUpdate(float deltaTime) {
    if (m_Finished) return;
    if (FlightTime < 0.f) {
        FlightTime += deltaTime;
        return;
    }
    // HitTime counts only when above 0, since 0 stands for no obstacle; without that test the gob
    // would burst on its first moving step.
    if ((HitTime > 0.f && FlightTime >= HitTime) || FlightTime >= Duration) {
        Explode();
        return;
    }
    Transform& node = GetTransform();
    const Vector3 from = node.Position();
    const Vector3 to = Throw::ComputePosition(StartPos, Velocity, FlightTime);
    node.SetPosition(to);
    const float length = Vector3::Distance(from, to);
    const float speed = Velocity.Magnitude();
    // Both values are divisors below. A step that does not move the gob, such as one at FlightTime
    // 0 from StartPos, casts no ray.
    if (length > 0.f && speed > 0.f) {
        const std::vector<HitInfo> hits = HitDetection::RayCast(from, (to - from) / length, length, ShotLayersMask());
        // A contact only sets the time of the burst, which a later step carries out. With
        // FlightTime 0.50, a contact 0.2 m along the ray and a launch speed of 10 m/s, HitTime is
        // 0.52, and a next step at 0.53 explodes.
        if (!hits.empty()) HitTime = FlightTime + hits.front().data.distance / speed;
    }
    FlightTime += deltaTime;
}

void ProjectileVomit::Explode() {
    m_Finished = true;
    // The trail has to go before CurrentParticle takes the splash, or nothing would refer to it
    // any more and it could not be removed here.
    DropCurrentParticle();
    const Transform& node = GetTransform();
    if (ParticleHit != nullptr) {
        SceneObject& splash = engine::Instantiate(*ParticleHit, node.Position(), node.Rotation());
        PlayParticles(splash);
        CurrentParticle = splash;
        // The splash plays out on its own and is then removed, so a long level does not collect
        // finished splashes.
        Destroy(splash, kSplashLifetime);
    }
    // The splash is already playing, so a missing prefab, mission or explosion costs only the
    // blast.
    if (m_Explosion == nullptr) return;
    Mission* mission = Mission::Instance();
    if (mission == nullptr) return;
    // Handed to the explosion with the gob's own transform and, when it still exists, the one the
    // settings say to ignore.
    std::vector<Ref<Transform>> exempt;
    exempt.emplace_back(GetTransform());
    if (Transform* ignore = Settings.IgnoreTransform.Get()) exempt.emplace_back(*ignore);
    Explosion* explosion = mission->Explosions().Get(m_Explosion, node.Position(), node.Rotation(), std::move(exempt));
    if (explosion == nullptr) return;
    explosion->causer = Ref<game::Agent>(Settings.Agent);
    explosion->damage = Settings.Damage;
    // Every kind other than VomitGreen is credited as VomitRed.
    explosion->FromWeapon = ProjectileType == E_ProjectileType::VomitGreen ? E_WeaponID::VomitGreen : E_WeaponID::VomitRed;
}

}  // namespace game
