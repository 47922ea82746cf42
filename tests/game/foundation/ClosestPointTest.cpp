#include <gtest/gtest.h>

#include "game/foundation/ClosestPoint.h"
#include "game/foundation/SquareDistance.h"

namespace game {
namespace {

const Bounds kBox(Vector3(1, 0, 0), Vector3(2, 2, 2));  // x 0..2, y -1..1, z -1..1

TEST(ClosestPoint, PointBoundsClampsIntoTheBox) {
    const std::pair<Vector3, Vector3> cases[] = {
        {{1, 0.5f, 0}, {1, 0.5f, 0}},     // inside
        {{5, 0, 0}, {2, 0, 0}},           // beyond a face
        {{-3, 4, -0.5f}, {0, 1, -0.5f}},  // beyond an edge
        {{9, -9, 9}, {2, -1, 1}},         // beyond a corner
        {{2, 1, 1}, {2, 1, 1}},           // on the corner
    };
    for (const auto& [p, expected] : cases)
        EXPECT_TRUE(Vector3::Approximately(ClosestPoint::PointBounds(p, kBox), expected))
            << p.x << " " << p.y;
}

TEST(ClosestPoint, PointBoundsCenterFollowsTheLineToTheCentre) {
    const std::pair<Vector3, Vector3> cases[] = {
        {{1.5f, 0.5f, -0.5f}, {1.5f, 0.5f, -0.5f}},  // inside: the point itself
        {{1, 0, 0}, {1, 0, 0}},                      // the centre
        {{4, 0, 0}, {2, 0, 0}},                      // straight out along x
        {{3, 2, 0}, {2, 1, 0}},                      // through the edge
        {{5, 1, 0}, {2, 0.25f, 0}},                  // leaves through the x face
        {{1, -3, 0}, {1, -1, 0}},                    // zero offset along x and z
    };
    for (const auto& [p, expected] : cases)
        EXPECT_TRUE(Vector3::Approximately(ClosestPoint::PointBoundsCenter(p, kBox), expected, 1e-5f))
            << p.x << " " << p.y;
    const Bounds flat(Vector3::Zero(), Vector3(2, 0, 2));
    EXPECT_TRUE(Vector3::Approximately(ClosestPoint::PointBoundsCenter({0.5f, 0, 0}, flat), {0.5f, 0, 0}));
    EXPECT_TRUE(Vector3::Approximately(ClosestPoint::PointBoundsCenter({0, 3, 0}, flat), Vector3::Zero()));
}

TEST(ClosestPoint, PointRayIsAFullLine) {
    const Vector3 o(0, 0, 0), d(2, 0, 0);
    EXPECT_FLOAT_EQ(SquareDistance::PointRay({0, 1, 0}, o, d), 1.0f);
    EXPECT_FLOAT_EQ(SquareDistance::PointRay({5, 0, 0}, o, d), 0.0f);
    EXPECT_FLOAT_EQ(SquareDistance::PointRay({-3, 1, 2}, o, d), 5.0f);  // behind the origin
    EXPECT_EQ(ClosestPoint::PointRay({-3, 1, 2}, o, d), Vector3(-3, 0, 0));
    EXPECT_EQ(ClosestPoint::PointRay({4, 5, 6}, {1, 1, 1}, Vector3::Zero()), Vector3(1, 1, 1));
}

TEST(ClosestPoint, PointSegment) {
    const Vector3 s0(0, 0, 0), s1(0, 4, 0);
    const std::pair<Vector3, Vector3> cases[] = {
        {{1, 6, 0}, s1},         // beyond S1
        {{1, -2, 0}, s0},        // before S0
        {{3, 1, 0}, {0, 1, 0}},  // beside
        {{0, 4, 0}, s1},         // on the end
        {{0, 0, 0}, s0},
    };
    for (const auto& [p, expected] : cases) {
        EXPECT_TRUE(Vector3::Approximately(ClosestPoint::PointSegment(p, s0, s1), expected)) << p.y;
        EXPECT_FLOAT_EQ(SquareDistance::PointSegment(p, s0, s1), (p - expected).SqrMagnitude());
    }
    EXPECT_EQ(ClosestPoint::PointSegment({5, 5, 5}, s1, s1), s1);
}

}  // namespace
}  // namespace game
