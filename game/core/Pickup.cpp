/*
 * Runs one dropped pickup through its states on a timer of real seconds. DroppedOut, PickedUp and
 * Expired set the state and hand a set of effects to StartEffects, which keeps a pointer to it in
 * m_Effects; Update polls AreEffectsFinished and moves on when they end. The object is switched
 * off only after its pickup or expiration effects are over.
 */
#include "game/core/Pickup.h"

#include "engine/anim/AnimationState.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/RotateObject.h"
#include "game/core/TimeManager.h"

namespace game {
namespace {

const auto s_effects = RecordType<Pickup::Effects>("Pickup.Effects")
                           .Field("m_Animation", &Pickup::Effects::m_Animation)
                           .Field("m_Particle", &Pickup::Effects::m_Particle);

}  // namespace

void Pickup::Awake() {
    m_Anim = GetComponent<Animation>();
    m_Rotator = Owner().GetComponentInChildren<RotateObject>(true);
}

void Pickup::Update() {
    if (Time::DeltaTime() <= 0.f) return;
    m_Timer += TimeManager::RealFrameTime();
    switch (m_Status) {
        case E_Status::Activating:
            if (AreEffectsFinished()) m_Status = E_Status::Active;
            break;
        case E_Status::Active:
            // The timer has run since the drop, so with an expiration of 20 s and 1 s of
            // activation effects the pickup is Active for about 19 s.
            if (m_ExpirationTime > 0.f && m_Timer >= m_ExpirationTime) Expired();
            break;
        case E_Status::Deactivating:
            if (AreEffectsFinished()) {
                m_Status = E_Status::Inactive;
                Owner().SetActiveRecursively(false);
            }
            break;
        case E_Status::Inactive:
            break;
    }
    CompensateSlowMotion(TimeManager::SlowMotionShare());
}

void Pickup::CompensateSlowMotion(float Ratio) {
    if (RotateObject* rotator = m_Rotator.Get()) rotator->SetSpeedMultiplier(Ratio);
    // Update may just have found the effects finished, which leaves m_Effects null.
    if (m_Effects == nullptr) return;
    if (Animation* anim = m_Anim.Get(); anim != nullptr && !m_Effects->m_Animation.empty())
        if (engine::AnimationState* state = anim->State(m_Effects->m_Animation)) state->SetSpeed(Ratio);
    if (engine::ParticleSystem* particles = m_Effects->m_Particle.Get()) particles->SetPlaybackSpeed(Ratio);
}

void Pickup::DroppedOut(Vector3 Pos, float Expiration) {
    m_Status = E_Status::Activating;
    m_Timer = 0.f;
    m_ExpirationTime = Expiration;
    Owner().SetActiveRecursively(true);
    GetTransform().SetPosition(Pos);
    StartEffects(m_OnActivationEffects);
    // Pooled objects are dropped again, so a mark from the last drop must not carry over.
    IsMarked = false;
}

void Pickup::PickedUp() {
    m_Status = E_Status::Deactivating;
    StartEffects(m_OnPickupEffects);
}

void Pickup::Expired() {
    m_Status = E_Status::Deactivating;
    OnExpiration();
    StartEffects(m_OnExpirationEffects);
}

void Pickup::StartEffects(const Effects& E) {
    // Only the address is kept, so E has to outlive the effects; the three members of the pickup
    // do.
    m_Effects = &E;
    if (Animation* anim = m_Anim.Get(); anim != nullptr && !E.m_Animation.empty()) anim->Play(E.m_Animation);
    if (engine::ParticleSystem* particles = E.m_Particle.Get()) particles->Play();
}

bool Pickup::AreEffectsFinished() {
    if (m_Effects != nullptr) {
        const Animation* anim = m_Anim.Get();
        if (anim != nullptr && !m_Effects->m_Animation.empty() && anim->IsPlaying(m_Effects->m_Animation)) return false;
        const engine::ParticleSystem* particles = m_Effects->m_Particle.Get();
        // Particles already emitted can outlast the emission, hence IsAlive besides IsPlaying.
        if (particles != nullptr && (particles->IsPlaying() || particles->IsAlive())) return false;
    }
    m_Effects = nullptr;
    return true;
}

bool Pickup::CanBePickedUp(bool EndOfMission) const {
    if (m_Status == E_Status::Active) return true;
    return m_Status == E_Status::Activating && EndOfMission;
}

}  // namespace game
