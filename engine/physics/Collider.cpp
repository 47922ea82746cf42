/*
 * Links a collider to the physics world and answers questions about its shape. Enabling registers
 * it, and the record in m_record marks it as registered: setters notify the world, and Raycast
 * asks it, only while that record is set. Bounds and ClosestPoint take another path: they build
 * the shape afresh from the current Transform, so they also work on a disabled collider and can
 * differ from what world queries see between steps.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

namespace {

const auto s_type = ComponentType<Collider>("Collider")
                        .Field("m_IsTrigger", &Collider::m_IsTrigger)
                        .Field("m_Material", &Collider::m_Material);

// Serves the box, sphere and capsule kinds; Bounds and ClosestPoint branch off for a mesh before
// calling it.
WorldShape ShapeNow(const Collider& collider) {
    const Transform& t = collider.GetTransform();
    // A controller's capsule stays upright whatever its object's rotation.
    const bool upright = dynamic_cast<const CharacterController*>(&collider) != nullptr;
    return ShapeQueries::FromCollider(collider.Shape(), t.LocalToWorldMatrix(),
                                      upright ? Quaternion::Identity() : t.Rotation(), t.LossyScale());
}

Vector3 AbsVector(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

Collider::~Collider() {
    // Normally gone already (OnDisable); a collider freed without its destruction steps leaves
    // quietly: its derived part no longer exists, so no contact calls go out.
    if (m_record != nullptr)
        if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveCollider(*this, false);
}

void Collider::SetIsTrigger(bool trigger) {
    if (m_IsTrigger == trigger) return;
    m_IsTrigger = trigger;
    ShapeChanged();
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material) {
    if (m_Material == material) return;
    m_Material = std::move(material);
    ShapeChanged();
}

int Collider::Layer() const { return Owner().Layer(); }

// Does nothing while the collider is unregistered, so its fields can be set in any order before it
// is enabled.
void Collider::ShapeChanged() {
    if (m_record != nullptr)
        if (PhysicsWorld* world = PhysicsWorld::Current()) world->ColliderChanged(*this);
}

void Collider::OnEnable() { PhysicsWorld::Acquire().AddCollider(*this); }

void Collider::OnDisable() {
    // Passes true, unlike the destructor: the derived object still exists here, so contact calls
    // can go out.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveCollider(*this, true);
}

void Collider::OnDestroy() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveCollider(*this, true);
}

engine::Bounds Collider::Bounds() const {
    const ColliderShape shape = Shape();
    if (shape.kind == ColliderShapeKind::Mesh) {
        engine::Bounds bounds;
        if (shape.mesh == nullptr || shape.mesh->vertices.empty()) {
            bounds.center = GetTransform().Position();
            return bounds;
        }
        // The local bounds through the full matrix (rotation and scale) of the object.
        const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
        const engine::Bounds& local = shape.mesh->bounds;
        bounds.center = m.MultiplyPoint3x4(local.center);
        const Vector3 e = local.extents;
        // Each local half-axis is transformed on its own and the absolute results are added, which
        // gives the tightest box around the rotated local one. Local extents (1, 2, 3) turned 90
        // degrees about Z give (0, 1, 0) + (2, 0, 0) + (0, 0, 3) = (2, 1, 3).
        bounds.extents = AbsVector(m.MultiplyVector(Vector3(e.x, 0, 0))) + AbsVector(m.MultiplyVector(Vector3(0, e.y, 0))) +
                         AbsVector(m.MultiplyVector(Vector3(0, 0, e.z)));
        return bounds;
    }
    return ShapeQueries::WorldBounds(ShapeNow(*this));
}

Rigidbody* Collider::AttachedRigidbody() const {
    if (m_record != nullptr) return m_record->body ? m_record->body->rigidbody : nullptr;
    // The walk ends at the first Rigidbody even when that one is disabled: the answer is then
    // null, not a body further up.
    for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent())
        if (Rigidbody* rb = t->Owner().GetComponent<Rigidbody>()) return rb->Enabled() ? rb : nullptr;
    return nullptr;
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    const ColliderShape shape = Shape();
    if (shape.kind != ColliderShapeKind::Mesh) return ShapeQueries::ClosestPoint(ShapeNow(*this), position);
    const PhysicsMesh* mesh = shape.mesh;
    if (mesh == nullptr || mesh->TriangleCount() == 0) return GetTransform().Position();
    const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
    // Fallback result, kept only if no triangle's distance compares below infinity, as with NaN
    // coordinates.
    Vector3 best = m.MultiplyPoint3x4(mesh->vertices.front());
    float bestDistance = Mathf::Infinity;
    for (int i = 0; i < mesh->TriangleCount(); ++i) {
        // Triangle i owns three consecutive indices: i = 2 reads indices 6, 7 and 8.
        const size_t k = static_cast<size_t>(i) * 3;
        const Vector3 a = m.MultiplyPoint3x4(mesh->vertices[static_cast<size_t>(mesh->indices[k])]);
        const Vector3 b = m.MultiplyPoint3x4(mesh->vertices[static_cast<size_t>(mesh->indices[k + 1])]);
        const Vector3 c = m.MultiplyPoint3x4(mesh->vertices[static_cast<size_t>(mesh->indices[k + 2])]);
        const Vector3 p = ShapeQueries::ClosestPointOnTriangle(position, a, b, c);
        // Squared distances order the same way as distances, so no square root is needed; on a tie
        // the earlier triangle stays.
        const float d = (p - position).SqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (m_record == nullptr || world == nullptr) return false;
    return world->RaycastCollider(*m_record, ray.origin, ray.direction, maxDistance, hit);
}

}  // namespace engine
