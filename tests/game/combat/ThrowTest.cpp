// The throw maths under the physics scene's gravity: the least-speed launch that lands on its
// destination, the flight time, the sampled path and its cut at the first solid obstacle.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/combat/Throw.h"
#include "game/foundation/SquareDistance.h"
#include "support/EngineFixture.h"

using engine::Vector3;
using game::Throw;

namespace {

// Checks Throw's static functions against numbers worked out by hand, in the order a throw uses
// them: the least speed, the launch velocity for it, the flight time, the sampled path and its cut
// at a wall. Gravity is static state of Throw that the tests share, so the fixture resets it on
// the way in and again on the way out. Only the clip test puts colliders in the scene, through
// Wall; the other tests are pure arithmetic.
class ThrowTest : public test::EngineTest {
protected:
    // The check is an EXPECT because gtest's ASSERT macros return from the function, which a
    // constructor does not allow. With any other gravity the tests would still run, but against
    // the wrong numbers.
    ThrowTest() {
        Throw::ResetGravity();
        // The expected values below are worked out for the standard gravity.
        EXPECT_NEAR((Throw::Gravity() - Vector3(0.f, -9.81f, 0.f)).Magnitude(), 0.f, 1e-4f);
    }
    ~ThrowTest() override { Throw::ResetGravity(); }

    // `at` is the centre and `size` the full extents, so a wall at x = 9 that is 0.2 thick has its
    // near face at 8.9. The sync comes last because the clip test never steps the scene and must
    // still find the box where it was put.
    static void Wall(const Vector3& at, const Vector3& size, bool trigger = false) {
        engine::SceneObject& wall = engine::SceneObject::Create("Wall");
        wall.GetTransform().SetPosition(at);
        auto& box = wall.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        engine::Physics::SyncTransforms();
    }
};

TEST_F(ThrowTest, TheLeastSpeedLaunchLandsOnItsDestination) {
    struct Case {
        const char* what;
        Vector3 src, dst;
        float minSpeed;     // expected, m/s
        float elevation;    // expected launch angle above the horizon, degrees; NAN: not checked
    };
    const float g = 9.81f;
    const Case cases[] = {
        {"level, 10 m", {0, 1, 0}, {10, 1, 0}, std::sqrt(g * 10.f), 45.f},
        {"level, 3 m sideways", {2, 0, 2}, {2, 0, 5}, std::sqrt(g * 3.f), 45.f},
        {"up and across", {0, 1.7f, 0}, {6, 3.2f, 8}, NAN, NAN},
        {"down and across", {0, 5, 0}, {4, 0, -3}, NAN, NAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float speed = Throw::ComputeMinSpeed(c.src, c.dst);
        if (!std::isnan(c.minSpeed)) {
            EXPECT_NEAR(speed, c.minSpeed, 0.01f);
        }
        Vector3 velocity;
        ASSERT_TRUE(Throw::ComputeVelocity(c.src, c.dst, speed, velocity));
        const float duration = Throw::ComputeDuration(c.src, c.dst, velocity);
        ASSERT_GT(duration, 0.f);
        const Vector3 landed = Throw::ComputePosition(c.src, velocity, duration);
        EXPECT_NEAR((landed - c.dst).Magnitude(), 0.f, 0.02f);
        if (!std::isnan(c.elevation)) {
            const float flat = std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z);
            // A whole degree is allowed because the low and high arcs merge at the least speed,
            // which makes the angle very sensitive there: 0.01 % too much speed already turns it
            // by about 0.6 degrees.
            EXPECT_NEAR(std::atan2(velocity.y, flat) * 180.f / 3.14159265f, c.elevation, 1.f);
        }
    }
}

TEST_F(ThrowTest, ABodyStraightAboveItsDestinationIsDroppedAndTooLittleSpeedFindsNoLaunch) {
    const Vector3 src(1, 5, 1), below(1, 0, 1);
    // Starts far from the answer, so a launch that succeeds without writing its result is caught.
    Vector3 velocity(9, 9, 9);
    ASSERT_TRUE(Throw::ComputeVelocity(src, below, Throw::ComputeMinSpeed(src, below), velocity));
    EXPECT_LT(velocity.Magnitude(), 0.2f);

    Vector3 untouched(7, 7, 7);
    // At 5 m/s the longest level throw is 25 / 9.81, about 2.5 m, so 10 m is out of reach. A
    // failed search must also leave the caller's vector as it was.
    EXPECT_FALSE(Throw::ComputeVelocity({0, 0, 0}, {10, 0, 0}, 5.f, untouched));
    EXPECT_EQ(untouched, Vector3(7, 7, 7));
}

TEST_F(ThrowTest, FlightTimes) {
    struct Case {
        const char* what;
        Vector3 src, dst, velocity;
        float expected;  // seconds, or -1
    };
    // The ledge at 3 m is crossed at about 0.37 s going up and 1.67 s coming down, and the second
    // counts. A 10 m/s throw peaks near 5.1 m, so 30 m gives -1. Once there is sideways motion,
    // the horizontal distance alone decides: 12 / 4 = 3 s, although the body is then far below the
    // destination's -20.
    const Case cases[] = {
        // Along gravity: the height equation, the later of the two crossings.
        {"straight up and back", {0, 0, 0}, {0, 0, 0}, {0, 10, 0}, 20.f / 9.81f},
        {"straight up to a ledge", {0, 0, 0}, {0, 3, 0}, {0, 10, 0}, (10.f + std::sqrt(100.f - 2 * 9.81f * 3)) / 9.81f},
        {"straight up, never that high", {0, 0, 0}, {0, 30, 0}, {0, 10, 0}, -1.f},
        {"across: 12 m at 4 m/s", {0, 0, 0}, {12, -20, 0}, {4, 3, 0}, 3.f},
        {"destination behind the flight", {0, 0, 0}, {-5, 0, 0}, {5, 5, 0}, -1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(Throw::ComputeDuration(c.src, c.dst, c.velocity), c.expected, 1e-3f);
    }
}

TEST_F(ThrowTest, TheSampledPathKeepsItsMiddlesWithinTheErrorOfEachChord) {
    // Holds a stale point on purpose: a flight of no duration must empty the vector, not leave or
    // extend what was there.
    std::vector<Vector3> path{{1, 2, 3}};
    Throw::ComputeTrajectory({0, 0, 0}, {5, 5, 0}, 0.f, 0.1f, path);
    EXPECT_TRUE(path.empty());

    // In 0.02 s the arc bends only about 0.0005 m away from its chord, far below the 0.1 m error,
    // so the two end points are enough.
    Throw::ComputeTrajectory({0, 0, 0}, {5, 5, 0}, 0.02f, 0.1f, path);
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path.front(), Vector3(0, 0, 0));
    EXPECT_EQ(path.back(), Throw::ComputePosition({0, 0, 0}, {5, 5, 0}, 0.02f));

    const Vector3 src(0, 1, 0), velocity(6, 8, 2);
    Throw::ComputeTrajectory(src, velocity, 4.f, 0.1f, path);
    ASSERT_GT(path.size(), 4u);
    EXPECT_EQ(path.back(), Throw::ComputePosition(src, velocity, 4.f));
    // Relies on velocity.x being positive and constant, which lets x stand in for time.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        EXPECT_LT(path[i].x, path[i + 1].x) << "in time order at " << i;
        // The middle of the segment in time lies near its chord: find it by its x, which grows
        // linearly with time.
        const float t0 = (path[i].x - src.x) / velocity.x, t1 = (path[i + 1].x - src.x) / velocity.x;
        const Vector3 middle = Throw::ComputePosition(src, velocity, (t0 + t1) / 2.f);
        // Under constant gravity an arc is farthest from its chord at the middle in time, so this
        // one point bounds the whole segment. The distance is squared, hence 0.1 * 0.1.
        EXPECT_LE(game::SquareDistance::PointRay(middle, path[i], path[i + 1] - path[i]), 0.1f * 0.1f + 1e-4f);
    }
}

TEST_F(ThrowTest, ThePathIsCutAtTheFirstSolidObstacle) {
    std::vector<Vector3> path;
    // After 1.5 s at 8 m/s the path ends at x = 12, beyond both walls placed below, so each of
    // them lies across it.
    const Vector3 src(0, 1, 0), velocity(8, 6, 0);
    Throw::ComputeTrajectory(src, velocity, 1.5f, 0.1f, path);
    // Clipping works in place, so a copy is needed to show that a path without a hit stays
    // unchanged.
    const std::vector<Vector3> whole = path;
    EXPECT_FALSE(Throw::ClipTrajectoryToFirstHit(path));
    EXPECT_EQ(path, whole);

    Wall({6, 0, 0}, {0.2f, 20, 4}, /*trigger=*/true);  // a trigger volume does not stop the path
    EXPECT_FALSE(Throw::ClipTrajectoryToFirstHit(path));

    Wall({9, 0, 0}, {0.2f, 20, 4});
    ASSERT_TRUE(Throw::ClipTrajectoryToFirstHit(path));
    EXPECT_LT(path.size(), whole.size());
    EXPECT_NEAR(path.back().x, 8.9f, 1e-3f);
    // The contact point replaces everything from the hit onward, so no earlier sample may reach
    // the wall's face.
    for (size_t i = 0; i + 1 < path.size(); ++i) EXPECT_LT(path[i].x, 8.9f);

    // A hit on the first segment leaves only the contact point.
    std::vector<Vector3> shortPath{{0, 1, 0}, {20, 1, 0}};
    ASSERT_TRUE(Throw::ClipTrajectoryToFirstHit(shortPath));
    ASSERT_EQ(shortPath.size(), 1u);
    EXPECT_NEAR(shortPath[0].x, 8.9f, 1e-3f);  // past the trigger volume
}

}  // namespace
