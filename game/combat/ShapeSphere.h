#pragma once
// A sphere: a centre and a radius.

#include "game/combat/Shape.h"

namespace game {

class ShapeSphere : public Shape {
public:
    ShapeSphere() = default;
    explicit ShapeSphere(float Radius) : m_Radius(Radius) {}

    // `Direction` must be of unit length.
    int RayCast(Vector3 Origin, Vector3 Direction, HitInfo* Hits) override;
    void SetFrame(const Matrix4x4& Frame) override { m_Center = Frame.GetPosition(); }
    void SetPos(Vector3 Pos) override { m_Center = Pos; }
    // A sphere has no orientation.
    void SetRot(Quaternion /*Rot*/) override {}
    // The ray cast against the sphere grown by `Radius`; the contact point lies on this sphere's
    // surface, not at the swept sphere's centre.
    int SphereCast(Vector3 Origin, Vector3 Direction, float Radius, HitInfo* Hits) override;

    void SetupRayHit(Vector3 Origin, Vector3 Direction, float Time, HitInfo& Hit) const;
    void SetupSphereHit(Vector3 Origin, Vector3 Direction, float Time, HitInfo& Hit) const;

    Vector3 m_Center;      // world
    float m_Radius = 0.f;  // metres
};

}  // namespace game
