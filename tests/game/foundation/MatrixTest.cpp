#include <gtest/gtest.h>

#include "game/foundation/Mathfx.h"
#include "game/foundation/Matrix.h"
#include "game/foundation/Quat.h"

namespace game {
namespace {

const Quaternion kRotations[] = {
    Quaternion::Identity(),
    Quaternion::Euler(0, 90, 0),
    Quaternion::Euler(30, -45, 60),
    Quaternion::Euler(170, 10, -100),
    Quaternion::AngleAxis(200, Vector3(1, 2, 3)),
};

TEST(Matrix, CreateFromQuaternionMatchesTheEnginesRotation) {
    for (const Quaternion& q : kRotations) {
        const Matrix4x4 m = Matrix::Create(q);
        EXPECT_TRUE(Matrix4x4::Approximately(m, Matrix4x4::Rotate(q), 1e-5f));
        EXPECT_EQ(Matrix::GetOrigin(m), Vector3::Zero());
        EXPECT_TRUE(Vector3::Approximately(Matrix::GetAxisZ(m), q * Vector3::Forward()));
    }
}

TEST(Matrix, BuildFromOriginAndAxes) {
    const Vector3 origin(1, 2, 3), x(0, 0, -2), y(0, 3, 0), z(4, 0, 0);
    const Matrix4x4 m = Matrix::Create(origin, x, y, z);
    EXPECT_EQ(Matrix::GetAxisX(m), x);
    EXPECT_EQ(Matrix::GetAxisY(m), y);
    EXPECT_EQ(Matrix::GetAxisZ(m), z);
    EXPECT_EQ(Matrix::GetAxis(m, 1), y);
    EXPECT_EQ(Matrix::GetOrigin(m), origin);
    EXPECT_EQ(m.GetRow(3), engine::Vector4(0, 0, 0, 1));
    EXPECT_EQ(m.MultiplyPoint3x4({1, 1, 1}), origin + x + y + z);
    EXPECT_EQ(Matrix::GetScale(m), Vector3(2, 3, 4));
    EXPECT_FLOAT_EQ(Matrix::GetScaleX(m), 2.0f);
    EXPECT_FLOAT_EQ(Matrix::GetScaleY(m), 3.0f);
    EXPECT_FLOAT_EQ(Matrix::GetScaleZ(m), 4.0f);
}

TEST(Matrix, ScaleAndTranslation) {
    EXPECT_EQ(Matrix::CreateScale(2.0f), Matrix4x4::Scale({2, 2, 2}));
    EXPECT_EQ(Matrix::CreateScale(Vector3(1, 2, 3)), Matrix4x4::Scale({1, 2, 3}));
    EXPECT_EQ(Matrix::CreateScale(1, 2, 3), Matrix4x4::Scale({1, 2, 3}));
    EXPECT_EQ(Matrix::CreateTranslation(Vector3(4, 5, 6)), Matrix4x4::Translate({4, 5, 6}));
    EXPECT_EQ(Matrix::CreateTranslation(4, 5, 6), Matrix4x4::Translate({4, 5, 6}));
}

TEST(Matrix, SetAxesAndOrigin) {
    Matrix4x4 m = Matrix4x4::Identity();
    Matrix::SetAxisX(m, {1, 2, 3});
    Matrix::SetAxisY(m, {4, 5, 6});
    Matrix::SetAxisZ(m, {7, 8, 9});
    Matrix::SetOrigin(m, {-1, -2, -3});
    EXPECT_EQ(m.GetColumn(0), engine::Vector4(1, 2, 3, 0));
    EXPECT_EQ(m.GetColumn(1), engine::Vector4(4, 5, 6, 0));
    EXPECT_EQ(m.GetColumn(2), engine::Vector4(7, 8, 9, 0));
    EXPECT_EQ(m.GetColumn(3), engine::Vector4(-1, -2, -3, 1));
    Matrix::SetAxis(m, {0, 0, 1}, 1);
    EXPECT_EQ(Matrix::GetAxisY(m), Vector3(0, 0, 1));
}

TEST(Matrix, RemoveScaleKeepsRotationAndSkipsZeroAxes) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, q, {2, 3, 4});
    const Vector3 scale = Matrix::RemoveScale(m);
    EXPECT_TRUE(Vector3::Approximately(scale, {2, 3, 4}, 1e-5f));
    EXPECT_TRUE(Matrix4x4::Approximately(m, Matrix4x4::TRS({1, 2, 3}, q, Vector3::One()), 1e-5f));

    Matrix4x4 flat = Matrix4x4::Scale({2, 0, 1});
    EXPECT_EQ(Matrix::RemoveScale(flat), Vector3(2, 0, 1));
    EXPECT_EQ(Matrix::GetAxisX(flat), Vector3(1, 0, 0));
    EXPECT_EQ(Matrix::GetAxisY(flat), Vector3::Zero());
}

TEST(Matrix, EulerAnglesForwardToMathfx) {
    Matrix4x4 a = Matrix4x4::Identity(), b = Matrix4x4::Identity();
    Matrix::SetEulerAngles(a, 0.3f, 1.0f, 2.0f);
    Mathfx::Matrix_SetEulerAngles(b, {0.3f, 1.0f, 2.0f});
    EXPECT_EQ(a, b);
    Matrix::SetEulerAngles(b, Vector3(0.3f, 1.0f, 2.0f));
    EXPECT_EQ(a, b);
    EXPECT_EQ(Matrix::GetEulerAngles(a), Mathfx::Matrix_GetEulerAngles(a));
}

TEST(Quat, CreateFromMatrixGivesTheRotationBack) {
    for (const Quaternion& q : kRotations) {
        const Quaternion back = Quat::Create(Matrix::Create(q));
        EXPECT_TRUE(Quaternion::Approximately(back, q, 0.05f))
            << q.x << " " << q.y << " " << q.z << " " << q.w;
        EXPECT_NEAR(back.w, std::fabs(q.w), 1e-4f);  // the root of the trace is never negative
    }
}

TEST(Quat, AxesAreTheImagesOfTheUnitAxes) {
    for (const Quaternion& q : kRotations) {
        EXPECT_TRUE(Vector3::Approximately(Quat::GetAxisX(q), q * Vector3::Right(), 1e-5f));
        EXPECT_TRUE(Vector3::Approximately(Quat::GetAxisY(q), q * Vector3::Up(), 1e-5f));
        EXPECT_TRUE(Vector3::Approximately(Quat::GetAxisZ(q), q * Vector3::Forward(), 1e-5f));
    }
}

}  // namespace
}  // namespace game
