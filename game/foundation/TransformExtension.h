#pragma once
// Named-child searches called on a transform.

#include <string_view>

#include "game/foundation/SceneObjectUtils.h"

namespace game {

class TransformExtension {
public:
    // See SceneObjectUtils::FindChildByName.
    static Transform* FindChildByName(const Transform& inTransform, std::string_view inName) {
        return SceneObjectUtils::FindChildByName(&inTransform, inName);
    }
    // The component T of the descendant FindChildByName finds; null when there is no such
    // descendant or it has no T.
    template <class T>
    static T* GetChildComponent(const Transform& inTransform, std::string_view inName) {
        Transform* child = FindChildByName(inTransform, inName);
        return child != nullptr ? child->Owner().GetComponent<T>() : nullptr;
    }
};

}  // namespace game
