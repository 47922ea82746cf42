/*
 * Tests vector arithmetic on small inputs with exact or easily derived answers. Exact equality is
 * used where float arithmetic gives the precise value, and tolerances where roots or trigonometry
 * are involved. The tests also fix the handedness, the behavior on zero vectors, and whether a
 * fraction or step is clamped at its target.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

TEST(Vector3, LeftHandedBasis) {
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    // The sign depends on the axis passed last: about up, forward to right is positive, and
    // swapping the two inputs flips it.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Right(), Vector3::Forward(), Vector3::Up()), -90.0f, 1e-4f);
}

TEST(Vector3, Measures) {
    // 9 + 16 + 144 = 169, whose root is exactly 13, so the length can be compared without a
    // tolerance.
    const Vector3 v(3.0f, 4.0f, 12.0f);
    EXPECT_EQ(v.Magnitude(), 13.0f);
    EXPECT_EQ(v.SqrMagnitude(), 169.0f);
    EXPECT_TRUE(Vector3::Approximately(v.Normalized(), v / 13.0f));
    // A vector this short counts as zero, which avoids magnifying rounding noise into a direction.
    EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).Normalized(), Vector3::Zero());
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3(1.0f, 0.0f, 1.0f)), 45.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3::Back()), 180.0f, 1e-4f);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
    EXPECT_EQ(v[0], 3.0f);
    EXPECT_EQ(v[2], 12.0f);
    EXPECT_EQ(Vector3::Scale(v, Vector3(2.0f, 0.5f, -1.0f)), Vector3(6.0f, 2.0f, -12.0f));
}

TEST(Vector3, ProjectionAndReflection) {
    const Vector3 v(2.0f, 3.0f, 4.0f);
    // The target need not have unit length: the factor is 15 / 25 = 0.6, and 0.6 * 5 gives 3.
    EXPECT_EQ(Vector3::Project(v, Vector3(0.0f, 5.0f, 0.0f)), Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::Up()), Vector3(2.0f, 0.0f, 4.0f));
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(Vector3::Reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3::Up()), Vector3(1.0f, 1.0f, 0.0f));
    Vector3 normal(0.0f, 2.0f, 0.0f);
    Vector3 tangent(1.0f, 1.0f, 0.0f);
    // Both arguments are changed in place. The normal shrinks to unit length, then the tangent
    // loses its y part and becomes (1, 0, 0).
    Vector3::OrthoNormalize(normal, tangent);
    EXPECT_EQ(normal, Vector3::Up());
    EXPECT_TRUE(Vector3::Approximately(tangent, Vector3::Right()));
}

TEST(Vector3, StepsTowardsTargets) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(0.0f, 0.0f, 10.0f), 3.0f), Vector3(0.0f, 0.0f, 3.0f));
    // The step of 3 is longer than the distance of 1, so it lands on the target instead of passing
    // it.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(0.0f, 0.0f, 1.0f), 3.0f), Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.0f, 10.0f, 0.0f), 2.0f), Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3::Lerp(Vector3::Zero(), Vector3::One(), 1.5f), Vector3::One());
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::Zero(), Vector3::One(), 1.5f), Vector3::One() * 1.5f);

    const float s = 0.70710678f;
    // Direction and length are blended separately: halfway is 45 degrees, with length (1 + 3) / 2
    // = 2.
    Vector3 half = Vector3::Slerp(Vector3::Forward(), Vector3::Right() * 3.0f, 0.5f);
    EXPECT_TRUE(Vector3::Approximately(half, Vector3(s, 0.0f, s) * 2.0f)) << half.x << "," << half.z;

    // The turn limit is in radians, and the last argument limits the change in length separately.
    // Length goes from 1 towards 2 by at most 0.5, which gives 1.5.
    Vector3 turned = Vector3::RotateTowards(Vector3::Forward(), Vector3::Right() * 2.0f, Mathf::PI / 4.0f, 0.5f);
    EXPECT_TRUE(Vector3::Approximately(turned, Vector3(s, 0.0f, s) * 1.5f));
    EXPECT_EQ(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right(), 10.0f, 1.0f), Vector3::Right());
    // A negative limit turns away from the target. It stops at the direction opposite the target,
    // here left, however large the limit is.
    Vector3 away = Vector3::RotateTowards(Vector3::Forward(), Vector3::Right(), -10.0f, 0.0f);
    EXPECT_TRUE(Vector3::Approximately(away, Vector3::Left()));
}

TEST(Vector, Conversions) {
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f).ToVector2(), Vector2(1.0f, 2.0f));
    EXPECT_EQ(Vector2(1.0f, 2.0f).ToVector3(), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector2(1.0f, 2.0f).ToVector3(5.0f), Vector3(1.0f, 2.0f, 5.0f));
    EXPECT_EQ(Vector4(Vector3(1.0f, 2.0f, 3.0f), 4.0f), Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_EQ(Vector4(1.0f, 2.0f, 3.0f, 4.0f).ToVector3(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_NEAR(Vector2::Angle(Vector2::Right(), Vector2(1.0f, 1.0f)), 45.0f, 1e-4f);
    // In the plane, counterclockwise is positive, so right to down is -90.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Down()), -90.0f, 1e-4f);
    EXPECT_EQ(2.0f * Vector2::One() - Vector2::Up(), Vector2(2.0f, 1.0f));
    EXPECT_EQ(Vector4::Dot(Vector4::One(), Vector4(1.0f, 2.0f, 3.0f, 4.0f)), 10.0f);
}

} // namespace
} // namespace engine
