/*
 * Keeps a box in step with its bone and forwards casts to it. UpdateTransform has to run after the
 * bone moves and before a cast, or the cast meets the old frame.
 */
#include "game/combat/DummyColliderBox.h"

namespace game {
namespace {

const auto s_type = ComponentType<DummyColliderBox>("DummyColliderBox")
                        .Field("Center", &DummyColliderBox::Center)
                        .Field("Size", &DummyColliderBox::Size);

}  // namespace

void DummyColliderBox::Awake() {
    Box.SetExtents(Size * 0.5f);
}

int DummyColliderBox::RayCast(Vector3 Origin, Vector3 Direction, Shape::HitInfo* Hits) {
    return Box.RayCast(Origin, Direction, Hits);
}

int DummyColliderBox::SphereCast(Vector3 Origin, float CastRadius, Vector3 Direction, Shape::HitInfo* Hits) {
    return Box.SphereCast(Origin, Direction, CastRadius, Hits);
}

void DummyColliderBox::UpdateTransform() {
    Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    const Vector3 scale(ColumnScale(m, 0), ColumnScale(m, 1), ColumnScale(m, 2));
    const Vector3 center = m.MultiplyPoint3x4(Center);
    // Only the translation is replaced, in a copy of the bone's matrix, so the box sits at Center
    // and keeps the bone's axes.
    m.SetColumn(3, engine::Vector4(center.x, center.y, center.z, 1.f));
    Box.SetFrame(m);
    // The frame's axes are normalised, so the half sizes carry the bone's scale, axis by axis.
    Box.SetExtents(Vector3::Scale(Size * 0.5f, scale));
    // The x scale alone decides whether the box stays enabled.
    SetEnabled(scale.x > kMinBoneScale);
}

}  // namespace game
