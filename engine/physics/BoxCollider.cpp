/*
 * Holds a box's centre and size and hands them to physics as a ColliderShape, with each setter
 * calling ShapeChanged() after storing its value.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/ComponentType.h"

namespace engine {

namespace {
const auto s_type = ComponentType<BoxCollider>("BoxCollider")
                        .Field("m_Center", &BoxCollider::m_Center)
                        .Field("m_Size", &BoxCollider::m_Size);
}  // namespace

void BoxCollider::SetCenter(const Vector3& center) {
    m_Center = center;
    ShapeChanged();
}

// Works per axis: (-2, 1, -3) is stored as (2, 1, 3), which keeps the edge lengths non-negative.
void BoxCollider::SetSize(const Vector3& size) {
    m_Size = Vector3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z));
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Box;
    shape.center = m_Center;
    shape.size = m_Size;
    shape.isTrigger = m_IsTrigger;
    shape.surface = PhysicsMaterial::SurfaceOf(m_Material.get());
    return shape;
}

}  // namespace engine
