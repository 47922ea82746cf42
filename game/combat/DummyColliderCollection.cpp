/*
 * Refines a contact with the coarse collider into one with a bone's shape. Awake gathers the
 * records once, LateUpdate marks the shapes as stale, and the first test after that moves them to
 * their bones. Both public tests go through Verify and differ only in the cast they pass in.
 */
#include "game/combat/DummyColliderCollection.h"

#include <limits>

#include "game/combat/HitZone.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

const auto s_type = ComponentType<DummyColliderCollection>("DummyColliderCollection")
                        .Field("m_Root", &DummyColliderCollection::m_Root);

}  // namespace

void DummyColliderCollection::Awake() {
    if (Transform* root = m_Root.Get()) {
        Collect(*root);
    } else {
        Log::Error(E_LogGroup::Quill,
                   "DummyColliderCollection::Awake() ... Root in '" + Owner().Name() + "'not defined!");
    }
    if (GetComponent<Collider>() == nullptr) {
        Log::Error(E_LogGroup::Quill, "DummyColliderCollection::Awake() ... Collider not found!");
    }
}

void DummyColliderCollection::Collect(Transform& parent) {
    // Only objects below the root are gathered; a dummy collider on the root itself gets no
    // record.
    for (Transform* child : parent.Children()) {
        Collect(*child);
        if (auto* collider = child->GetComponent<DummyCollider>()) {
            m_Records.push_back({collider, child->GetComponent<HitZone>()});
        }
    }
}

void DummyColliderCollection::UpdateTransforms() {
    for (const Record& record : m_Records) {
        // Disabled colliders are updated too, since this call is what enables them again when the
        // bone grows back.
        if (DummyCollider* collider = record.m_Collider.Get()) collider->UpdateTransform();
    }
}

template <class Cast>
bool DummyColliderCollection::Verify(HitInfo& Hit, float Distance, Cast cast) {
    if (m_Dirty) {
        UpdateTransforms();
        m_Dirty = false;
    }
    float best = std::numeric_limits<float>::max();
    bool result = false;
    for (const Record& record : m_Records) {
        DummyCollider* collider = record.m_Collider.Get();
        // Shapes disabled for a hidden limb can't be struck.
        if (collider == nullptr || !collider->Enabled()) continue;
        if (cast(*collider, m_Hits.data()) == 0) continue;
        // The entry contact, or the exit contact when the cast starts inside.
        const Shape::HitInfo& first = m_Hits[0];
        if (first.m_Time >= best) continue;
        // The best time is kept even beyond Distance, as only an earlier contact can matter
        // afterwards. With Distance 2 and times 3, 1.5 and 1.8, the first only lowers the bar, the
        // second fills Hit and the third is skipped.
        best = first.m_Time;
        if (first.m_Time <= Distance) {
            // Hit is written only on a strike in range, so on false the caller's values stay as
            // they were.
            Hit.data.point = first.m_Point;
            Hit.data.normal = first.m_Normal;
            Hit.data.distance = first.m_Time;
            Hit.dummyCollider = collider;
            Hit.hitZone = record.m_HitZone;
            result = true;
        }
    }
    return result;
}

bool DummyColliderCollection::VerifyRayCast(HitInfo& Hit, Vector3 Origin, Vector3 Direction, float Distance) {
    return Verify(Hit, Distance, [&](DummyCollider& collider, Shape::HitInfo* hits) {
        return collider.RayCast(Origin, Direction, hits);
    });
}

bool DummyColliderCollection::VerifySphereCast(HitInfo& Hit, Vector3 Origin, float Radius, Vector3 Direction,
                                               float Distance) {
    return Verify(Hit, Distance, [&](DummyCollider& collider, Shape::HitInfo* hits) {
        return collider.SphereCast(Origin, Radius, Direction, hits);
    });
}

}  // namespace game
