#pragma once
// What OnCollisionEnter/Stay/Exit receive: the other side of a contact, seen from the receiving
// collider. Valid for the call; copy what you keep (the references read null once their target
// is destroyed).

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct ContactPoint {
    Vector3 point;           // world, midway between the two surfaces
    Vector3 normal;          // unit, from the other collider towards this one
    float separation = 0.f;  // metres between the surfaces; negative while they overlap
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

struct Collision {
    Ref<Collider> collider;    // the other collider
    Ref<Rigidbody> rigidbody;  // the other collider's rigid body, null for none
    // Velocity of the other side relative to this one (other minus this), m/s, as it was before
    // the step that reports the contact: the impact speed for an Enter.
    Vector3 relativeVelocity;
    // The touching points this step; empty for an Exit.
    std::vector<ContactPoint> contacts;

    Collider* GetCollider() const { return collider.Get(); }
    Rigidbody* GetRigidbody() const { return rigidbody.Get(); }
    // The other rigid body's Transform, else the other collider's; null when gone.
    Transform* GetTransform() const;
    SceneObject* GetSceneObject() const;
};

}  // namespace engine
