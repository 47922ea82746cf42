/*
 * Lets callers that hold a reference use the searches of SceneObjectUtils, which take pointers.
 * Each method passes on the object's address and returns the answer unchanged, so search order and
 * the handling of inactive objects are settled there.
 */
#pragma once
// The hierarchy searches of SceneObjectUtils, called on an object that exists.

#include <string>
#include <vector>

#include "game/foundation/SceneObjectUtils.h"

namespace game {

class SceneObjectExtension {
public:
    static std::string GetFullName(const SceneObject& inObject) { return SceneObjectUtils::GetFullName(&inObject); }
    template <class T>
    static T* GetFirstComponentUpward(const SceneObject& inObject) {
        // The reference rules out a null object, but the result is still null when neither the
        // object nor an ancestor has a T.
        return SceneObjectUtils::GetFirstComponentUpward<T>(&inObject);
    }
    template <class T>
    static T* GetFirstComponentUpwardWithInterface(const SceneObject& inObject) {
        return SceneObjectUtils::GetFirstComponentUpwardWithInterface<T>(&inObject);
    }
    template <class T>
    static T* GetComponentWithInterface(const SceneObject& inObject) {
        return SceneObjectUtils::GetComponentWithInterface<T>(&inObject);
    }
    template <class T>
    static std::vector<T*> GetComponentsInChildrenWithInterface(const SceneObject& inObject,
                                                                bool inIncludeInactive = false) {
        return SceneObjectUtils::GetComponentsInChildrenWithInterface<T>(&inObject, inIncludeInactive);
    }
};

// The name other subsystems know these forms by.
using GameObjectExtension = SceneObjectExtension;

}  // namespace game
