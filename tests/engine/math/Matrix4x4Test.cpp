/*
 * Checks matrix results against values worked out by hand or against the same transform built from
 * vectors and quaternions. The scale, rotation and translation tests run over one shared table, so
 * a composed matrix, its inverse and the parts extracted from it are judged on the same inputs.
 * Projection and look-at tests use round numbers whose images follow from simple ratios.
 * Tolerances are widened where large translations or small scales magnify float rounding.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"

namespace engine {
namespace {

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Shared by the TRS, inverse and extraction tests. A scale with a zero component does not belong
// here, because the inverse test needs matrices that can be undone. The last row has a negative x
// scale, which makes its determinant -1 * 2 * 1 = -2.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-5, 0.5f, 10}, {30, -45, 60}, {2, 3, 0.5f}},
    {{100, -200, 50}, {-80, 170, 5}, {0.1f, 0.1f, 4}},
    {{0, 0, 0}, {90, 0, 0}, {-1, 2, 1}},
};

TEST(Matrix4x4, LayoutIsColumnMajor) {
    Matrix4x4 t = Matrix4x4::Translate({1.0f, 2.0f, 3.0f});
    // The flat index is column * 4 + row, so the translation in column 3 fills m[12] to m[14]. The
    // call operator takes row first: t(1, 3) reads m[13], which is 2.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(1, 3), 2.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1.0f, 2.0f, 3.0f, 1.0f));
    EXPECT_EQ(t.GetRow(0), Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(t.GetPosition(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(t.Transpose().GetRow(3), Vector4(1.0f, 2.0f, 3.0f, 1.0f));
    t.SetColumn(0, {5.0f, 6.0f, 7.0f, 8.0f});
    EXPECT_EQ(t(3, 0), 8.0f);
}

TEST(Matrix4x4, TrsTransformsLikeScaleRotateTranslate) {
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 3}};
    for (const TrsCase& c : kTrsCases) {
        const Quaternion rotation = Quaternion::Euler(c.euler);
        const Matrix4x4 trs = Matrix4x4::TRS(c.position, rotation, c.scale);
        EXPECT_TRUE(Matrix4x4::Approximately(
            trs, Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(c.scale)));
        for (Vector3 p : points) {
            const Vector3 expected = c.position + rotation * Vector3::Scale(c.scale, p);
            // The bottom row of a TRS matrix is 0, 0, 0, 1, so w stays 1 and the full and the 3x4
            // multiplication must agree.
            EXPECT_TRUE(Vector3::Approximately(trs.MultiplyPoint(p), expected, 1e-4f));
            EXPECT_TRUE(Vector3::Approximately(trs.MultiplyPoint3x4(p), expected, 1e-4f));
            // A vector is a direction, so it gets scale and rotation but no translation.
            EXPECT_TRUE(Vector3::Approximately(trs.MultiplyVector(p), rotation * Vector3::Scale(c.scale, p), 1e-4f));
        }
        EXPECT_NEAR(trs.Determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-4f);
    }
}

TEST(Matrix4x4, InverseUndoesTrs) {
    for (const TrsCase& c : kTrsCases) {
        const Matrix4x4 trs = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        const Matrix4x4 inverse = trs.Inverse();
        // The 0.1-scaled case puts ~2000 in the inverse's translation, so float rounding reaches ~1e-4 there.
        EXPECT_TRUE(Matrix4x4::Approximately(trs * inverse, Matrix4x4::Identity(), 5e-4f));
        EXPECT_TRUE(Matrix4x4::Approximately(inverse * trs, Matrix4x4::Identity(), 5e-4f));
    }
    // A projective matrix inverts too.
    const Matrix4x4 projection = Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f);
    // The bottom row of a projection is not 0, 0, 0, 1, so a shortcut that only inverts affine
    // matrices would fail here.
    EXPECT_TRUE(Matrix4x4::Approximately(projection * projection.Inverse(), Matrix4x4::Identity(), 1e-4f));

    // Flattening y makes the determinant zero. A matrix with no inverse yields the zero matrix
    // instead of infinities or NaN.
    EXPECT_EQ(Matrix4x4::Scale({1.0f, 0.0f, 1.0f}).Inverse(), Matrix4x4::Zero());
    EXPECT_EQ(Matrix4x4::Zero().Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4, RotationExtraction) {
    for (const TrsCase& c : kTrsCases) {
        if (c.scale.x < 0.0f) continue;  // mirrored matrices have no pure rotation
        const Quaternion rotation = Quaternion::Euler(c.euler);
        const Matrix4x4 trs = Matrix4x4::TRS(c.position, rotation, c.scale);
        EXPECT_TRUE(Quaternion::Approximately(trs.Rotation(), rotation, 0.01f));
        EXPECT_TRUE(Vector3::Approximately(trs.LossyScale(), c.scale, 1e-4f));
    }
}

TEST(Matrix4x4, Projections) {
    const float zNear = 0.5f;
    const float zFar = 100.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, zNear, zFar);
    // View space looks down -Z, and depth after the divide by w runs from -1 at the near plane to
    // 1 at the far plane.
    EXPECT_NEAR(p.MultiplyPoint({0.0f, 0.0f, -zNear}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0.0f, 0.0f, -zFar}).z, 1.0f, 1e-4f);
    // 90 degrees vertical: at depth d the top edge is y = d; aspect 2 puts the right edge at x = 2d.
    EXPECT_TRUE(Vector3::Approximately(p.MultiplyPoint({20.0f, 10.0f, -10.0f}), {1.0f, 1.0f, p.MultiplyPoint({0, 0, -10}).z}));

    const Matrix4x4 o = Matrix4x4::Ortho(-4.0f, 4.0f, -2.0f, 2.0f, 1.0f, 11.0f);
    // This is the left, top, near corner of the box, and the next check takes the opposite one.
    // Near and far are positive distances, so they sit at z = -1 and z = -11.
    EXPECT_TRUE(Vector3::Approximately(o.MultiplyPoint({-4.0f, 2.0f, -1.0f}), {-1.0f, 1.0f, -1.0f}));
    EXPECT_TRUE(Vector3::Approximately(o.MultiplyPoint({4.0f, -2.0f, -11.0f}), {1.0f, -1.0f, 1.0f}));
}

TEST(Matrix4x4, LookAtPlacesObjectFacingTarget) {
    const Vector3 from(1.0f, 2.0f, 3.0f);
    const Vector3 to(4.0f, 2.0f, 7.0f);
    const Matrix4x4 look = Matrix4x4::LookAt(from, to, Vector3::Up());
    // The offset (3, 0, 4) has length 5, so five units along the object's own forward axis end
    // exactly on the target. It is horizontal, so up stays world up.
    EXPECT_TRUE(Vector3::Approximately(look.MultiplyPoint(Vector3::Forward() * 5.0f), to, 1e-4f));
    EXPECT_TRUE(Vector3::Approximately(look.MultiplyVector(Vector3::Up()), Vector3::Up()));
}

} // namespace
} // namespace engine
