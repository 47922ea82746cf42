#pragma once
// Quaternions from rotation matrices and the axes of a quaternion.

#include "game/foundation/Engine.h"

namespace game {

class Quat {
public:
    // The quaternion of the rotation in the upper 3x3 of Mat (a pure rotation; scale is not
    // removed).
    static Quaternion Create(const Matrix4x4& Mat);
    // First, second and third column of Q's rotation matrix: the images of +X, +Y and +Z.
    static Vector3 GetAxisX(const Quaternion& Q);
    static Vector3 GetAxisY(const Quaternion& Q);
    static Vector3 GetAxisZ(const Quaternion& Q);
};

}  // namespace game
