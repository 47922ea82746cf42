/*
 * Pins down the rotation conventions: the direction of a positive turn, the order in which Euler
 * angles apply, and the order of composition. Most checks rotate a known vector and compare where
 * it lands, because several angle triples, and a quaternion and its negation, can describe one
 * rotation. Later tests build on these conventions to cover look rotations, angle and axis
 * extraction, and interpolation. Degenerate inputs such as zero axes, zero directions and opposite
 * vectors have expected results too.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"

namespace engine {
namespace {

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    if (Vector3::Approximately(actual, expected, tolerance)) return ::testing::AssertionSuccess();
    // Both vectors go into the message, since a bare boolean check would report only that the
    // comparison was false.
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

TEST(Quaternion, RotatesClockwiseAboutAxis) {
    struct Case {
        Vector3 axis;
        float degrees;
        Vector3 in;
        Vector3 out;
    };
    // The last four rows go beyond the basic turns. An axis of length 5 acts like a unit axis, 120
    // degrees about (1, 1, 1) cycles x to y, and a zero axis gives no rotation, so right stays
    // right.
    const Case cases[] = {
        {Vector3::Up(), 90.0f, Vector3::Forward(), Vector3::Right()},
        {Vector3::Up(), -90.0f, Vector3::Forward(), Vector3::Left()},
        {Vector3::Right(), 90.0f, Vector3::Forward(), Vector3::Down()},
        {Vector3::Right(), 90.0f, Vector3::Up(), Vector3::Forward()},
        {Vector3::Forward(), 90.0f, Vector3::Right(), Vector3::Up()},
        {Vector3::Up() * 5.0f, 180.0f, Vector3(1.0f, 2.0f, 3.0f), Vector3(-1.0f, 2.0f, -3.0f)},
        {Vector3::One(), 120.0f, Vector3::Right(), Vector3::Up()},
        {Vector3::Zero(), 90.0f, Vector3::Right(), Vector3::Right()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::AngleAxis(c.degrees, c.axis) * c.in, c.out)) << c.degrees;
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler;
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {{90, 90, 0}, Vector3::Up(), Vector3::Right()},   // X: up -> forward, then Y: forward -> right
        {{0, 90, 90}, Vector3::Right(), Vector3::Up()},   // Z: right -> up, then Y keeps up
        {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},  // Z: right -> up, then X: up -> forward
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out)) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
    const Vector3 e(25.0f, -70.0f, 140.0f);
    // The rightmost factor acts on a vector first, so this product applies z, then x, then y. It
    // ties Euler to AngleAxis for angles that are not multiples of 90.
    const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::Up()) * Quaternion::AngleAxis(e.x, Vector3::Right()) *
                                Quaternion::AngleAxis(e.z, Vector3::Forward());
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Euler(e), composed));
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Angles come back wrapped into 0 to 360: -10 becomes 350, 400 becomes 40 and 720 becomes 0.
    // At x = 90 the y and z turns share one axis, and the expected triple keeps the whole turn in
    // y with z at 0.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},    {{-10, -20, -30}, {350, 340, 330}}, {{0, 400, 720}, {0, 40, 0}},
        {{89, 45, 10}, {89, 45, 10}},    {{0, 0, 0}, {0, 0, 0}},            {{90, 30, 0}, {90, 30, 0}},
        {{-90, 0, 0}, {270, 0, 0}},
    };
    for (const Case& c : cases) {
        Vector3 out = Quaternion::Euler(c.in).EulerAngles();
        EXPECT_TRUE(Near(out, c.out, 2e-3f)) << c.in.x << "," << c.in.y << "," << c.in.z;
    }
    // Every orientation on a grid, including the gimbal-locked x = +-90 rows, survives the round trip.
    for (float x = -180.0f; x <= 180.0f; x += 15.0f) {
        for (float y = -180.0f; y <= 180.0f; y += 30.0f) {
            for (float z = -180.0f; z <= 180.0f; z += 30.0f) {
                // The steps are whole numbers that floats hold exactly, so both ends, -180 and
                // 180, are visited on each axis.
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 e = q.EulerAngles();
                for (int i = 0; i < 3; ++i) {
                    ASSERT_GE(e[i], 0.0f);
                    // The upper bound is strict. A tiny negative angle such as -1e-6 plus 360
                    // rounds to exactly 360 in float, so wrapping by addition alone could break
                    // this.
                    ASSERT_LT(e[i], 360.0f);
                }
                // Orientations are compared, not angles, because the triple may differ from the
                // input: (180, 0, 0) and (0, 180, 180) are the same rotation. ASSERT ends the test
                // at the first bad grid point, which avoids a flood of failures.
                ASSERT_TRUE(Quaternion::Approximately(Quaternion::Euler(e), q, 0.01f)) << x << "," << y << "," << z;
            }
        }
    }
}

TEST(Quaternion, CompositionOrder) {
    const Quaternion a = Quaternion::Euler(30.0f, 60.0f, -20.0f);
    const Quaternion b = Quaternion::AngleAxis(75.0f, Vector3(1.0f, 2.0f, -1.0f));
    const Vector3 v(0.3f, -2.0f, 1.5f);
    // In a product the right-hand rotation is applied first, as with matrices.
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v));
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Inverse(b) * b, Quaternion::Identity()));
}

TEST(Quaternion, LookRotation) {
    // Each direction has a horizontal part, so its cross product with world up is not zero and the
    // roll check below is well defined. Straight up is tested separately at the end.
    const Vector3 forwards[] = {Vector3::Forward(), Vector3::Back(),           Vector3::Right(),
                                Vector3(1, 1, 1),   Vector3(0.2f, -3.0f, 0.5f), Vector3(-4, 0.5f, -2)};
    for (Vector3 forward : forwards) {
        const Quaternion q = Quaternion::LookRotation(forward);
        EXPECT_TRUE(Near(q * Vector3::Forward(), forward.Normalized()));
        const Vector3 up = q * Vector3::Up();
        // Without this, a result rolled by 180 degrees would pass the two dot product checks that
        // follow.
        EXPECT_GT(up.y, 0.0f);
        EXPECT_NEAR(Vector3::Dot(up, forward.Normalized()), 0.0f, 1e-5f);
        // Up stays in the plane spanned by forward and world up: no roll.
        EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(Vector3::Up(), forward).Normalized()), 0.0f, 1e-5f);
    }
    // The second argument picks the up direction. Right is already perpendicular to forward, so
    // the rotated up must match it exactly rather than a projection of it.
    const Quaternion rolled = Quaternion::LookRotation(Vector3::Forward(), Vector3::Right());
    EXPECT_TRUE(Near(rolled * Vector3::Up(), Vector3::Right()));
    // A zero direction cannot be faced, so the result is the identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Forward parallel to up still faces forward.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
}

TEST(Quaternion, FromToAndAngleAxis) {
    // The two opposite pairs and the equal pair have a zero cross product, so it gives no rotation
    // axis. Many half turns link opposite vectors, and the loop only asks that the result reach
    // the target.
    const std::pair<Vector3, Vector3> pairs[] = {{Vector3::Forward(), Vector3::Right()},
                                                 {Vector3(1, 2, 3), Vector3(-2, 0.5f, 1)},
                                                 {Vector3::Up(), Vector3::Down()},
                                                 {Vector3::Right(), Vector3::Left() * 3.0f},
                                                 {Vector3::One(), Vector3::One()}};
    for (const auto& [from, to] : pairs) {
        // A rotation keeps length, so both sides are normalized before comparing. Inputs of
        // different length, such as right and left * 3, are still valid.
        EXPECT_TRUE(Near(Quaternion::FromToRotation(from, to) * from.Normalized(), to.Normalized()));
    }

    float angle = 0.0f;
    Vector3 axis;
    Quaternion::AngleAxis(75.0f, Vector3(0.0f, 0.0f, -2.0f)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 75.0f, 1e-4f);
    // The axis comes back with unit length, so (0, 0, -2) returns as (0, 0, -1).
    EXPECT_TRUE(Near(axis, Vector3::Back()));
    Quaternion::Identity().ToAngleAxis(angle, axis);
    // Only the angle is checked, because a zero rotation has no unique axis.
    EXPECT_EQ(angle, 0.0f);

    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(30.0f, Vector3::One())), 30.0f, 1e-4f);
    // The cosine of half of 0.01 degrees differs from 1 by about 4e-9, which float cannot hold. An
    // angle taken only from the arc cosine of w would come out as 0.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(0.01f, Vector3::Up())), 0.01f, 1e-5f);
    // A turn of 270 degrees equals one of 90 the other way, and the smaller angle is reported.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(270.0f, Vector3::Up())), 90.0f, 1e-4f);
}

TEST(Quaternion, Interpolation) {
    const Quaternion quarter = Quaternion::AngleAxis(90.0f, Vector3::Up());
    const Quaternion eighth = Quaternion::AngleAxis(45.0f, Vector3::Up());
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Slerp(Quaternion::Identity(), quarter, 0.5f), eighth));
    // By symmetry, normalized Lerp and Slerp meet at the midpoint. At other fractions they may
    // differ, so this equality holds only for 0.5.
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Lerp(Quaternion::Identity(), quarter, 0.5f), eighth));
    // The fraction is clamped to 1 here, while the unclamped form below extends 45 degrees to 90.
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Slerp(Quaternion::Identity(), quarter, 2.0f), quarter));
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::SlerpUnclamped(Quaternion::Identity(), eighth, 2.0f), quarter));
    // The shorter arc is taken even when the inputs lie in opposite hemispheres.
    const Quaternion negated(-quarter.x, -quarter.y, -quarter.z, -quarter.w);
    // Negating all four components leaves the rotation unchanged. Interpolating without flipping
    // the sign would take the long way round and miss the 45 degree result.
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Slerp(Quaternion::Identity(), negated, 0.5f), eighth));

    EXPECT_TRUE(Quaternion::Approximately(Quaternion::RotateTowards(Quaternion::Identity(), quarter, 45.0f), eighth));
    // The limit of 120 exceeds the 90 degrees left, so the target itself is returned, with no
    // overshoot and no rounding.
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::Identity(), quarter, 120.0f), quarter);
    // A zero quaternion has no direction to normalize, so it becomes the identity.
    EXPECT_EQ(Quaternion(0.0f, 0.0f, 0.0f, 0.0f).Normalized(), Quaternion::Identity());
}

} // namespace
} // namespace engine
