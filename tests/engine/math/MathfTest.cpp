/*
 * Pins down the scalar maths helpers at the inputs where conventions differ: halves, negative
 * values, angles across 0 degrees, equal bounds and zero. Most tests compare single calls with
 * values worked out by hand. The smoothing test instead simulates many frames, feeding each result
 * and velocity into the next call, and checks properties that must hold at every step. It also
 * covers the angle and Vector3 variants. No test depends on another.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {
namespace {

TEST(Mathf, RoundHalvesToEven) {
    struct Case {
        float in;
        float out;
    };
    // Halves go to the even neighbour, so 0.5 and 2.5 round down while 1.5 and 3.5 round up. The
    // -0.0f entry doesn't test the sign, since -0 equals 0 in a float comparison.
    const Case cases[] = {{0.5f, 0.0f},  {1.5f, 2.0f},   {2.5f, 2.0f},   {3.5f, 4.0f}, {-0.5f, -0.0f},
                          {-1.5f, -2.0f}, {-2.5f, -2.0f}, {2.49f, 2.0f}, {2.51f, 3.0f}, {-2.51f, -3.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    // Floor goes towards minus infinity; a plain cast to int would cut -0.5 to 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(Mathf, AngleWrapping) {
    struct Case {
        float current, target, delta;
    };
    // The result is the shortest signed turn: 350 - 10 = 340 becomes -20, and whole turns drop
    // out, so 540 counts as 180. An exact half turn comes out as +180.
    const Case cases[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180},   {0, 540, 180},
                          {0, -190, 170}, {720, 0, 0},   {-45, 45, 90},   {179, -179, 2}};
    for (const Case& c : cases) EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current;

    EXPECT_NEAR(Mathf::Repeat(7.0f, 3.0f), 1.0f, 1e-6f);
    // Negative input wraps to the upper end, -1 + 3 = 2, where fmod would return -1.
    EXPECT_NEAR(Mathf::Repeat(-1.0f, 3.0f), 2.0f, 1e-6f);
    EXPECT_NEAR(Mathf::PingPong(1.0f, 3.0f), 1.0f, 1e-6f);
    // The value climbs to 3 and comes back: 4 is one past the top, so 3 - 1 = 2, and a full cycle
    // takes 6.
    EXPECT_NEAR(Mathf::PingPong(4.0f, 3.0f), 2.0f, 1e-6f);
    EXPECT_NEAR(Mathf::PingPong(6.0f, 3.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Mathf::PingPong(-1.0f, 3.0f), 1.0f, 1e-6f);
    // The result isn't wrapped to 0: 350 plus half of the 20 degree turn is 360.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    // The step of 30 is larger than the 20 degrees left, so the target comes back exactly as
    // given, 10 and not 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(Mathf, InterpolationAndComparison) {
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
    // Equal bounds would divide by zero; the answer is 0 instead.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, -5.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 2.5f), 0.25f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    // The tolerance grows with the values and has a tiny floor near zero. 1.0000001f is the next
    // float after 1 and passes, 1e-44f passes as zero, but 0.01 at 1000 is far too much.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-44f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
    EXPECT_FALSE(Mathf::Approximately(1000.0f, 1000.01f));
    EXPECT_NEAR(Mathf::Log(8.0f, 2.0f), 3.0f, 1e-6f);
}

TEST(Mathf, PowersOfTwo) {
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
    // Zero needs its own check, because the usual bit test n & (n - 1) == 0 would accept it.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(6));
    EXPECT_EQ(Mathf::NextPowerOfTwo(0), 0);
    EXPECT_EQ(Mathf::NextPowerOfTwo(1), 1);
    EXPECT_EQ(Mathf::NextPowerOfTwo(5), 8);
    EXPECT_EQ(Mathf::NextPowerOfTwo(8), 8);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(5), 4);
    // 6 is equally far from 4 and 8, and a tie goes to the larger power.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(6), 8);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(7), 8);
}

// The velocity variable is the smoother's memory: it must be kept between calls and belong to one
// moving value, which is why each part below has its own or resets it.
TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    const float dt = 1.0f / 60.0f;
    for (float target : {10.0f, -10.0f}) {
        float value = 0.0f;
        float velocity = 0.0f;
        float previousGap = Mathf::Abs(target);
        for (int frame = 0; frame < 300; ++frame) {
            value = Mathf::SmoothDamp(value, target, velocity, 0.3f, Mathf::Infinity, dt);
            // Multiplying by the target's sign makes the gap positive before arrival for both
            // directions, so a negative gap means overshoot.
            float gap = (target - value) * Mathf::Sign(target);
            ASSERT_GE(gap, 0.0f) << "overshot at frame " << frame;
            ASSERT_LE(gap, previousGap);
            previousGap = gap;
        }
        EXPECT_NEAR(value, target, 1e-3f);
    }

    // maxSpeed caps the speed: one second at 2 units/s covers at most 2 units.
    float value = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 60; ++frame) value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.3f, 2.0f, dt);
    // The lower bound shows that the cap slows the motion without stalling it; the start is slower
    // than 2 units/s while the speed builds up.
    EXPECT_GT(value, 1.0f);
    EXPECT_LE(value, 2.0f + 1e-3f);

    // No time passing changes nothing.
    velocity = 3.0f;
    // A zero time step must return the current value and leave the velocity alone, since working
    // out a velocity from it would divide by zero.
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 3.0f);

    // Angles take the short way: 350 -> 10 passes through 360, not 180.
    float angle = 350.0f;
    float angularVelocity = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        angle = Mathf::SmoothDampAngle(angle, 10.0f, angularVelocity, 0.2f, Mathf::Infinity, dt);
        // The angle keeps growing past 360 towards 370 without wrapping, so the final check
        // compares through DeltaAngle.
        ASSERT_GE(angle, 350.0f);
    }
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10.0f), 0.0f, 1e-3f);

    Vector3 position;
    Vector3 linearVelocity;
    const Vector3 goal(3.0f, -4.0f, 12.0f);
    float previousDistance = Vector3::Distance(position, goal);
    for (int frame = 0; frame < 300; ++frame) {
        position = Vector3::SmoothDamp(position, goal, linearVelocity, 0.3f, Mathf::Infinity, dt);
        float distance = Vector3::Distance(position, goal);
        ASSERT_LE(distance, previousDistance + 1e-5f);
        // Motion starts at the origin, so this dot product stays positive until the position
        // passes the goal along the line of travel. The small slack absorbs float rounding.
        ASSERT_GE(Vector3::Dot(goal - position, goal), -1e-4f) << "overshot at frame " << frame;
        previousDistance = distance;
    }
    EXPECT_TRUE(Vector3::Approximately(position, goal, 1e-3f));
}

} // namespace
} // namespace engine
