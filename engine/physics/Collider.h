#pragma once
// Base of the physics shapes of a scene object (BoxCollider, SphereCollider, CapsuleCollider,
// MeshCollider, CharacterController). A collider takes part in physics while it is enabled and its
// object is active: it joins the physics world in OnEnable and leaves it in OnDisable.
//
// Placement: the shape follows its object's Transform (world position and rotation, scaled by the
// lossy scale). A collider whose object or a parent carries a Rigidbody moves with the first one
// up the hierarchy while it is enabled (decided when the collider or the body is enabled; the
// collider keeps the pose against the body it had then); any other collider is static and is
// moved to its Transform's pose before each physics step.
// Queries between steps see the poses of the last step (Physics::SyncTransforms() applies moves at
// once).
//
// Contacts: the components of the collider's object (and of its rigid body's object when that is
// another object) receive OnTriggerEnter/Stay/Exit and OnCollisionEnter/Stay/Exit after each
// physics step, disabled components included, each call inside the fault boundary. A trigger pair
// needs at least one trigger and, on one side, a Rigidbody (kinematic counts) or a
// CharacterController; a collision pair needs a non-kinematic Rigidbody on one side. Both follow
// the layer collision matrix of ProjectSettings (read at every step) and Physics::IgnoreCollision.
// A collider disabled or destroyed while touching sends the Exit calls at once.
//
// The shape fields (m_IsTrigger, m_Material and the fields of the derived classes) are plain
// public values that data files fill and game code reads. Setters apply a change at once; a field
// written directly is picked up before the next physics step.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsMaterial.h"

namespace engine {

class Rigidbody;
struct RaycastHit;
struct PhysicsMesh;
struct ColliderRecord;

enum class ColliderShapeKind { Box, Sphere, Capsule, Mesh };

// A collider's shape in its object's local space, before scale; what the world builds from.
struct ColliderShape {
    ColliderShapeKind kind = ColliderShapeKind::Box;
    Vector3 center;
    Vector3 size = Vector3::One();   // box: full edge lengths
    float radius = 0.5f;             // sphere, capsule
    float height = 2.0f;             // capsule: end to end, the caps included
    int direction = 1;               // capsule axis: 0 X, 1 Y, 2 Z
    const PhysicsMesh* mesh = nullptr;
    bool isTrigger = false;
    PhysicsSurface surface;  // the collider's material's, or the defaults for none

    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    ~Collider() override;

    // A trigger reports overlaps (OnTrigger*) and blocks nothing.
    bool m_IsTrigger = false;
    // Shared, compared by identity; none (null) responds with PhysicsSurface's defaults.
    std::shared_ptr<PhysicsMaterial> m_Material;

    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger);
    const std::shared_ptr<PhysicsMaterial>& SharedMaterial() const { return m_Material; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material);
    // The owning object's layer (0..31), which the layer matrix and the query masks use.
    int Layer() const;

    // World axis-aligned bounds of the shape at its Transform's current pose.
    engine::Bounds Bounds() const;
    // The rigid body this collider moves with while it is in the physics world; otherwise the
    // first Rigidbody on the object or above when that one is enabled (the body it would join).
    // Null for none.
    Rigidbody* AttachedRigidbody() const;
    // The point of the shape nearest to `position` (the position itself when inside), at the
    // Transform's current pose. A MeshCollider answers with the nearest point of its surface.
    Vector3 ClosestPoint(Vector3 position) const;
    // A ray against this collider alone, whatever its layer and trigger flag; as Physics::Raycast
    // otherwise (a ray starting inside does not hit). False while the collider is not in the world.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // The shape description of the derived class.
    virtual ColliderShape Shape() const = 0;

    // Join and leave the physics world; derived classes do not override these.
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    // ----- engine-internal -----
    ColliderRecord* PhysicsRecord() const { return m_record; }
    void SetPhysicsRecord(ColliderRecord* record) { m_record = record; }

protected:
    // Setters of the shape fields call this: the world rebuilds the shape at once.
    void ShapeChanged();

private:
    ColliderRecord* m_record = nullptr;  // owned by the physics world while registered
};

}  // namespace engine
