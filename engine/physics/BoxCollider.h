#pragma once
// A box-shaped collider: an oriented box around m_Center with edge lengths m_Size, both in the
// object's local space (scaled by the object's lossy scale).

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 m_Center;                  // local space
    Vector3 m_Size = Vector3::One();   // full edge lengths, local space, each >= 0

    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center);
    const Vector3& Size() const { return m_Size; }
    // Negative lengths are taken as their magnitude.
    void SetSize(const Vector3& size);

    ColliderShape Shape() const override;
};

}  // namespace engine
