#pragma once
// Whether a world point lies inside a box, capsule or sphere collider. Each test works in the
// local space of the given transform (by default the collider's own), where the collider's centre,
// size, radius and height are its own local values; points on the surface count as inside.

#include "game/foundation/Engine.h"

namespace game {

class ColliderUtils {
public:
    static bool PointInCollider(const Vector3& Point, const BoxCollider& Box);
    static bool PointInCollider(const Vector3& Point, const BoxCollider& Box, const Transform& BoxTransform);
    // The capsule's straight part runs along its direction axis (0 X, 1 Y, 2 Z) and its height
    // includes the two caps.
    static bool PointInCollider(const Vector3& Point, const CapsuleCollider& Capsule);
    static bool PointInCollider(const Vector3& Point, const CapsuleCollider& Capsule,
                                const Transform& CapsuleTransform);
    static bool PointInCollider(const Vector3& Point, const SphereCollider& Sphere);
    static bool PointInCollider(const Vector3& Point, const SphereCollider& Sphere,
                                const Transform& SphereTransform);
};

}  // namespace game
