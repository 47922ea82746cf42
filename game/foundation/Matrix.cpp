/*
 * Builds affine matrices and reads or edits their axis columns and origin. The builders start from
 * the identity, which supplies the last row and whatever they do not set, then write through
 * SetAxis and SetOrigin or straight into the elements. The Euler angle functions hand over to
 * Mathfx.
 */
#include "game/foundation/Matrix.h"

#include <cassert>

#include "game/foundation/Mathfx.h"

namespace game {

// Q is not normalised here, so another length distorts the axes. Each term multiplies two
// components, so Q and -Q give the same matrix. For y = w = 0.7071, a quarter turn about Y, column
// 2 becomes (1, 0, 0).
Matrix4x4 Matrix::Create(const Quaternion& Q) {
    const float x = Q.x, y = Q.y, z = Q.z, w = Q.w;
    Matrix4x4 m = Matrix4x4::Identity();
    m(0, 0) = 1.0f - 2.0f * (y * y + z * z);
    m(0, 1) = 2.0f * (x * y - w * z);
    m(0, 2) = 2.0f * (x * z + w * y);
    m(1, 0) = 2.0f * (x * y + w * z);
    m(1, 1) = 1.0f - 2.0f * (x * x + z * z);
    m(1, 2) = 2.0f * (y * z - w * x);
    m(2, 0) = 2.0f * (x * z - w * y);
    m(2, 1) = 2.0f * (y * z + w * x);
    m(2, 2) = 1.0f - 2.0f * (x * x + y * y);
    return m;
}

Matrix4x4 Matrix::Create(const Vector3& Origin, const Vector3& AxisX, const Vector3& AxisY,
                         const Vector3& AxisZ) {
    // The axes go in as given, so their lengths become the scale.
    Matrix4x4 m = Matrix4x4::Identity();
    SetAxis(m, AxisX, 0);
    SetAxis(m, AxisY, 1);
    SetAxis(m, AxisZ, 2);
    SetOrigin(m, Origin);
    return m;
}

Matrix4x4 Matrix::CreateScale(float Scale) {
    return CreateScale(Scale, Scale, Scale);
}
Matrix4x4 Matrix::CreateScale(const Vector3& Scale) {
    return CreateScale(Scale.x, Scale.y, Scale.z);
}

Matrix4x4 Matrix::CreateScale(float ScaleX, float ScaleY, float ScaleZ) {
    Matrix4x4 m = Matrix4x4::Identity();
    m(0, 0) = ScaleX;
    m(1, 1) = ScaleY;
    m(2, 2) = ScaleZ;
    return m;
}

Matrix4x4 Matrix::CreateTranslation(const Vector3& Origin) {
    Matrix4x4 m = Matrix4x4::Identity();
    SetOrigin(m, Origin);
    return m;
}

Matrix4x4 Matrix::CreateTranslation(float OriginX, float OriginY, float OriginZ) {
    return CreateTranslation(Vector3(OriginX, OriginY, OriginZ));
}

Vector3 Matrix::GetAxis(const Matrix4x4& M, int AxisIdx) {
    assert(AxisIdx >= 0 && AxisIdx < 3);
    return {M(0, AxisIdx), M(1, AxisIdx), M(2, AxisIdx)};
}

Vector3 Matrix::GetOrigin(const Matrix4x4& M) {
    return {M(0, 3), M(1, 3), M(2, 3)};
}

Vector3 Matrix::RemoveScale(Matrix4x4& M) {
    // Measured before any column changes, so the caller gets the original lengths. They are never
    // negative, so a mirrored matrix stays mirrored.
    const Vector3 scale = GetScale(M);
    for (int i = 0; i < 3; ++i) {
        // A zero column stays zero instead of turning into NaN. Column (0, 3, 4) has length 5 and
        // becomes (0, 0.6, 0.8).
        if (scale[i] != 0.0f) SetAxis(M, GetAxis(M, i) / scale[i], i);
    }
    return scale;
}

void Matrix::SetAxis(Matrix4x4& M, const Vector3& Axis, int Index) {
    assert(Index >= 0 && Index < 3);
    M(0, Index) = Axis.x;
    M(1, Index) = Axis.y;
    M(2, Index) = Axis.z;
}

void Matrix::SetOrigin(Matrix4x4& M, const Vector3& Origin) {
    M(0, 3) = Origin.x;
    M(1, 3) = Origin.y;
    M(2, 3) = Origin.z;
}

void Matrix::SetEulerAngles(Matrix4x4& M, const Vector3& Angles) {
    // Overwrites all nine axis elements, so earlier scale is lost while the origin stays.
    Mathfx::Matrix_SetEulerAngles(M, Angles);
}

void Matrix::SetEulerAngles(Matrix4x4& M, float X, float Y, float Z) {
    Mathfx::Matrix_SetEulerAngles(M, Vector3(X, Y, Z));
}

Vector3 Matrix::GetEulerAngles(const Matrix4x4& M) {
    // Element (2, 1) is read as a sine, so the axes must have unit length; RemoveScale gives them
    // that.
    return Mathfx::Matrix_GetEulerAngles(M);
}

}  // namespace game
