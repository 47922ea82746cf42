/*
 * Checks angle wrapping, range tests, the conversion between angle pairs and direction vectors,
 * and random directions in a cone. The conversions are first checked against known axes and then
 * against each other in a tilted frame, so an error that depends on the world axes also shows.
 * Random results are checked by their bounds and spread, with fixed seeds so that a failure can be
 * repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/foundation/MathUtils.h"

namespace game {
namespace {

constexpr float kPi = 3.14159265f;

TEST(MathUtils, SanitizeAngles) {
    // One turn is added or taken away at most: -0.5 + 6.283185 = 5.783185, while -7 only gets to
    // -0.716815. Values a hair below zero, such as -0.00005, are left alone instead of jumping to
    // nearly a full turn.
    const std::pair<float, float> radians[] = {
        {-0.00005f, -0.00005f},     {-0.5f, 5.783185f},       {1.0f, 1.0f},
        {6.283085f, 6.283085f},     {6.3f, 6.3f - 6.283185f}, {0.0f, 0.0f},
        {-7.0f, -7.0f + 6.283185f},  // wraps once only
    };
    for (const auto& [in, out] : radians) EXPECT_FLOAT_EQ(MathUtils::SanitizeRadians(in), out) << in;
    // The same single wrap in degrees: 360 becomes 0, but 720 stops at 360.
    const std::pair<float, float> degrees[] = {
        {360.0f, 0.0f},         {-1.0f, 359.0f},  {359.9999f, 359.9999f},
        {-0.00005f, -0.00005f}, {720.0f, 360.0f}, {90.0f, 90.0f},
    };
    for (const auto& [in, out] : degrees) EXPECT_FLOAT_EQ(MathUtils::SanitizeDegrees(in), out) << in;
}

TEST(MathUtils, InRangeIncludesBothEnds) {
    EXPECT_TRUE(MathUtils::InRange(1.0f, 1.0f, 2.0f));
    EXPECT_TRUE(MathUtils::InRange(2.0f, 1.0f, 2.0f));
    EXPECT_TRUE(MathUtils::InRange(1.5f, 1.0f, 2.0f));
    EXPECT_FALSE(MathUtils::InRange(0.999f, 1.0f, 2.0f));
    EXPECT_FALSE(MathUtils::InRange(2.001f, 1.0f, 2.0f));
    // Swapped bounds are not put in order, so no value lies in such a range.
    EXPECT_FALSE(MathUtils::InRange(1.5f, 2.0f, 1.0f));
}

TEST(MathUtils, AnglesToVectorInTheWorldFrame) {
    struct Case {
        float h, v;
        Vector3 expected;
    };
    // Angles are in radians: positive h turns from forward to the right, positive v raises towards
    // up.
    const Case cases[] = {
        {0, 0, Vector3::Forward()},
        {kPi / 2, 0, Vector3::Right()},
        {-kPi / 2, 0, Vector3::Left()},
        {kPi, 0, Vector3::Back()},
        {0, kPi / 2, Vector3::Up()},
        {0, -kPi / 2, Vector3::Down()},
        {kPi / 4, 0, Vector3(1, 0, 1).Normalized()},
        {0, kPi / 4, Vector3(0, 1, 1).Normalized()},
    };
    for (const Case& c : cases) {
        const Vector3 v = MathUtils::AnglesToVector(Vector3::Forward(), Vector3::Up(), c.h, c.v);
        EXPECT_TRUE(Vector3::Approximately(v, c.expected, 1e-5f)) << c.h << " " << c.v;
    }
}

TEST(MathUtils, VectorToAnglesInvertsAnglesToVector) {
    // A tilted frame: unit forward perpendicular to unit up.
    const Quaternion tilt = Quaternion::Euler(20.0f, 35.0f, -10.0f);
    const Vector3 forward = tilt * Vector3::Forward();
    const Vector3 up = tilt * Vector3::Up();
    // h stays inside (-pi, pi) and v inside (-pi/2, pi/2); beyond these another pair would
    // describe the same direction and the round trip could not return the input.
    for (float h : {-3.0f, -1.2f, -0.3f, 0.0f, 0.4f, 1.5f, 2.9f}) {
        for (float v : {-1.4f, -0.5f, 0.0f, 0.7f, 1.3f}) {
            const Vector3 dir = MathUtils::AnglesToVector(forward, up, h, v);
            // 99 lies far outside the tested angles, so an output that is never written fails the
            // check.
            float outH = 99.0f, outV = 99.0f;
            MathUtils::VectorToAngles(forward, up, dir, outH, outV);
            EXPECT_NEAR(outH, h, 1e-3f) << h << " " << v;
            EXPECT_NEAR(outV, v, 1e-3f) << h << " " << v;
        }
    }
    float h = 5.0f, v = 0.0f;
    MathUtils::VectorToAngles(Vector3::Forward(), Vector3::Up(), Vector3::Up(), h, v);
    // Straight up has no horizontal direction, so h is set to 0 and does not keep the 5 it came in
    // with.
    EXPECT_EQ(h, 0.0f);
    EXPECT_NEAR(v, kPi / 2, 1e-5f);
    // A vector slightly longer than unit along up still gives a defined angle.
    MathUtils::VectorToAngles(Vector3::Forward(), Vector3::Up(), Vector3(0, 1.0001f, 0), h, v);
    // 1.0001 is outside the domain of asin and acos, which would give NaN, and NaN fails this
    // check.
    EXPECT_NEAR(v, kPi / 2, 1e-5f);
}

TEST(MathUtils, RandomVectorInsideConeStaysInsideAndFillsIt) {
    const Vector3 axes[] = {Vector3::Forward(), Vector3::Up(), Vector3::Down(), Vector3(1, -2, 0.5f),
                            Vector3::Back()};
    RandomGenerator random(2024);
    for (const Vector3& axis : axes) {
        float widest = 0.0f;
        for (int i = 0; i < 500; ++i) {
            const Vector3 v = MathUtils::RandomVectorInsideCone(axis, 30.0f, random);
            EXPECT_NEAR(v.Magnitude(), 1.0f, 1e-4f);
            // The 30 degrees are measured from the axis to the edge, so the full opening is 60.
            const float angle = Vector3::Angle(axis, v);
            EXPECT_LE(angle, 30.01f);
            widest = std::max(widest, angle);
        }
        EXPECT_GT(widest, 28.0f) << axis.x << " " << axis.y << " " << axis.z;
    }
    // The axis need not be unit length: (0, 3, 4) has length 5 and comes back as (0, 0.6, 0.8).
    const Vector3 exact = MathUtils::RandomVectorInsideCone(Vector3(0, 3, 4), 0.0f, random);
    EXPECT_TRUE(Vector3::Approximately(exact, Vector3(0, 0.6f, 0.8f), 1e-5f));

    // Without a generator argument the shared Random is used, so the same seed must reproduce the
    // same vector exactly.
    Random::Seed(3);
    const Vector3 a = MathUtils::RandomVectorInsideCone(Vector3::Right(), 10.0f);
    Random::Seed(3);
    EXPECT_EQ(MathUtils::RandomVectorInsideCone(Vector3::Right(), 10.0f), a);
}

}  // namespace
}  // namespace game
