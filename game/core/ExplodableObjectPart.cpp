/*
 * Moves a piece of debris through two phases, flight and fade, told apart by m_FadeOutTimer.
 * Start() throws the body and starts the particles; Update() then measures how long the piece has
 * been still, and past the limit it stops the physics and begins the fade. Collision callbacks
 * play impact sounds, limited in number and spacing by a timer that Update() counts down during
 * flight. When the fade is over and no particle system is alive, the object switches itself off.
 */
#include "game/core/ExplodableObjectPart.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "game/effects/SemanticMaterialManager.h"
#include "game/foundation/MathUtils.h"

namespace game {
namespace {

const auto s_type = ComponentType<ExplodableObjectPart>("ExplodableObjectPart")
                        .Field("m_ImpulseMin", &ExplodableObjectPart::m_ImpulseMin)
                        .Field("m_ImpulseMax", &ExplodableObjectPart::m_ImpulseMax)
                        .Field("m_HitSoundLimit", &ExplodableObjectPart::m_HitSoundLimit)
                        .Field("m_HitSounds", &ExplodableObjectPart::m_HitSounds);

constexpr float kNewContactSpeed = 0.3f;   // m/s for a sound on a new contact
// Higher than for a new contact, so a piece that slides or rolls along has to move faster to be
// heard.
constexpr float kKeptContactSpeed = 0.5f;  // m/s for a sound on a continuing contact
// Keeps the piece quiet just after launch, when it may still touch its neighbours.
constexpr float kFirstSoundDelay = 0.2f;   // seconds
constexpr float kSoundGap = 0.3f;          // seconds between two impact sounds

}  // namespace

void ExplodableObjectPart::Awake() {
    m_Collider = Owner().GetComponent<Collider>();
    m_Renderer = Owner().GetComponent<engine::Renderer>();
    m_Body = Owner().GetComponent<engine::Rigidbody>();
    for (engine::ParticleSystem* system : Owner().GetComponentsInChildren<engine::ParticleSystem>(true))
        m_Particles.emplace_back(system);
}

void ExplodableObjectPart::Start() {
    if (engine::Rigidbody* body = m_Body.Get()) {
        const Vector3 direction = MathUtils::RandomVectorInsideCone(GetTransform().Forward(), kConeAngle);
        // The cone gives the direction and the range gives the speed: with limits of 3 and 6 the
        // piece leaves at between 3 and 6 m/s.
        body->SetVelocity(direction * Random::Range(m_ImpulseMin, m_ImpulseMax));
        body->SetAngularVelocity(Random::InsideUnitSphere() * kSpin);
        body->WakeUp();
    }
    for (const Ref<engine::ParticleSystem>& system : m_Particles)
        if (engine::ParticleSystem* particles = system.Get()) particles->Play(false);
    m_Time2ImpactSound = kFirstSoundDelay;
}

void ExplodableObjectPart::Update() {
    const float dt = Time::DeltaTime();
    if (!Fading()) {
        m_SleepTimer += dt;
        m_Time2ImpactSound -= dt;
        engine::Rigidbody* body = m_Body.Get();
        // A part without a body reads as motionless and starts to fade once the settle time has
        // passed.
        const Vector3 velocity = body != nullptr ? body->Velocity() : Vector3();
        const Vector3 spin = body != nullptr ? body->AngularVelocity() : Vector3();
        // The z test is stricter than the overall one: 0.15 m/s along z keeps the piece awake,
        // although its speed is under 0.2. Any such motion restarts the count, so the half second
        // of rest must be unbroken.
        if (std::abs(velocity.z) > kDriftZ || velocity.Magnitude() > kSleepVelocity ||
            spin.Magnitude() > kSleepAngularVelocity) {
            m_SleepTimer = 0.f;
        } else if (m_SleepTimer > kSettleTime) {
            // Makes Fading() true, so from the next frame Update() takes the lower branch and does
            // not come back to this one.
            m_FadeOutTimer = 0.f;
            // The body sleeps before its collider is switched off, since an awake body would have
            // nothing left to rest on.
            if (body != nullptr) body->Sleep();
            if (Collider* collider = m_Collider.Get()) collider->SetEnabled(false);
            for (const Ref<engine::ParticleSystem>& system : m_Particles)
                if (engine::ParticleSystem* particles = system.Get()) particles->Stop(false);
        }
        return;
    }
    m_FadeOutTimer += dt;
    if (engine::Renderer* renderer = m_Renderer.Get())
        if (auto material = renderer->GetMaterial())
            material->SetFloat("_Alpha", 1.f - std::min(1.f, m_FadeOutTimer / FadeOutDuration));
    if (m_FadeOutTimer < FadeOutDuration) return;
    // A reference that has gone null counts as finished, and with no particle systems the piece
    // switches off as soon as the fade ends.
    const bool alive = std::any_of(m_Particles.begin(), m_Particles.end(), [](const auto& system) {
        const engine::ParticleSystem* particles = system.Get();
        return particles != nullptr && particles->IsAlive();
    });
    if (!alive) Owner().SetActive(false);
}

void ExplodableObjectPart::OnCollisionEnter(const engine::Collision& collision) {
    ImpactSound(collision, kNewContactSpeed);
}

void ExplodableObjectPart::OnCollisionStay(const engine::Collision& collision) {
    ImpactSound(collision, kKeptContactSpeed);
}

void ExplodableObjectPart::ImpactSound(const engine::Collision& collision, float minSpeed) {
    if (m_HitSoundNum >= m_HitSoundLimit || m_HitSounds.empty() || m_Time2ImpactSound > 0.f) return;
    const float speed = collision.relativeVelocity.Magnitude();
    // This also rules out a speed of zero, by which the next line would divide.
    if (speed <= minSpeed || collision.contacts.empty()) return;
    // Only motion against the contact normal counts as an impact; surfaces that slide along or
    // move apart give zero or more and stay silent.
    if (Vector3::Dot(collision.contacts.front().normal, collision.relativeVelocity / speed) >= 0.f) return;
    SemanticMaterialManager* materials = SemanticMaterialManager::Instance();
    engine::AudioSource* audio = materials != nullptr ? materials->Audio() : nullptr;
    // Leaving here uses up neither the gap nor the sound limit.
    if (audio == nullptr) return;
    audio->PlayOneShot(m_HitSounds[static_cast<size_t>(Random::Range(0, static_cast<int>(m_HitSounds.size())))]);
    m_Time2ImpactSound = kSoundGap;
    ++m_HitSoundNum;
}

}  // namespace game
