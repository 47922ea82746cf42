#pragma once
// A sphere collider around m_Center. A non-uniform scale uses its largest axis for the radius.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 m_Center;       // local space
    float m_Radius = 0.5f;  // local space, >= 0

    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center);
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

    ColliderShape Shape() const override;
};

}  // namespace engine
