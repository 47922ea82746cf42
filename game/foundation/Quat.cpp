/*
 * Turns a rotation matrix into a quaternion by taking each component's size from the diagonal and
 * its sign from the off-diagonal differences, and reads a quaternion's axes through its matrix.
 */
#include "game/foundation/Quat.h"

#include "game/foundation/Matrix.h"

namespace game {

namespace {
float HalfRoot(float v) {
    // Rounding can push a sum that should be 0 slightly below it; the clamp avoids the square root
    // of a negative number.
    return Mathf::Sqrt(Mathf::Max(0.0f, v)) * 0.5f;
}
float WithSignOf(float magnitude, float sign) {
    return sign < 0.0f ? -magnitude : magnitude;
}
}  // namespace

Quaternion Quat::Create(const Matrix4x4& Mat) {
    const float m00 = Mat(0, 0), m11 = Mat(1, 1), m22 = Mat(2, 2);
    Quaternion q;
    q.w = HalfRoot(1.0f + m00 + m11 + m22);
    q.x = WithSignOf(HalfRoot(1.0f + m00 - m11 - m22), Mat(2, 1) - Mat(1, 2));
    q.y = WithSignOf(HalfRoot(1.0f - m00 + m11 - m22), Mat(0, 2) - Mat(2, 0));
    q.z = WithSignOf(HalfRoot(1.0f - m00 - m11 + m22), Mat(1, 0) - Mat(0, 1));
    return q;
}

Vector3 Quat::GetAxisX(const Quaternion& Q) {
    return Matrix::GetAxisX(Matrix::Create(Q));
}
Vector3 Quat::GetAxisY(const Quaternion& Q) {
    return Matrix::GetAxisY(Matrix::Create(Q));
}
Vector3 Quat::GetAxisZ(const Quaternion& Q) {
    return Matrix::GetAxisZ(Matrix::Create(Q));
}

}  // namespace game
