/*
 * Names the sphere's fields in its component type and gives its state as a plain ColliderShape;
 * both setters end in ShapeChanged().
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/ComponentType.h"

namespace engine {

namespace {
const auto s_type = ComponentType<SphereCollider>("SphereCollider")
                        .Field("m_Center", &SphereCollider::m_Center)
                        .Field("m_Radius", &SphereCollider::m_Radius);
}  // namespace

void SphereCollider::SetCenter(const Vector3& center) {
    m_Center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    // The absolute value keeps the radius at or above zero: -2 is stored as 2.
    m_Radius = std::fabs(radius);
    ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Sphere;
    shape.center = m_Center;
    shape.radius = m_Radius;
    shape.isTrigger = m_IsTrigger;
    shape.surface = PhysicsMaterial::SurfaceOf(m_Material.get());
    return shape;
}

}  // namespace engine
