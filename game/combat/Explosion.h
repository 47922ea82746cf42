#pragma once
// A blast, taken from the mission's ExplosionCache. It acts once, in the first frame after it is
// placed: plays its particles and sound, asks for a screen shock wave, and deals area damage with
// a linear fall-off to every agent, hit zone and damageable object around it whose line to the
// centre no solid collider blocks. Then it waits until its particles and sound have ended and goes
// back to its pool (or, made outside any pool, destroys its object).
//
// Template data: {"type": "Explosion", "fields": {"m_DamageRadius": 3, "m_MaxDamageRadius": 0.5,
// "m_MaxDamage": 10, "m_GenerateWaveFX": false}} on the explosion's root object, which may carry an
// audio source and particle systems (on itself and below).

#include <memory>
#include <vector>

#include "game/combat/E_WeaponID.h"
#include "game/combat/E_WeaponType.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/Engine.h"

namespace game {

class Agent;

class Explosion : public Component {
public:
    // Caches the object and its particle systems; damage and radii from the template values.
    void Awake() override;
    // The first frame: Explode. Later frames: CleanUp once particles and sound have ended.
    void Update() override;
    void OnDestroy() override;

    // Particles (unless a low-grade device has the camera within m_ParticleCriticalDistance),
    // sound, wave, and ApplyDamage when damage and radius are above 0. Once per placement.
    void Explode();
    // Every collider in the damage sphere (all layers but "EnemyBox"), each agent damaged once
    // through the first of its colliders the blast reaches; otherwise a hit zone or a destructible
    // object on the collider's own object.
    void ApplyDamage();
    // The damage the victim collider takes (-1 when out of reach or blocked) and the unit impulse
    // from the blast towards it.
    float ComputeDamage(bool inAgent, Collider& inVictim, Vector3 inExplosionPos, Vector3& outInpuls) const;
    // Where the blast aims on the victim: where the line from the blast to the centre of the
    // collider's bounds enters them, or the blast itself when inside.
    Vector3 GetTargetPoint(bool TargetIsAgent, Collider& Target, Vector3 ExplosionPos) const;
    // Whether a solid collider other than the victim, not on a noBlocking node, lies on the line
    // (layers but "Enemy", "EnemyBox" and "Ignore Raycast").
    bool IsCollisionBetween(Vector3 inFrom, Vector3 inTo, const Collider& inVictim) const;
    bool IgnoreInBlockingTest(const Transform* inTransform) const;
    void GenerateWaveFX();
    // Back to the mission's cache when it came from one; else the object is destroyed.
    void CleanUp();
    // Called by the cache on return: stops effects and sound, clears causer, weapon and
    // exemptions, and restores damage and radii.
    void Reset();

    bool Exploded() const { return m_Exploded; }

    // ----- Template values -----
    float m_DamageRadius = 5.f;
    float m_MaxDamageRadius = 0.f;
    float m_MaxDamage = 5.f;
    E_WeaponType m_WeaponType = E_WeaponType::Explosion;
    bool m_GenerateWaveFX = false;
    float m_WaveFXDelay = 0.f;
    float m_WaveFXAmplitudeMin = 1.f;
    float m_WaveFXAmplitudeMax = 1.f;
    float m_WaveFXFreq = 20.f;
    float m_WaveFXDuration = 1.5f;
    float m_WaveFXRadiusMin = 0.1f;
    float m_WaveFXRadiusMax = 1.f;
    float m_WaveFXSpeed = 1.3f;
    float m_WaveFXMaxWrldDist = 30.f;
    float m_ParticleCriticalDistance = 5.f;  // metres; negative: always play the particles

    // ----- Set by the cache and by the caller that takes the explosion -----
    std::shared_ptr<Prefab> cacheKey;  // the template of the pool it came from
    Ref<Agent> causer;
    float damage = 5.f;           // at the centre
    float damageMaxRadius = 0.f;  // full damage up to here
    float damageRadius = 5.f;     // nothing at or beyond
    E_WeaponID FromWeapon = E_WeaponID::None;
    std::vector<Ref<Transform>> noBlocking;  // colliders on these nodes never block the blast

private:
    bool m_Exploded = false;
    std::vector<Ref<engine::ParticleSystem>> m_Emitters;
};

}  // namespace game
