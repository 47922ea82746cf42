/*
 * Resolves the other side of a contact when asked; the Transform prefers the rigid body, the scene
 * object is the collider's own, so they may differ.
 */
#include "engine/physics/Collision.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Transform* Collision::GetTransform() const {
    if (Rigidbody* rb = rigidbody.Get()) return &rb->GetTransform();
    if (Collider* c = collider.Get()) return &c->GetTransform();
    return nullptr;
}

SceneObject* Collision::GetSceneObject() const {
    if (Collider* c = collider.Get()) return &c->Owner();
    return nullptr;
}

}  // namespace engine
