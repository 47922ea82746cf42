/*
 * Wake looks up the components once, Launch sets them going, RestStep is fed the frame time while
 * the body is out, and Stop quiets everything again. Each component is optional and checked at
 * every use, so a Launch before Wake would only record the owner and counters. The rest timer and
 * the sound budget belong to one throw and are reset by Launch.
 */
#include "game/combat/ThrownBody.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/Throw.h"
#include "game/effects/SemanticMaterialManager.h"

namespace game {

engine::Rigidbody* ThrownBody::Body() const {
    return m_Body.Get();
}

AgentHuman* ThrownBody::Owner() const {
    return m_Owner.Get();
}

void ThrownBody::Wake(SceneObject& object) {
    m_Object = &object;
    m_Body = object.GetComponent<engine::Rigidbody>();
    m_Collider = object.GetComponent<Collider>();
    m_Audio = object.GetComponent<engine::AudioSource>();
    m_Animation = object.GetComponent<engine::Animation>();
    if (engine::Rigidbody* body = m_Body.Get()) body->SetSolverIterations(kSolverIterations);
}

void ThrownBody::Launch(const Item::InitData& data, float speed, int hitSoundLimit) {
    m_Owner = data.Owner;
    m_SleepTimer = 0.f;
    m_HitSoundNum = hitSoundLimit;
    if (SceneObject* object = m_Object.Get()) object->GetTransform().SetPosition(data.Pos);
    if (engine::Rigidbody* body = m_Body.Get()) {
        body->SetIsKinematic(false);
        body->SetVelocity(data.Dir * speed);
        // The random vector is at most 1 long, so the spin reaches at most half the launch speed's
        // number: 12 m/s gives up to 6 rad/s.
        body->SetAngularVelocity(Random::InsideUnitSphere() * (speed * 0.5f));
        body->WakeUp();
    }
    if (Collider* collider = m_Collider.Get()) collider->SetEnabled(true);
    // Has to come after the velocity is set, because the path is predicted from what the body
    // reports.
    RefreshPath();
    if (engine::Animation* animation = m_Animation.Get()) animation->Play();
    if (engine::AudioSource* audio = m_Audio.Get()) audio->Play();
}

void ThrownBody::RestStep(float deltaTime) {
    engine::Rigidbody* body = m_Body.Get();
    if (body == nullptr) return;
    m_SleepTimer += deltaTime;
    // Both speeds must be low together, and for long enough. A body thrown straight up is slower
    // than 0.3 m/s near its peak too, but under gravity of 10 for only about 0.06 s, so the timer
    // restarts well before 0.5 s.
    if (body->Velocity().Magnitude() <= kSleepVelocity && body->AngularVelocity().Magnitude() <= kSleepAngularVelocity) {
        if (m_SleepTimer > kSleepAfter && !body->IsSleeping()) body->Sleep();
    } else {
        m_SleepTimer = 0.f;
    }
}

bool ThrownBody::IsOwnerContact(const engine::Collision& collision) const {
    const AgentHuman* owner = m_Owner.Get();
    const Transform* struck = collision.GetTransform();
    // A throw without an owner, or whose owner is gone, has no owner contacts, so every contact
    // counts as a real one.
    if (owner == nullptr || struck == nullptr) return false;
    // Also a collider of the thrower's body that has no rigid body of its own.
    const Collider* collider = collision.GetCollider();
    return struck->IsChildOf(owner->GetTransform()) ||
           (collider != nullptr && collider->GetTransform().IsChildOf(owner->GetTransform()));
}

void ThrownBody::ImpactSound(const engine::Collision& collision) {
    if (m_HitSoundNum <= 0) return;
    if (SemanticMaterialManager* materials = SemanticMaterialManager::Instance())
        materials->SpawnImpactEffect(collision);
    // Spent even when there is no material manager to play the effect; with a limit of 3, later
    // contacts are silent.
    --m_HitSoundNum;
}

AgentHuman* ThrownBody::StruckAgent(const engine::Collision& collision) {
    const Collider* collider = collision.GetCollider();
    return collider != nullptr ? collider->Owner().GetComponentInParent<AgentHuman>() : nullptr;
}

void ThrownBody::RefreshPath() {
    // Cleared before the early returns, so a missing body or a flat or falling throw leaves an
    // empty path and not the last one.
    m_Trajectory.clear();
    const engine::Rigidbody* body = m_Body.Get();
    if (body == nullptr) return;
    const Vector3 velocity = body->Velocity();
    if (velocity.y < kPathMinVerticalSpeed) return;
    Throw::ComputeTrajectory(body->Position(), velocity, kPathDuration, kPathMaxError, m_Trajectory);
    // The result is not needed: when nothing is struck the full four seconds stay.
    Throw::ClipTrajectoryToFirstHit(m_Trajectory);
}

// Leaves the collider, the owner and the last path as they are; Launch wakes the body and starts
// animation and sound again.
void ThrownBody::Stop() {
    if (engine::Rigidbody* body = m_Body.Get()) body->Sleep();
    if (engine::Animation* animation = m_Animation.Get()) animation->Stop();
    if (engine::AudioSource* audio = m_Audio.Get()) audio->Stop();
}

}  // namespace game
