#pragma once
// A debris part of an exploded barrel: on its first frame it flies off along its forward axis
// (within 15 degrees) spinning, plays its particles, knocks with a few impact sounds, and once it
// has lain still for half a second it fades out over FadeOutDuration through the material value
// "_Alpha" and switches itself off when its particles have died. A drift along z (a slow fall)
// keeps it from settling.
//
// Level data: {"type": "ExplodableObjectPart", "fields": {"m_ImpulseMin": 3, "m_ImpulseMax": 6,
// "m_HitSoundLimit": 3, "m_HitSounds": [...]}} beside a rigid body, a collider and a mesh renderer.

#include <memory>
#include <vector>

#include "game/foundation/Engine.h"

namespace engine {
class AudioClip;
struct Collision;
class ParticleSystem;
class Renderer;
class Rigidbody;
}  // namespace engine

namespace game {

class ExplodableObjectPart : public Component {
public:
    static constexpr float FadeOutDuration = 1.0f;     // seconds
    static constexpr float kSleepVelocity = 0.2f;       // m/s under which the part counts as still
    static constexpr float kSleepAngularVelocity = 4.f;  // rad/s likewise
    static constexpr float kDriftZ = 0.1f;              // m/s along z that keeps it awake
    static constexpr float kSettleTime = 0.5f;          // seconds still before the fade starts
    static constexpr float kConeAngle = 15.f;           // degrees around the forward axis
    static constexpr float kSpin = 50.f;                // rad/s, times a point in the unit sphere

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

    bool Fading() const { return m_FadeOutTimer >= 0.f; }

    // ----- Level data -----
    float m_ImpulseMin = 0.f;  // m/s
    float m_ImpulseMax = 0.f;  // m/s
    int m_HitSoundLimit = 3;
    std::vector<std::shared_ptr<engine::AudioClip>> m_HitSounds;

    float m_FadeOutTimer = -1.f;  // seconds into the fade; -1 while not fading
    float m_SleepTimer = 0.f;
    float m_Time2ImpactSound = 0.f;
    int m_HitSoundNum = 0;

private:
    void ImpactSound(const engine::Collision& collision, float minSpeed);

    Ref<Collider> m_Collider;
    Ref<engine::Renderer> m_Renderer;
    Ref<engine::Rigidbody> m_Body;
    std::vector<Ref<engine::ParticleSystem>> m_Particles;
};

}  // namespace game
