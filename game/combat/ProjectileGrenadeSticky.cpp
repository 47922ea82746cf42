/*
 * Makes the frag grenade cling to what it meets. Update looks ahead along the body's motion and
 * sticks to the nearest fitting collider, while OnContact handles agents that the body strikes
 * first. Both lead to the second Stick, which fixes the pose, attaches the grenade and sets
 * m_Stuck to end the search. The fuse started by the base Init is left running, so a stuck grenade
 * still explodes.
 */
#include "game/combat/ProjectileGrenadeSticky.h"

#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/BlackBoard.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/HitDetection.h"
#include "game/combat/HitInfo.h"
#include "game/core/ObjectLayer.h"
#include "game/effects/SemanticMaterialManager.h"

namespace game {
namespace {

const auto s_type = ComponentType<ProjectileGrenadeSticky>("ProjectileGrenadeSticky")
                        .Field("m_StickToLayers", &ProjectileGrenadeSticky::m_StickToLayers);

// The ray of the sticking test starts this far behind the body.
constexpr float kStickBackOff = 0.1f;  // metres

}  // namespace

ProjectileGrenadeSticky::ProjectileGrenadeSticky() : m_StickToLayers(ObjectLayerMask::Default) {}

void ProjectileGrenadeSticky::Update() {
    engine::Rigidbody* body = m_Thrown.Body();
    // A stuck or sleeping body has no path to search.
    if (!m_Stuck && body != nullptr && !body->IsSleeping()) {
        const Vector3 p = body->Position();
        // The way the body would go in this frame. At 10 m/s and 0.02 s that is 0.2 m; the ray
        // starts 0.1 m behind the body and is 0.3 m long, so it ends where the body would arrive.
        const Vector3 s = body->Velocity() * Time::DeltaTime();
        const float length = s.Magnitude();
        // A body at rest gives no direction, and the division below would be by zero.
        if (length > 0.f) {
            const Vector3 d = s / length;
            const std::vector<HitInfo> hits =
                HitDetection::RayCast(p - d * kStickBackOff, d, length + kStickBackOff, m_StickToLayers);
            const HitInfo* nearest = nullptr;
            for (const HitInfo& hit : hits) {
                const Collider* collider = hit.data.GetCollider();
                // The ray starts behind the body and can meet the grenade's own collider, which
                // must not count; nor may trigger volumes, which have no surface to stick to.
                if (collider == nullptr || collider == m_Thrown.GetCollider() || collider->IsTrigger()) continue;
                if (nearest == nullptr || hit.data.distance < nearest->data.distance) nearest = &hit;
            }
            if (nearest != nullptr) Stick(*nearest);
        }
    }
    // Runs whether stuck or not, so the base's rest step is never skipped.
    ProjectileGrenadeFrag::Update();
}

void ProjectileGrenadeSticky::Stick(const HitInfo& hit) {
    // The collider is used unchecked here: Update passes on only hits that have one.
    Stick(hit.data.point, hit.data.normal, hit.data.GetCollider()->GetTransform());
    if (SemanticMaterialManager* materials = SemanticMaterialManager::Instance()) materials->SpawnPlacementEffect(hit);
}

void ProjectileGrenadeSticky::Stick(const Vector3& point, const Vector3& normal, Transform& onto) {
    // Switched off so the grenade does not collide with the object it is now attached to.
    if (Collider* own = m_Thrown.GetCollider()) own->SetEnabled(false);
    Transform& transform = GetTransform();
    transform.SetPosition(point);
    // The grenade's forward axis points away from the surface.
    transform.SetRotation(Quaternion::LookRotation(normal));
    // From now on it follows what it stuck to.
    transform.SetParent(&onto, true);
    if (engine::Rigidbody* body = m_Thrown.Body()) {
        // From here the parent moves the grenade, and forces or gravity no longer do.
        body->SetIsKinematic(true);
        body->Sleep();
    }
    m_Stuck = true;
}

void ProjectileGrenadeSticky::OnContact(const engine::Collision& collision) {
    // Never explodes on contact.
    AgentHuman* agent = ThrownBody::StruckAgent(collision);
    // An agent's body stops the grenade before the ray ahead reaches the bones it aims at (their
    // shapes lie inside the body): it sticks to the agent where it struck it.
    if (!m_Stuck && agent != nullptr && !collision.contacts.empty()) {
        // The first contact point stands for the whole contact; the test above made sure there is
        // one.
        const engine::ContactPoint& contact = collision.contacts.front();
        Stick(contact.point, contact.normal, agent->GetTransform());
        if (SemanticMaterialManager* materials = SemanticMaterialManager::Instance())
            materials->SpawnPlacementEffect(contact.point);
    }
    // With no water volume every contact sounds, the sticking one included. With one set, only a
    // hit on an agent that refuses grenades does.
    if ((agent != nullptr && !agent->BlackBoard.GrenadesExplodeOnHit) || m_WaterVolume.Get() == nullptr)
        m_Thrown.ImpactSound(collision);
    m_Thrown.RefreshPath();
}

}  // namespace game
