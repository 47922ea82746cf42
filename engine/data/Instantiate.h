#pragma once
// New objects from a prefab or as copies of a live object. The new objects go to the parent's
// scene, or to the active scene without a parent; the root's name gets "(Clone)" appended. The
// creation steps (Awake, OnEnable) run once the whole copy exists with its fields and references
// set, for the objects whose active flags say so.
//
// Without a parent, a prefab's root takes the pose of the file, a copy of a live object the world
// pose of the original. With a parent, the root keeps its local pose (the file's or the original's)
// relative to the parent. The position and rotation overloads set the root's world pose.
//
// Copying a live object goes through the registered fields: a reference into the copied tree is
// pointed at the matching new object or component, a reference outside it stays as it is. A
// component whose class is not registered (or cannot be created from data) is left out of the copy
// with a logged warning naming the class.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Prefab;
class SceneObject;
class Transform;

SceneObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
SceneObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);

}  // namespace engine
