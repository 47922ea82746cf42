#pragma once
// Searches built on HitDetection for the weapons' aim assistance: the first solid thing on a ray,
// and a swept-sphere search that accepts a candidate only when nothing else stands on the straight
// line to it. Both ask a judge whether a contact is a proper target. Also the distance comparison
// that sorts raw contact arrays elsewhere.

#include <functional>

#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "game/foundation/Engine.h"

namespace game {

class HitZone;

class CollisionUtils {
public:
    struct HitData {
        Vector3 hitPos;
        Ref<SceneObject> hitObj;  // none when nothing was found
        float distance = 0.f;     // metres from the search's origin
    };

    // Whether the contact (with the hit zone struck, or none) is a target the caller wants.
    using IsProperHit = std::function<bool(const engine::RaycastHit&, HitZone*)>;

    // Negative, zero or positive as `a` lies nearer, as near or farther than `b` (ascending sorts).
    static int CompareHits(const engine::RaycastHit& a, const engine::RaycastHit& b);

    // The object of the nearest solid contact within `distance` (metres) that is not `ignoreGO`
    // (may be null), over every layer but "Ignore Raycast"; null when there is none.
    static SceneObject* FirstCollisionOnRay(const engine::Ray& ray, float distance,
                                            const SceneObject* ignoreGO);
    // True when there is a nearest solid, not ignored contact and `Judge` accepts it; `data` then
    // and also on a refusal describes that contact. Only the nearest such contact is judged: the
    // judge decides whether the search succeeds, not which contact is reported.
    static bool FirstCollisionOnRay(const engine::Ray& ray, float distance, const SceneObject* ignoreGO,
                                    const IsProperHit& Judge, HitData& data);
    // True when a sphere of `radius` swept from `distanceOffset` metres along the ray to `distance`
    // meets a contact that `Judge` accepts and that is also the first solid thing on the straight
    // line from the ray's own origin to it; `data` then describes it, its distance measured from the
    // ray's origin. Trigger contacts of the sweep are judged too.
    static bool SphereCollisionOnRayAccurate(const engine::Ray& ray, float distance, float radius,
                                             const SceneObject* ignoreGO, const IsProperHit& Judge,
                                             HitData& data, float distanceOffset);

private:
    static constexpr float kNoDistance = 1e8f;       // metres: "nothing yet"
    static constexpr float kLineOfSightExtra = 1.f;  // metres cast beyond a candidate's contact
};

}  // namespace game
