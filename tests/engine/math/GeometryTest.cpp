/*
 * Checks boxes, planes, rectangles and colours with small inputs whose answers can be worked out
 * by hand. The ray tests run tables of cases through one loop, and the rest call the types
 * directly. Much of the weight is on edges: touching counts as contact for a Bounds, whereas a
 * Rect leaves out its far edges. Exact comparison is used where the floats come out exact, and a
 * tolerance of 1e-4 for ray distances. The tests share no state, so their order doesn't matter.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Plane.h"
#include "engine/math/Rect.h"

namespace engine {
namespace {

TEST(Bounds, IntersectRay) {
    // The second argument is the full size, not the half size, so this box runs from -1 to 1 on
    // each axis.
    const Bounds box(Vector3::Zero(), Vector3(2.0f, 2.0f, 2.0f));
    struct Case {
        Vector3 origin;
        Vector3 direction;
        bool hit;
        float distance;
    };
    // Distances are in world units whatever the direction's length: from x = -5 with direction (2,
    // 0, 0) the face at -1 is 4 away, not 2. The corner case travels 4 on each axis, and sqrt(3 *
    // 16) = sqrt(48).
    const Case cases[] = {
        {{0, 0, -5}, {0, 0, 1}, true, 4.0f},      // head on
        {{-5, 0.5f, 0}, {2, 0, 0}, true, 4.0f},   // unnormalised direction
        {{0, 0, 0}, {1, 1, 0}, true, 0.0f},       // origin inside
        {{0, 0, -5}, {0, 0, -1}, false, 0.0f},    // pointing away
        {{0, 3, -5}, {0, 0, 1}, false, 0.0f},     // passes above
        {{1, 0, -5}, {0, 0, 1}, true, 4.0f},      // grazes a face
        {{-5, -5, -5}, {1, 1, 1}, true, Mathf::Sqrt(48.0f)},  // through a corner diagonal
        {{-3, 0, -3}, {1, 0, -1}, false, 0.0f},   // diagonal miss
    };
    for (const Case& c : cases) {
        float distance = -1.0f;
        const bool hit = box.IntersectRay(Ray(c.origin, c.direction), &distance);
        EXPECT_EQ(hit, c.hit) << c.origin.x << "," << c.origin.y << "," << c.origin.z;
        // The distance in a miss row is only a filler and is not compared.
        if (hit && c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f);
        }
    }
    // The distance output may be left out when only the yes or no matters.
    EXPECT_TRUE(box.IntersectRay(Ray({0, 0, -5}, Vector3::Forward())));
}

TEST(Bounds, ContainmentAndGrowth) {
    Bounds box(Vector3(1.0f, 1.0f, 1.0f), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(box.Min(), Vector3::Zero());
    EXPECT_EQ(box.Max(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_TRUE(box.Contains(Vector3(2.0f, 0.0f, 1.0f)));
    EXPECT_FALSE(box.Contains(Vector3(2.1f, 0.0f, 1.0f)));
    EXPECT_EQ(box.ClosestPoint(Vector3(5.0f, 1.0f, -1.0f)), Vector3(2.0f, 1.0f, 0.0f));
    // From (5, 1, -1) to the closest point (2, 1, 0) the offsets are 3, 0 and 1, so 9 + 1 = 10. A
    // point inside gives 0.
    EXPECT_EQ(box.SqrDistance(Vector3(5.0f, 1.0f, -1.0f)), 10.0f);
    EXPECT_EQ(box.SqrDistance(Vector3(1.0f, 1.0f, 1.0f)), 0.0f);
    // The second box starts at x = 2, exactly where the first ends, and touching counts. Moved by
    // 0.1 it no longer does.
    EXPECT_TRUE(box.Intersects(Bounds(Vector3(3.0f, 1.0f, 1.0f), Vector3(2.0f, 2.0f, 2.0f))));
    EXPECT_FALSE(box.Intersects(Bounds(Vector3(3.1f, 1.0f, 1.0f), Vector3(2.0f, 2.0f, 2.0f))));

    box.Encapsulate(Vector3(-1.0f, 4.0f, 1.0f));
    EXPECT_EQ(box.Min(), Vector3(-1.0f, 0.0f, 0.0f));
    EXPECT_EQ(box.Max(), Vector3(2.0f, 4.0f, 2.0f));
    box.Encapsulate(Bounds(Vector3(0.0f, 0.0f, 5.0f), Vector3(1.0f, 1.0f, 2.0f)));
    EXPECT_EQ(box.Max().z, 6.0f);
    box.Expand(2.0f);
    // The box added above reaches down to y = -0.5, so the size before growing is (3, 4.5, 6).
    // Expand adds 2 to the whole size, which is 1 on each side.
    EXPECT_EQ(box.Size(), Vector3(5.0f, 6.5f, 8.0f));
}

TEST(Plane, DistancesAndRaycast) {
    // Built from a normal and a point on the plane. The normal of length 3 is brought to length 1,
    // and distance is minus the normal's dot product with the point: -2 for a plane at height 2.
    const Plane ground(Vector3::Up() * 3.0f, Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(ground.normal, Vector3::Up());
    EXPECT_EQ(ground.distance, -2.0f);
    EXPECT_EQ(ground.GetDistanceToPoint(Vector3(5.0f, 5.0f, 1.0f)), 3.0f);
    EXPECT_EQ(ground.GetDistanceToPoint(Vector3(5.0f, -1.0f, 1.0f)), -3.0f);
    EXPECT_TRUE(ground.GetSide(Vector3(0.0f, 3.0f, 0.0f)));
    EXPECT_TRUE(ground.SameSide(Vector3(0.0f, 0.0f, 0.0f), Vector3(9.0f, 1.0f, 9.0f)));
    EXPECT_FALSE(ground.SameSide(Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 9.0f, 0.0f)));
    EXPECT_EQ(ground.ClosestPointOnPlane(Vector3(4.0f, 9.0f, -1.0f)), Vector3(4.0f, 2.0f, -1.0f));
    EXPECT_EQ(ground.Flipped().GetDistanceToPoint(Vector3(5.0f, 5.0f, 1.0f)), -3.0f);

    struct Case {
        Vector3 origin;
        Vector3 direction;
        bool hit;
        float enter;
    };
    // A plane behind the ray gives false but still reports the negative distance, -8, while a
    // parallel ray gives false and 0. The slanted ray drops 8 units and travels 8 * sqrt(2) to do
    // so.
    const Case cases[] = {
        {{0, 10, 0}, {0, -1, 0}, true, 8.0f},   // from above
        {{0, -3, 0}, {0, 2, 0}, true, 5.0f},    // from below
        {{0, 10, 0}, {0, 1, 0}, false, -8.0f},  // plane behind
        {{0, 10, 0}, {1, 0, 0}, false, 0.0f},   // parallel
        {{0, 10, 0}, {0, -1, 1}, true, 8.0f * Mathf::Sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        // Starts at an impossible value because enter is checked on misses too, which proves that
        // Raycast writes it in every row.
        float enter = 123.0f;
        EXPECT_EQ(ground.Raycast(Ray(c.origin, c.direction), enter), c.hit) << c.direction.y;
        EXPECT_NEAR(enter, c.enter, 1e-4f);
    }

    // Three points run clockwise seen from the side the normal points to.
    const Plane fromPoints(Vector3::Zero(), Vector3::Up(), Vector3::Right());
    EXPECT_EQ(fromPoints.normal, Vector3::Back());
    EXPECT_EQ(fromPoints.distance, 0.0f);
}

// The lower edges belong to the rectangle and the upper ones don't, so neighbours that share an
// edge never both contain a point on it. Overlaps agrees: a rectangle starting at x = 4 doesn't
// overlap one ending there.
TEST(Rect, EdgesAreHalfOpen) {
    const Rect r = Rect::MinMaxRect(1.0f, 2.0f, 4.0f, 6.0f);
    EXPECT_EQ(r.Size(), Vector2(3.0f, 4.0f));
    EXPECT_EQ(r.Center(), Vector2(2.5f, 4.0f));
    EXPECT_TRUE(r.Contains({1.0f, 2.0f}));
    EXPECT_FALSE(r.Contains({4.0f, 3.0f}));
    EXPECT_FALSE(r.Contains({2.0f, 6.0f}));
    EXPECT_TRUE(r.Overlaps(Rect(3.9f, 5.9f, 1.0f, 1.0f)));
    EXPECT_FALSE(r.Overlaps(Rect(4.0f, 2.0f, 1.0f, 1.0f)));
}

TEST(Color, ByteConversionRoundsAndClamps) {
    // 0.5 * 255 = 127.5 rounds up to 128, and values outside 0 to 1 are clamped before they become
    // bytes.
    EXPECT_EQ(Color(1.0f, 0.5f, -1.0f, 2.0f).ToColor32(), Color32(255, 128, 0, 255));
    EXPECT_EQ(Color32(Color(0.2f, 0.4f, 0.6f, 0.8f)), Color32(51, 102, 153, 204));
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end. Every byte value must survive the trip to float and back.
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<uint8_t>(v);
        ASSERT_EQ(Color32(b, b, b, b).ToColor().ToColor32(), Color32(b, b, b, b));
    }
    EXPECT_EQ(Color(Color32(255, 0, 255, 0)), Color(1.0f, 0.0f, 1.0f, 0.0f));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2.0f), Color::White());
    EXPECT_EQ(Color::LerpUnclamped(Color::Clear(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::Red() * Color::Yellow(), Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Scaling by a number affects alpha as well as the colour channels.
    EXPECT_EQ(Color::White() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::Grey(), Color::Gray());
}

} // namespace
} // namespace engine
