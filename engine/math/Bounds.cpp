/*
 * Tests a ray against a box by narrowing the stretch of the ray that lies between both faces on
 * each axis, until it is empty or all axes are done.
 */
#include "engine/math/Bounds.h"

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float* distance) const {
    const Vector3 lo = Min(), hi = Max();
    float tEnter = Mathf::NegativeInfinity;
    float tExit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction[axis];
        // Dividing by zero would give NaN for an origin exactly on a face.
        if (d == 0.0f) {
            // Parallel to this slab: either always inside it or never.
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        // A negative direction meets the high face first.
        if (t0 > t1) {
            const float swap = t0;
            t0 = t1;
            t1 = swap;
        }
        tEnter = Mathf::Max(tEnter, t0);
        tExit = Mathf::Min(tExit, t1);
        if (tEnter > tExit) return false;
    }
    // The box lies wholly behind the origin.
    if (tExit < 0.0f) return false;
    if (distance != nullptr) *distance = Mathf::Max(tEnter, 0.0f);
    return true;
}

} // namespace engine
