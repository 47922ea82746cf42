/*
 * Finds the first solid object on a ray, or the first acceptable one met by a swept sphere. The
 * plain ray search sorts its contacts, while the judged one keeps the nearest as it walks the
 * list. The sphere search uses the judged ray search as its line-of-sight test for each candidate.
 * Contacts are compared by the object of the struck collider, and a contact without a collider is
 * skipped.
 */
#include "game/combat/CollisionUtils.h"

#include <algorithm>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/combat/HitDetection.h"
#include "game/combat/HitZone.h"

namespace game {
namespace {

// The object of the struck collider (not of its rigid body).
SceneObject* StruckObject(const engine::RaycastHit& hit) {
    Collider* collider = hit.GetCollider();
    return collider != nullptr ? &collider->Owner() : nullptr;
}

bool IsTrigger(const engine::RaycastHit& hit) {
    const Collider* collider = hit.GetCollider();
    return collider != nullptr && collider->IsTrigger();
}

}  // namespace

// Callers that need a strict ordering for std::sort test the result for < 0; equal distances give
// 0 and so count as equivalent.
int CollisionUtils::CompareHits(const engine::RaycastHit& a, const engine::RaycastHit& b) {
    if (a.distance < b.distance) return -1;
    if (a.distance > b.distance) return 1;
    return 0;
}

SceneObject* CollisionUtils::FirstCollisionOnRay(const engine::Ray& ray, float distance,
                                                 const SceneObject* ignoreGO) {
    std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(
        ray, distance, static_cast<std::uint32_t>(HitDetection::kDefaultLayersMask),
        engine::QueryTriggerInteraction::Collide);
    // RaycastAll promises no order, and the loop below returns the first match, so the nearest
    // must come first.
    if (hits.size() > 1) {
        std::sort(hits.begin(), hits.end(), [](const engine::RaycastHit& a, const engine::RaycastHit& b) {
            return CompareHits(a, b) < 0;
        });
    }
    for (const engine::RaycastHit& hit : hits) {
        SceneObject* object = StruckObject(hit);
        // The cast also collects triggers, so they are dropped here, and the search goes on behind
        // them and behind the ignored object.
        if (object != nullptr && object != ignoreGO && !IsTrigger(hit)) return object;
    }
    return nullptr;
}

bool CollisionUtils::FirstCollisionOnRay(const engine::Ray& ray, float distance, const SceneObject* ignoreGO,
                                         const IsProperHit& Judge, HitData& data) {
    // Walked to the end before any further cast, so one kept list serves every call.
    static std::vector<HitInfo> hits;
    HitDetection::RayCast(ray.origin, ray.direction, distance, HitDetection::DefaultLayersMask, hits);
    data = HitData{Vector3::Zero(), nullptr, kNoDistance};
    bool verdict = false;
    for (const HitInfo& hit : hits) {
        SceneObject* object = StruckObject(hit.data);
        if (object == nullptr || object == ignoreGO || IsTrigger(hit.data)) continue;
        // Keeps the nearest contact whatever the order of the list; on equal distances the earlier
        // one stays. With contacts at 5, 3 and 4 m, those at 5 and 3 are judged and the one at 4
        // is skipped.
        if (data.hitObj.Get() != nullptr && !(data.distance > hit.data.distance)) continue;
        // Overwritten with each nearer contact, so the final verdict belongs to the nearest one.
        // The judge may also be called for contacts that are later replaced, so it should not
        // count its calls as results. An empty judge accepts everything.
        verdict = Judge ? Judge(hit.data, hit.hitZone.Get()) : true;
        data = HitData{hit.data.point, object, hit.data.distance};
    }
    return data.hitObj.Get() != nullptr && verdict;
}

bool CollisionUtils::SphereCollisionOnRayAccurate(const engine::Ray& ray, float distance, float radius,
                                                  const SceneObject* ignoreGO, const IsProperHit& Judge,
                                                  HitData& data, float distanceOffset) {
    Vector3 start = ray.origin;
    if (distanceOffset > 0.f) {
        // The sweep starts ahead of the origin and is shortened by as much, so its end stays put:
        // with distance 10 and offset 1 it covers 9 m, and a contact 3 m into it is reported at 4
        // m.
        start = ray.origin + ray.direction * distanceOffset;
        distance -= distanceOffset;
    }
    data = HitData{Vector3::Zero(), nullptr, kNoDistance};
    // The walk below casts rays (into their own list) but never another sphere, so one kept list
    // serves every call.
    static std::vector<HitInfo> hits;
    HitDetection::SphereCast(start, radius, ray.direction, distance, HitDetection::DefaultLayersMask, hits);
    // Candidates are taken in the order of the list, and the first to pass every test wins.
    for (const HitInfo& hit : hits) {
        SceneObject* object = StruckObject(hit.data);
        if (object == nullptr || object == ignoreGO) continue;
        if (Judge && !Judge(hit.data, hit.hitZone.Get())) continue;
        // Nothing else may stand on the straight line from the ray's own origin to the candidate.
        const Vector3 toContact = hit.data.point - ray.origin;
        HitData seen;
        // Casts past the contact so that the ray reaches the candidate's surface instead of ending
        // just at it: a contact 4 m away is tested with a 5 m cast. The judge must accept the
        // contact seen here too.
        if (!FirstCollisionOnRay(engine::Ray(ray.origin, toContact),
                                 toContact.Magnitude() + kLineOfSightExtra, ignoreGO, Judge, seen))
            continue;
        // The ray search ignores triggers, so a trigger candidate passes only if a solid collider
        // on the same object is the first thing seen.
        if (seen.hitObj.Get() != object) continue;
        data = HitData{hit.data.point, object, hit.data.distance + distanceOffset};
        return true;
    }
    return false;
}

}  // namespace game
