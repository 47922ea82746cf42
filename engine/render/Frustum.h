#pragma once
// The six planes of a view volume, normals pointing inwards, for culling.

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"

namespace engine {

struct Frustum {
    enum Side { kLeft, kRight, kBottom, kTop, kNear, kFar };
    std::array<Plane, 6> planes;

    // From a world-to-clip matrix (projection * view) with OpenGL clip space (z in [-w, w]).
    static Frustum FromMatrix(const Matrix4x4& worldToClip);

    // Conservative: true when the box is inside or crosses the volume (a box just outside a corner
    // may pass; nothing inside is ever rejected).
    bool Intersects(const Bounds& bounds) const;
    bool Contains(Vector3 point) const;
};

}  // namespace engine
