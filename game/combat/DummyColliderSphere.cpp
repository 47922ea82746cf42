/*
 * Keeps a sphere in step with its bone and forwards casts to it. As with the box, a cast sees the
 * pose of the last UpdateTransform.
 */
#include "game/combat/DummyColliderSphere.h"

namespace game {
namespace {

const auto s_type = ComponentType<DummyColliderSphere>("DummyColliderSphere")
                        .Field("Center", &DummyColliderSphere::Center)
                        .Field("Radius", &DummyColliderSphere::Radius);

}  // namespace

void DummyColliderSphere::Awake() {
    Sphere.m_Radius = Radius;
}

int DummyColliderSphere::RayCast(Vector3 Origin, Vector3 Direction, Shape::HitInfo* Hits) {
    return Sphere.RayCast(Origin, Direction, Hits);
}

int DummyColliderSphere::SphereCast(Vector3 Origin, float CastRadius, Vector3 Direction,
                                    Shape::HitInfo* Hits) {
    return Sphere.SphereCast(Origin, Direction, CastRadius, Hits);
}

void DummyColliderSphere::UpdateTransform() {
    const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
    // One axis stands for all three, because a sphere has a single radius. A Radius of 0.15 on a
    // bone scaled by 2 becomes 0.3.
    const float scale = ColumnScale(m, 0);
    Sphere.SetPos(m.MultiplyPoint3x4(Center));
    // A bone scaled up (the doubled head of the big-heads power-up) is struck where it is drawn.
    Sphere.m_Radius = Radius * scale;
    // Also runs while disabled, which lets a regrown bone switch the sphere back on.
    SetEnabled(scale > kMinBoneScale);
}

}  // namespace game
