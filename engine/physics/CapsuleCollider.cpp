/*
 * Holds a capsule's dimensions and axis and hands them to physics as a ColliderShape. Setters
 * store a usable value first and then call ShapeChanged(), so a Shape() call made from there
 * already sees it.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/PlatformLog.h"

namespace engine {

namespace {
const auto s_type = ComponentType<CapsuleCollider>("CapsuleCollider")
                        .Field("m_Center", &CapsuleCollider::m_Center)
                        .Field("m_Radius", &CapsuleCollider::m_Radius)
                        .Field("m_Height", &CapsuleCollider::m_Height)
                        .Field("m_Direction", &CapsuleCollider::m_Direction);
}  // namespace

void CapsuleCollider::SetCenter(const Vector3& center) {
    m_Center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    m_Radius = std::fabs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    m_Height = std::fabs(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // A refused value, such as 3, returns before ShapeChanged(), so the previous axis and shape
    // stay in force.
    if (direction < 0 || direction > 2) {
        PlatformLog::Error("CapsuleCollider::SetDirection() ... direction " + std::to_string(direction) + " of " +
                           FullName() + " is not 0 (X), 1 (Y) or 2 (Z)");
        return;
    }
    m_Direction = direction;
    ShapeChanged();
}

// Copies the values as they are: a height of 0.5 with a radius of 0.5 is not raised here to the
// 1.0 the two caps need.
ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Capsule;
    shape.center = m_Center;
    shape.radius = m_Radius;
    shape.height = m_Height;
    shape.direction = m_Direction;
    shape.isTrigger = m_IsTrigger;
    shape.surface = PhysicsMaterial::SurfaceOf(m_Material.get());
    return shape;
}

}  // namespace engine
