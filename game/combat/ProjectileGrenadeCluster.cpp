/*
 * Carries a cluster grenade through two states split by m_Released. Before the release the thrown
 * body moves, sounds and rests, until the fuse from Init or a contact calls Explode. After it the
 * object is only a hidden host for the activation effects, and Update removes it when they are
 * over.
 */
#include "game/combat/ProjectileGrenadeCluster.h"

#include "engine/data/Instantiate.h"
#include "engine/physics/Collision.h"
#include "engine/render/Renderer.h"
#include "game/ai/BlackBoard.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/HitZone.h"

namespace game {
namespace {

const auto s_type = ComponentType<ProjectileGrenadeCluster>("ProjectileGrenadeCluster")
                        .Field("m_ChildPrefab", &ProjectileGrenadeCluster::m_ChildPrefab)
                        .Field("m_ActivationEffect", &ProjectileGrenadeCluster::m_ActivationEffect)
                        .Field("m_ActivationDelay", &ProjectileGrenadeCluster::m_ActivationDelay)
                        .Field("m_HitSoundLimit", &ProjectileGrenadeCluster::m_HitSoundLimit)
                        .Field("Speed", &ProjectileGrenadeCluster::Speed)
                        .Field("m_WaterVolume", &ProjectileGrenadeCluster::m_WaterVolume)
                        .Method("Init", &ProjectileGrenadeCluster::Init)
                        .Method("Explode", &ProjectileGrenadeCluster::Explode);

}  // namespace

void ProjectileGrenadeCluster::Awake() {
    m_Thrown.Wake(Owner());
}

void ProjectileGrenadeCluster::Init(const Item::InitData& data) {
    m_Thrown.Launch(data, Speed, m_HitSoundLimit);
    Invoke("Explode", m_ActivationDelay);
}

void ProjectileGrenadeCluster::Update() {
    if (m_Released) {
        // Removed once its activation effects are over (checked every frame).
        if (!EffectsPlaying()) engine::Destroy(Owner());
        return;
    }
    m_Thrown.RestStep(Time::DeltaTime());
}

void ProjectileGrenadeCluster::OnCollisionEnter(const engine::Collision& collision) {
    // After the release the object lingers for its effects, and a late contact must not sound or
    // refresh the path.
    if (m_Released || m_Thrown.IsOwnerContact(collision)) return;
    const Collider* collider = collision.GetCollider();
    const AgentHuman* agent = ThrownBody::StruckAgent(collision);
    const HitZone* zone = collider != nullptr ? collider->Owner().GetComponent<HitZone>() : nullptr;
    // An agent's blackboard decides before any hit zone does: an agent that refuses grenades gets
    // a bounce with a sound, even if the collider has a zone. Without an agent, a hit zone is
    // enough to release the children.
    if (agent == nullptr || agent->BlackBoard.GrenadesExplodeOnHit) {
        if (agent != nullptr || zone != nullptr) {
            Explode();
            return;
        }
        // Only contacts with neither agent nor zone get here; a set water volume makes them
        // silent.
        if (m_WaterVolume.Get() != nullptr) {
            m_Thrown.RefreshPath();
            return;
        }
    }
    m_Thrown.ImpactSound(collision);
    m_Thrown.RefreshPath();
}

void ProjectileGrenadeCluster::OnCollisionStay(const engine::Collision& /*collision*/) {
    m_Thrown.RefreshPath();
}

void ProjectileGrenadeCluster::OnCollisionExit(const engine::Collision& /*collision*/) {
    m_Thrown.RefreshPath();
}

void ProjectileGrenadeCluster::Explode() {
    // Both the fuse and a contact can call this, and the children must come out once.
    if (m_Released) return;
    // When a contact came first, the fuse is still pending.
    CancelInvoke("Explode");
    if (m_ChildPrefab != nullptr) {
        // One record serves all children: the thrower stays the same, while position and direction
        // are overwritten for each node before the message is sent.
        Item::InitData data;
        data.Owner = m_Thrown.Owner();
        // The nodes are walked by position in the list as each child is made at the root.
        const std::vector<Transform*> nodes = GetTransform().Children();
        for (Transform* node : nodes) {
            SceneObject& child = engine::Instantiate(*m_ChildPrefab);
            data.Pos = node->Position();
            data.Dir = node->Forward();
            child.SetActiveRecursively(true);
            child.BroadcastMessage("Init", data);
        }
    }
    for (const Ref<engine::ParticleSystem>& effect : m_ActivationEffect)
        if (engine::ParticleSystem* system = effect.Get()) system->Play();
    // This is set even without a child prefab or effects, so such a cluster still ends: the next
    // Update finds nothing playing and removes it.
    m_Released = true;
    m_Thrown.Stop();
    // The object has to outlive the release for its effects, so it is taken out of collisions and
    // its renderers are switched off instead of being destroyed here.
    if (Collider* collider = m_Thrown.GetCollider()) collider->SetEnabled(false);
    for (engine::Renderer* renderer : Owner().GetComponentsInChildren<engine::Renderer>()) renderer->SetEnabled(false);
}

bool ProjectileGrenadeCluster::EffectsPlaying() const {
    // One effect that is playing or still alive keeps the cluster; empty references are skipped,
    // and an empty list counts as over.
    for (const Ref<engine::ParticleSystem>& effect : m_ActivationEffect)
        if (const engine::ParticleSystem* system = effect.Get(); system != nullptr && (system->IsPlaying() || system->IsAlive()))
            return true;
    return false;
}

void ProjectileGrenadeCluster::OnDestroy() {
    CancelInvoke();
    m_WaterVolume = nullptr;
    m_Thrown.Stop();
}

}  // namespace game
