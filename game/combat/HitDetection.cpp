/*
 * Runs a physics query into a shared contact list and passes it through Refine, which completes or
 * drops each contact and sorts the rest into the caller's list. The shorter overloads all end in
 * the two that take an output list, and those differ only in the query and in the check handed to
 * Refine. Each cast overwrites the shared contact list and work record, so results are copied out
 * before it returns.
 */
#include "game/combat/HitDetection.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/combat/DummyColliderCollection.h"
#include "game/combat/HitZone.h"

namespace game {
namespace {

// Keeps the bit pattern: the default mask -5 becomes 0xFFFFFFFB, with every bit set except bit 2.
std::uint32_t PhysicsMask(int layersMask) {
    return static_cast<std::uint32_t>(layersMask);
}

}  // namespace

// `verify` is called only for colliders with a DummyColliderCollection. It may rewrite the hit it
// is given, and returning false drops the contact.
template <class Verify>
void HitDetection::Refine(const std::vector<engine::RaycastHit>& contacts, Verify verify, std::vector<HitInfo>& out) {
    out.clear();
    for (const engine::RaycastHit& contact : contacts) {
        Collider* collider = contact.GetCollider();
        // The record is reused for each contact, so every field has to be set again; otherwise a
        // plain contact would carry the bone or zone of the one before it.
        m_Hit.data = contact;
        m_Hit.dummyCollider = nullptr;
        m_Hit.hitZone = nullptr;
        m_Hit.dummyColliderCollection =
            collider != nullptr ? collider->GetComponent<DummyColliderCollection>() : nullptr;
        if (DummyColliderCollection* collection = m_Hit.dummyColliderCollection.Get()) {
            // The coarse contact stands only when a bone below it is struck within the cast.
            if (verify(*collection, m_Hit)) out.push_back(m_Hit);
            // Skips the HitZone lookup below, so a refined hit keeps whatever zone `verify` left
            // in it.
            continue;
        }
        m_Hit.hitZone = collider != nullptr ? collider->GetComponent<HitZone>() : nullptr;
        out.push_back(m_Hit);
    }
    // Sorting has to follow the refinement, which can change distances: a coarse contact at 3 m
    // whose bone lies at 4.5 m must come after a plain one at 4 m. Hits at equal distance come in
    // no fixed order.
    if (out.size() > 1) {
        std::sort(out.begin(), out.end(),
                  [](const HitInfo& a, const HitInfo& b) { return CompareHits(a, b) < 0; });
    }
}

std::vector<HitInfo> HitDetection::RayCast(Vector3 Origin, Vector3 Direction, float Distance) {
    return RayCast(Origin, Direction, Distance, DefaultLayersMask);
}

std::vector<HitInfo> HitDetection::RayCast(Vector3 Origin, Vector3 Direction, float Distance,
                                           int LayersMask) {
    std::vector<HitInfo> hits;
    RayCast(Origin, Direction, Distance, LayersMask, hits);
    return hits;
}

void HitDetection::RayCast(Vector3 Origin, Vector3 Direction, float Distance, int LayersMask,
                           std::vector<HitInfo>& out) {
    engine::Physics::RaycastAll(engine::Ray(Origin, Direction), m_Contacts, Distance, PhysicsMask(LayersMask),
                                engine::QueryTriggerInteraction::Collide);
    Refine(m_Contacts, [&](DummyColliderCollection& collection, HitInfo& hit) {
        return collection.VerifyRayCast(hit, Origin, Direction, Distance);
    }, out);
}

std::vector<HitInfo> HitDetection::SphereCast(Vector3 Origin, float Radius, Vector3 Direction,
                                              float Distance) {
    return SphereCast(Origin, Radius, Direction, Distance, DefaultLayersMask);
}

std::vector<HitInfo> HitDetection::SphereCast(Vector3 Origin, float Radius, Vector3 Direction, float Distance,
                                              int LayersMask) {
    std::vector<HitInfo> hits;
    SphereCast(Origin, Radius, Direction, Distance, LayersMask, hits);
    return hits;
}

void HitDetection::SphereCast(Vector3 Origin, float Radius, Vector3 Direction, float Distance, int LayersMask,
                              std::vector<HitInfo>& out) {
    engine::Physics::SphereCastAll(engine::Ray(Origin, Direction), Radius, m_Contacts, Distance,
                                   PhysicsMask(LayersMask), engine::QueryTriggerInteraction::Collide);
    Refine(m_Contacts, [&](DummyColliderCollection& collection, HitInfo& hit) {
        return collection.VerifySphereCast(hit, Origin, Radius, Direction, Distance);
    }, out);
}

int HitDetection::CompareHits(const HitInfo& a, const HitInfo& b) {
    if (a.data.distance < b.data.distance) return -1;
    if (a.data.distance > b.data.distance) return 1;
    return 0;
}

}  // namespace game
