#pragma once
// Building and taking apart 4x4 affine matrices: the local X, Y and Z axes in columns 0, 1 and 2
// (rows 0 to 2), the origin in column 3, (0, 0, 0, 1) as the last row.

#include "game/foundation/Engine.h"

namespace game {

class Matrix {
public:
    // Rotation matrix of a unit quaternion, no translation.
    static Matrix4x4 Create(const Quaternion& Q);
    // Columns AxisX, AxisY, AxisZ, Origin; last row (0, 0, 0, 1).
    static Matrix4x4 Create(const Vector3& Origin, const Vector3& AxisX, const Vector3& AxisY,
                            const Vector3& AxisZ);

    static Matrix4x4 CreateScale(float Scale);
    static Matrix4x4 CreateScale(const Vector3& Scale);
    static Matrix4x4 CreateScale(float ScaleX, float ScaleY, float ScaleZ);
    static Matrix4x4 CreateTranslation(const Vector3& Origin);
    static Matrix4x4 CreateTranslation(float OriginX, float OriginY, float OriginZ);

    // Column AxisIdx (0, 1 or 2), rows 0 to 2, not normalised.
    static Vector3 GetAxis(const Matrix4x4& M, int AxisIdx);
    static Vector3 GetAxisX(const Matrix4x4& M) { return GetAxis(M, 0); }
    static Vector3 GetAxisY(const Matrix4x4& M) { return GetAxis(M, 1); }
    static Vector3 GetAxisZ(const Matrix4x4& M) { return GetAxis(M, 2); }
    // (m03, m13, m23).
    static Vector3 GetOrigin(const Matrix4x4& M);

    // Lengths of the axis columns.
    static float GetScaleX(const Matrix4x4& M) { return GetAxisX(M).Magnitude(); }
    static float GetScaleY(const Matrix4x4& M) { return GetAxisY(M).Magnitude(); }
    static float GetScaleZ(const Matrix4x4& M) { return GetAxisZ(M).Magnitude(); }
    static Vector3 GetScale(const Matrix4x4& M) { return {GetScaleX(M), GetScaleY(M), GetScaleZ(M)}; }
    // Divides each axis column of non-zero length by its length; returns the three lengths.
    static Vector3 RemoveScale(Matrix4x4& M);

    // Writes column Index (0, 1 or 2), rows 0 to 2.
    static void SetAxis(Matrix4x4& M, const Vector3& Axis, int Index);
    static void SetAxisX(Matrix4x4& M, const Vector3& Axis) { SetAxis(M, Axis, 0); }
    static void SetAxisY(Matrix4x4& M, const Vector3& Axis) { SetAxis(M, Axis, 1); }
    static void SetAxisZ(Matrix4x4& M, const Vector3& Axis) { SetAxis(M, Axis, 2); }
    // Writes (m03, m13, m23).
    static void SetOrigin(Matrix4x4& M, const Vector3& Origin);

    // Radians; the same as Mathfx::Matrix_SetEulerAngles / Matrix_GetEulerAngles.
    static void SetEulerAngles(Matrix4x4& M, const Vector3& Angles);
    static void SetEulerAngles(Matrix4x4& M, float X, float Y, float Z);
    static Vector3 GetEulerAngles(const Matrix4x4& M);
};

}  // namespace game
