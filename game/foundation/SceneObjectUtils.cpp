/*
 * Finds named descendants by recursion over the transform tree and leaves full names to
 * DebugUtils.
 */
#include "game/foundation/SceneObjectUtils.h"

#include "game/foundation/DebugUtils.h"

namespace game {

std::string SceneObjectUtils::GetFullName(const SceneObject* inObject) {
    return DebugUtils::GetFullName(inObject);
}

Transform* SceneObjectUtils::FindChildByName(const Transform* inTransform, std::string_view inName) {
    if (inTransform == nullptr) return nullptr;
    for (Transform* child : inTransform->Children()) {
        if (child->Owner().Name() == inName) return child;
        // A deep match under this child therefore wins over a later sibling of the same name.
        if (Transform* found = FindChildByName(child, inName)) return found;
    }
    return nullptr;
}

}  // namespace game
