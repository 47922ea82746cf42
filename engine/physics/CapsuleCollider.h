#pragma once
// A capsule collider: a cylinder with a half sphere on each end, along one of the object's local
// axes. m_Height runs end to end (the caps included); a height below twice the radius makes a
// sphere. Scale: the axis scale stretches the height, the larger of the other two the radius.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    Vector3 m_Center;       // local space
    float m_Radius = 0.5f;  // local space, >= 0
    float m_Height = 2.0f;  // local space, >= 0, caps included
    int m_Direction = 1;    // axis: 0 X, 1 Y, 2 Z

    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center);
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    float Height() const { return m_Height; }
    void SetHeight(float height);
    int Direction() const { return m_Direction; }
    // 0..2; other values are logged and refused.
    void SetDirection(int direction);

    ColliderShape Shape() const override;
};

}  // namespace engine
