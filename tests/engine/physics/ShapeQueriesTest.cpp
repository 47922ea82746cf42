/*
 * Checks the geometric queries on hand-built WorldShape values, with no scene or simulation behind
 * them. The builders fill in the fields for one kind of shape, and the tests pass the result to
 * ShapeQueries. Some answers are compared with tables of values worked out by hand. Others are
 * checked against a simpler query: the sphere sweep against repeated overlap tests, and the
 * separation bound against ClosestPoint. A fault in one of those simpler queries can therefore
 * show up as a failure in another test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/ShapeQueries.h"

using namespace engine;

namespace {

// Takes half extents, so {1, 1, 1} is a box 2 m wide.
WorldShape BoxShape(Vector3 position, Vector3 half, Quaternion rotation = Quaternion::Identity()) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.position = position;
    s.rotation = rotation;
    s.halfExtents = half;
    return s;
}

// The ends a and b are the centres of the round caps, not the tips. Ends at y = -1 and 1 with a
// radius of 0.5 make a capsule that reaches from -1.5 to 1.5.
WorldShape CapsuleShape(Vector3 a, Vector3 b, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Capsule;
    s.position = (a + b) * 0.5f;
    s.segmentA = a;
    s.segmentB = b;
    s.radius = radius;
    return s;
}

WorldShape SphereShape(Vector3 center, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Sphere;
    // A sphere is also described as a capsule of no length, with both segment ends at its centre.
    s.position = s.segmentA = s.segmentB = center;
    s.radius = radius;
    return s;
}

// The expected distance and normal are read only when a hit is expected, so the rows for misses
// leave them at zero.
struct RayCase {
    const char* name;
    WorldShape shape;
    Vector3 origin, direction;
    float maxDistance;
    bool hit;
    float distance;
    Vector3 normal;
};

TEST(ShapeQueries, RaysEnterFromOutsideOnly) {
    const WorldShape box = BoxShape({0, 0, 5}, {1, 1, 1});
    // Turned by 45 degrees, the box points an edge at the ray, √2 in front of its centre. At x =
    // 0.3 the slanted face lies 0.3 further back, so the hit is at 5 - 1.41421 + 0.3, and the
    // normal has equal X and -Z parts.
    const WorldShape turned = BoxShape({0, 0, 5}, {1, 1, 1}, Quaternion::Euler(0, 45, 0));
    const WorldShape sphere = SphereShape({0, 0, 5}, 1);
    // The tip is at y = 1.5. The row that starts inside at y = 1.2 is thus in the cap, beyond the
    // end of the segment, which a test of the straight part alone would take for outside.
    const WorldShape capsule = CapsuleShape({0, -1, 5}, {0, 1, 5}, 0.5f);
    const RayCase cases[] = {
        {"box face", box, {0, 0, 0}, {0, 0, 1}, 100, true, 4, {0, 0, -1}},
        {"box from inside", box, {0, 0, 5}, {0, 0, 1}, 100, false, 0, {}},
        {"box beyond max distance", box, {0, 0, 0}, {0, 0, 1}, 3.9f, false, 0, {}},
        {"box at exactly max distance", box, {0, 0, 0}, {0, 0, 1}, 4, true, 4, {0, 0, -1}},
        {"box passed by", box, {2, 0, 0}, {0, 0, 1}, 100, false, 0, {}},
        {"box behind", box, {0, 0, 10}, {0, 0, 1}, 100, false, 0, {}},
        {"turned box", turned, {0.3f, 0, 0}, {0, 0, 1}, 100, true, 5.3f - 1.41421f, {0.70711f, 0, -0.70711f}},
        {"sphere", sphere, {0, 0, 0}, {0, 0, 1}, 100, true, 4, {0, 0, -1}},
        {"sphere from inside", sphere, {0, 0, 5.5f}, {0, 0, -1}, 100, false, 0, {}},
        {"capsule side", capsule, {0, 0, 0}, {0, 0, 1}, 100, true, 4.5f, {0, 0, -1}},
        {"capsule cap", capsule, {0, 10, 5}, {0, -1, 0}, 100, true, 8.5f, {0, 1, 0}},
        {"capsule from inside", capsule, {0, 1.2f, 5}, {0, 1, 0}, 100, false, 0, {}},
    };
    for (const RayCase& c : cases) {
        ShapeHit hit;
        const bool got = ShapeQueries::Raycast(c.shape, c.origin, c.direction, c.maxDistance, hit);
        ASSERT_EQ(got, c.hit) << c.name;
        // A miss has no distance, normal or point to compare.
        if (!got) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
        EXPECT_TRUE(Vector3::Approximately(hit.normal, c.normal, 1e-4f)) << c.name;
        EXPECT_TRUE(Vector3::Approximately(hit.point, c.origin + c.direction * c.distance, 1e-4f)) << c.name;
    }
}

// The sphere sweep against a box (rounded edges and corners) agrees with small steps of an
// overlap test, from random starts in every region around the box.
TEST(ShapeQueries, SphereSweepOfBoxMatchesMarching) {
    // The fixed seed gives the same 400 cases on every run, so a case number in a failure message
    // can be found again.
    RandomGenerator random(7);
    const Vector3 half(1.0f, 0.5f, 2.0f);
    int hits = 0;
    for (int i = 0; i < 400; ++i) {
        const float radius = random.Range(0.1f, 0.8f);
        Vector3 origin(random.Range(-5.f, 5.f), random.Range(-5.f, 5.f), random.Range(-5.f, 5.f));
        // The targets reach half a metre beyond the box on each axis, so the sweeps include grazes
        // of edges and corners and clean misses as well as direct hits.
        const Vector3 target(random.Range(-1.5f, 1.5f), random.Range(-1.f, 1.f), random.Range(-2.5f, 2.5f));
        const Vector3 direction = (target - origin).Normalized();
        const WorldShape box = BoxShape({}, half);
        // A start already touching the box has no moment of entry to compare.
        if (ShapeQueries::OverlapsSphere(box, origin, radius)) continue;
        float marched = -1.f;
        // At contact the centre is within 0.8 m of the box, and the box's far corner is at most
        // about 10.74 m from a start, so 12 m covers every possible hit. Marching finds contact up
        // to one 0.0005 m step late, well inside the 2e-3 tolerance used below.
        for (float t = 0.f; t < 12.f; t += 0.0005f) {
            if (ShapeQueries::OverlapsSphere(box, origin + direction * t, radius)) {
                marched = t;
                break;
            }
        }
        ShapeHit hit;
        // This query takes only half extents and works in the box's own space. World values can be
        // passed unchanged because the box sits at the origin without rotation.
        const bool got = ShapeQueries::SphereCastBoxLocal(origin, radius, direction, half, 100.f, hit);
        ASSERT_EQ(got, marched >= 0.f) << "case " << i;
        if (!got) continue;
        ++hits;
        EXPECT_NEAR(hit.distance, marched, 2e-3f) << "case " << i;
        // When the sphere first touches, its centre is exactly one radius from the contact point.
        // This catches a wrong point even where the distance is right.
        const Vector3 center = origin + direction * hit.distance;
        EXPECT_NEAR((center - hit.point).Magnitude(), radius, 2e-3f) << "case " << i;
        EXPECT_NEAR(hit.normal.Magnitude(), 1.f, 1e-4f) << "case " << i;
    }
    // Without this the test could pass with nearly every case skipped or missed.
    EXPECT_GT(hits, 100);
}

TEST(ShapeQueries, ClosestPointsAndBounds) {
    // A quarter turn about Y swaps the X and Z half extents, so {1, 2, 3} covers 3 m along world X
    // and 1 m along Z.
    const WorldShape box = BoxShape({0, 0, 0}, {1, 2, 3}, Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(Vector3::Approximately(ShapeQueries::ClosestPoint(box, {10, 0, 0}), {3, 0, 0}, 1e-4f));
    // A point inside the shape is its own closest point and is not pushed out to the surface.
    EXPECT_TRUE(Vector3::Approximately(ShapeQueries::ClosestPoint(box, {0.5f, 0, 0}), {0.5f, 0, 0}, 1e-5f));
    const Bounds b = ShapeQueries::WorldBounds(box);
    EXPECT_TRUE(Vector3::Approximately(b.extents, {3, 2, 1}, 1e-4f));

    const WorldShape capsule = CapsuleShape({0, -1, 0}, {0, 1, 0}, 0.5f);
    EXPECT_TRUE(Vector3::Approximately(ShapeQueries::ClosestPoint(capsule, {0, 5, 0}), {0, 1.5f, 0}, 1e-5f));
    EXPECT_TRUE(Vector3::Approximately(ShapeQueries::WorldBounds(capsule).extents, {0.5f, 1.5f, 0.5f}, 1e-5f));

    const Vector3 a(0, 0, 0), bb(2, 0, 0), c(0, 2, 0);
    EXPECT_TRUE(Vector3::Approximately(ShapeQueries::ClosestPointOnTriangle({0.5f, 0.5f, 3}, a, bb, c), {0.5f, 0.5f, 0}));
    EXPECT_TRUE(Vector3::Approximately(ShapeQueries::ClosestPointOnTriangle({-1, -1, 0}, a, bb, c), a));
    // The weights follow the order of the corners: 0.5 × a + 0.25 × bb + 0.25 × c gives (0.5, 0.5,
    // 0).
    EXPECT_TRUE(Vector3::Approximately(ShapeQueries::Barycentric({0.5f, 0.5f, 0}, a, bb, c), {0.5f, 0.25f, 0.25f}));
}

// The bound is exact where the nearest features face each other across one axis of the test, and
// a lower bound elsewhere (a turned box's edge, a diagonal corner, a capsule's rounded end).
struct SeparationCase {
    const char* name;
    WorldShape shape;
    Vector3 a, b;      // the segment
    // Negative when the segment runs through the shape: -1 through the middle of a box with half
    // extents of 1.
    float separation;  // metres
};

// The diagonal row shows the gap between bound and distance. From (2, 0, 2) the unit-half box is 1
// m away along X and along Z, so the bound is 1, though the nearest edge is √2 away.
TEST(ShapeQueries, SeparationFromASegmentNeverExceedsTheDistance) {
    const float root2 = std::sqrt(2.f);
    const SeparationCase cases[] = {
        {"over a box face", BoxShape({0, -0.5f, 0}, {40, 0.5f, 40}), {1, 0.75f, 2}, {1, 1.25f, 2}, 0.75f},
        {"beside a box face", BoxShape({0, 0, 0}, {1, 1, 1}), {3, -0.5f, 0}, {3, 0.5f, 0}, 2.f},
        {"through a box", BoxShape({0, 0, 0}, {1, 1, 1}), {0, -3, 0}, {0, 3, 0}, -1.f},
        {"off a turned box's edge",
         BoxShape({0, 0, 0}, {1, 1, 1}, Quaternion::Euler(0, 45, 0)),
         {2, -0.5f, 0},
         {2, 0.5f, 0},
         root2 - 1.f},
        {"off a box's edge diagonally", BoxShape({0, 0, 0}, {1, 1, 1}), {2, 0, 2}, {2, 0, 2}, 1.f},
        {"beside a sphere", SphereShape({0, 1, 0}, 0.5f), {2, 0, 0}, {2, 4, 0}, 1.5f},
        {"through a sphere", SphereShape({0, 1, 0}, 0.5f), {0, 0, 0}, {0, 4, 0}, -0.5f},
        {"beside a capsule", CapsuleShape({0, 0, 0}, {0, 2, 0}, 0.5f), {3, 0, 0}, {3, 2, 0}, 2.5f},
        {"over a capsule", CapsuleShape({0, 0, 0}, {0, 2, 0}, 0.5f), {0, 3, 0}, {0, 4, 0}, 0.5f},
        {"past a capsule's end", CapsuleShape({0, 0, 0}, {0, 2, 0}, 0.5f), {2, 4, 0}, {2, 5, 0}, 1.5f},
    };
    for (const SeparationCase& c : cases) {
        SCOPED_TRACE(c.name);
        const float bound = ShapeQueries::SeparationFromSegment(c.shape, c.a, c.b);
        EXPECT_NEAR(bound, c.separation, 1e-5f);
        // Seventeen points, both ends included, are compared with the true distance. Inside the
        // shape that distance is 0, which a negative bound still satisfies.
        for (int i = 0; i <= 16; ++i) {
            const Vector3 p = c.a + (c.b - c.a) * (static_cast<float>(i) / 16.f);
            EXPECT_LE(bound, (p - ShapeQueries::ClosestPoint(c.shape, p)).Magnitude() + 1e-5f)
                << "point " << i;
        }
    }
    WorldShape mesh;
    mesh.kind = ShapeKind::Mesh;
    // For a mesh the answer is minus infinity, which says nothing about the gap but keeps the rule
    // that the bound never exceeds the distance.
    EXPECT_EQ(ShapeQueries::SeparationFromSegment(mesh, {0, 0, 0}, {0, 1, 0}), -Mathf::Infinity);
}

}  // namespace
