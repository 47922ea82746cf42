#pragma once
// Searches of the scene hierarchy for components and named children. Every form accepts null and
// then finds nothing. The same operations called on an object are in SceneObjectExtension,
// TransformExtension, ComponentExtension and AnimationExtension.

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class SceneObjectUtils {
public:
    // "Root/Parent/Name"; empty for null.
    static std::string GetFullName(const SceneObject* inObject);

    // The first descendant (never `inTransform` itself) named exactly `inName`, depth first: each
    // child in order, and a child's whole subtree before its next sibling. Inactive objects count.
    static Transform* FindChildByName(const Transform* inTransform, std::string_view inName);

    // The object's first component of type T, else the nearest ancestor's; inactive objects and
    // disabled components count. Null when there is none or no object. T may be an interface.
    template <class T>
    static T* GetFirstComponentUpward(const SceneObject* inObject) {
        for (const Transform* t = inObject != nullptr ? &inObject->GetTransform() : nullptr; t != nullptr;
             t = t->Parent())
            if (T* found = t->Owner().GetComponent<T>()) return found;
        return nullptr;
    }
    // As GetFirstComponentUpward, for an interface T: the first component in component order that
    // implements it.
    template <class T>
    static T* GetFirstComponentUpwardWithInterface(const SceneObject* inObject) {
        return GetFirstComponentUpward<T>(inObject);
    }

    // The object's first component that implements T, or null.
    template <class T>
    static T* GetComponentWithInterface(const SceneObject* inObject) {
        return inObject != nullptr ? inObject->GetComponent<T>() : nullptr;
    }

    // The components of the object and its descendants that implement T, depth first in child
    // order; objects inactive in the hierarchy only with `inIncludeInactive`. Empty when the object
    // is null or nothing matches.
    template <class T>
    static std::vector<T*> GetComponentsInChildrenWithInterface(const SceneObject* inObject,
                                                                bool inIncludeInactive = false) {
        if (inObject == nullptr) return {};
        return inObject->GetComponentsInChildren<T>(inIncludeInactive);
    }
};

// The name other subsystems know these searches by.
using GameObjectUtils = SceneObjectUtils;

}  // namespace game
