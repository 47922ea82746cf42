#pragma once
// The point-in-collider tests called on the collider (ColliderUtils with the collider's own
// transform).

#include "game/foundation/ColliderUtils.h"

namespace game {

class ColliderExtension {
public:
    static bool IsPointInside(const BoxCollider& C, const Vector3& P) {
        return ColliderUtils::PointInCollider(P, C);
    }
    static bool IsPointInside(const CapsuleCollider& C, const Vector3& P) {
        return ColliderUtils::PointInCollider(P, C);
    }
    static bool IsPointInside(const SphereCollider& C, const Vector3& P) {
        return ColliderUtils::PointInCollider(P, C);
    }
};

}  // namespace game
