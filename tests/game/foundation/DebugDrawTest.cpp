/*
 * Checks the shapes that DebugDraw builds out of straight lines. A test typically draws something,
 * fetches the recorded segments from the shared debug-line list with Take, and compares their
 * number, order and end points with the shape's geometry. The number of segments in a circle
 * depends on the radius, so the expected counts follow from the size drawn. Depth test and display
 * time are static settings that later lines pick up, and the fixture puts them back to their
 * defaults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/foundation/ClosestPoint.h"
#include "game/foundation/DebugDraw.h"
#include "game/foundation/Matrix.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

struct Seg {
    Vector3 from, to;
    Color color;
    double expires;  // < 0: this frame only
    bool depthTest;
};

class DebugDrawTest : public test::EngineTest {
protected:
    ~DebugDrawTest() override {
        DebugDraw::SetDepthTest(true);
        DebugDraw::SetDisplayTime(0.0f);
    }

    // The segments handed to the debug-line facility since the last call.
    static std::vector<Seg> Take() {
        std::vector<Seg> out;
        for (const auto& s : DebugLines::Segments())
            out.push_back({s.start, s.end, s.color, s.expires, s.depthTest});
        // Without clearing, the next call would return these segments again, and the counts in
        // tests that draw several times would add up.
        DebugLines::Clear();
        return out;
    }

    static std::vector<Vector3> Points(const std::vector<Seg>& segs) {
        std::vector<Vector3> points;
        for (const Seg& s : segs) {
            points.push_back(s.from);
            points.push_back(s.to);
        }
        return points;
    }
};

TEST_F(DebugDrawTest, SegmentsOfACircleByRadius) {
    struct Case {
        float radius;
        int segNum;
        size_t capsule, sphere;
    };
    // The cases pin the steps at 0.05 and 0.3, with 10, 18 and 24 segments. For n segments a
    // capsule has 4 side lines, 2 full rings and 4 half circles, 4 + 2n + 4(n / 2), which is 76
    // for n = 18. A sphere has 3 circles of n + 1 lines, 57 for n = 18.
    const Case cases[] = {
        {0.01f, 10, 44, 33},   {0.0499f, 10, 44, 33}, {0.05f, 18, 76, 57}, {0.2f, 18, 76, 57},
        {0.2999f, 18, 76, 57}, {0.3f, 24, 100, 75},   {5.0f, 24, 100, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        DebugDraw::SetDetails(c.radius);
        EXPECT_EQ(DebugDraw::SegNum(), c.segNum);
        EXPECT_FLOAT_EQ(DebugDraw::AngleStep(), 6.283185f / static_cast<float>(c.segNum));
        Take();
        DebugDraw::Capsule(Color::Green(), c.radius, 1.0f, Matrix4x4::Identity());
        EXPECT_EQ(Take().size(), c.capsule);
        DebugDraw::Sphere(Color::Green(), c.radius, Vector3::Zero());
        EXPECT_EQ(Take().size(), c.sphere);
    }
    // 18 segments make steps of 20 degrees, so indexes 3, 9 and 4 are 60, 180 and 80 degrees.
    DebugDraw::SetDetails(0.2f);
    EXPECT_NEAR(DebugDraw::GetCos(3), 0.5f, 1e-6f);        // 60 degrees
    EXPECT_NEAR(DebugDraw::GetSin(9), 0.0f, 1e-6f);        // 180 degrees
    EXPECT_NEAR(DebugDraw::GetSin(4), 0.9848078f, 1e-6f);  // 80 degrees
}

TEST_F(DebugDrawTest, LinesCarryTheCurrentSettings) {
    EXPECT_TRUE(DebugDraw::DepthTest());
    EXPECT_EQ(DebugDraw::DisplayTime(), 0.0f);
    DebugDraw::Line(Color::Red(), {1, 2, 3}, {4, 5, 6});
    DebugDraw::SetDepthTest(false);
    DebugDraw::SetDisplayTime(2.5f);
    DebugDraw::Line(Color::Blue(), {0, 0, 0}, {1, 0, 0}, Matrix::CreateTranslation(0, 10, 0));
    // A negative time is stored as 0, and the blue line drawn before keeps its 2.5 seconds.
    DebugDraw::SetDisplayTime(-1.0f);
    EXPECT_EQ(DebugDraw::DisplayTime(), 0.0f);
    const std::vector<Seg> segs = Take();
    ASSERT_EQ(segs.size(), 2u);
    EXPECT_EQ(segs[0].from, Vector3(1, 2, 3));
    EXPECT_EQ(segs[0].to, Vector3(4, 5, 6));
    EXPECT_EQ(segs[0].color, Color::Red());
    EXPECT_LT(segs[0].expires, 0.0);
    EXPECT_TRUE(segs[0].depthTest);
    EXPECT_EQ(segs[1].from, Vector3(0, 10, 0));
    EXPECT_EQ(segs[1].to, Vector3(1, 10, 0));
    EXPECT_DOUBLE_EQ(segs[1].expires, Time::CurrentTimeDouble() + 2.5);
    EXPECT_FALSE(segs[1].depthTest);
}

TEST_F(DebugDrawTest, OrientedLineHasAFixedSizeArrowHead) {
    // The head is 0.12 long and 0.08 wide to each side at both lengths, so it does not scale with
    // the line.
    for (float length : {1.0f, 20.0f}) {
        DebugDraw::LineOriented(Color::White(), {0, 0, 0}, {0, 0, length});
        const std::vector<Seg> segs = Take();
        ASSERT_EQ(segs.size(), 5u);
        EXPECT_EQ(segs[0].from, Vector3(0, 0, length));
        EXPECT_EQ(segs[0].to, Vector3(0, 0, 0));
        for (size_t i = 1; i < 5; ++i) {
            EXPECT_EQ(segs[i].from, Vector3(0, 0, length));
            // The point 0.12 back from the tip is the middle of the head's base; measured from
            // there a barb has no z and length 0.08. Barbs 1 and 3 stick out at right angles, so
            // their dot product below is just the shared part along the line, 0.12 * 0.12.
            const Vector3 barb = segs[i].to - Vector3(0, 0, length - 0.12f);
            EXPECT_NEAR(barb.z, 0.0f, 1e-5f);
            EXPECT_NEAR(barb.Magnitude(), 0.08f, 1e-5f);
        }
        // The four barbs are +-X and +-Y of a frame about the line.
        EXPECT_NEAR(Vector3::Dot(segs[1].to - segs[0].from, segs[3].to - segs[0].from) - 0.12f * 0.12f, 0.0f,
                    1e-5f);
    }
    // An upright line gives the frame about it a different direction to work from. The matrix
    // moves the whole arrow, so the head's base is centred at x = 5 and y = 1 - 0.12 = 0.88.
    DebugDraw::LineOriented(Color::White(), {0, 0, 0}, {0, 1, 0}, Matrix::CreateTranslation(5, 0, 0));
    const std::vector<Seg> up = Take();
    ASSERT_EQ(up.size(), 5u);
    EXPECT_EQ(up[0].from, Vector3(5, 1, 0));
    for (size_t i = 1; i < 5; ++i) EXPECT_NEAR((up[i].to - Vector3(5, 0.88f, 0)).Magnitude(), 0.08f, 1e-5f);
}

TEST_F(DebugDrawTest, BoxesDrawTheTwelveEdges) {
    const Color c = Color::Yellow();
    DebugDraw::Box(c, Vector3(-1, -2, -3), Vector3(1, 2, 3));
    const std::vector<Seg> minMax = Take();
    ASSERT_EQ(minMax.size(), 12u);
    for (const Seg& s : minMax) {
        // Each edge runs along one axis between two corners.
        const Vector3 d = s.to - s.from;
        // Counts the axes along which the line moves; a face or body diagonal would give 2 or 3, a
        // line of no length 0.
        const int nonZero = (d.x != 0) + (d.y != 0) + (d.z != 0);
        EXPECT_EQ(nonZero, 1);
        EXPECT_EQ(Mathf::Abs(s.from.x), 1.0f);
        EXPECT_EQ(Mathf::Abs(s.from.y), 2.0f);
        EXPECT_EQ(Mathf::Abs(s.from.z), 3.0f);
    }
    EXPECT_EQ(minMax[0].from, Vector3(-1, -2, -3));
    EXPECT_EQ(minMax[0].to, Vector3(1, -2, -3));
    EXPECT_EQ(minMax[8].to, Vector3(-1, 2, -3));  // first upright: corner 0 to corner 4

    // Compares in drawing order, so the other overloads must give the same edges in the same
    // direction, not merely the same box.
    auto same = [](const std::vector<Seg>& a, const std::vector<Seg>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!Vector3::Approximately(a[i].from, b[i].from) || !Vector3::Approximately(a[i].to, b[i].to))
                return false;
        return true;
    };
    DebugDraw::Box(c, Bounds(Vector3::Zero(), Vector3(2, 4, 6)));
    EXPECT_TRUE(same(Take(), minMax));
    DebugDraw::Box(c, 2, 4, 6, Vector3::Zero());
    EXPECT_TRUE(same(Take(), minMax));
    DebugDraw::Box(c, 2, 4, 6, Matrix4x4::Identity());
    EXPECT_TRUE(same(Take(), minMax));

    std::array<Vector3, 8> corners;
    for (size_t i = 0; i < 8; ++i) corners[i] = DebugDraw::BoxCorner[i] * 2.0f;
    DebugDraw::Box(c, corners);
    EXPECT_EQ(Take().size(), 12u);

    // The quarter turn about y swaps the roles of x and z: half the depth, 3, shows up along world
    // x about 5, and half the width, 1, along z.
    const Matrix4x4 turned = Matrix4x4::TRS({5, 0, 0}, Quaternion::Euler(0, 90, 0), Vector3::One());
    DebugDraw::Box(c, 2, 4, 6, turned);
    for (const Seg& s : Take()) {
        // Depth 6 now runs along world X.
        EXPECT_NEAR(Mathf::Abs(s.from.x - 5), 3.0f, 1e-5f);
        EXPECT_NEAR(Mathf::Abs(s.from.z), 1.0f, 1e-5f);
    }
}

TEST_F(DebugDrawTest, Diamond) {
    // The six tips lie 2 from the centre along the axes, for example x = 1 - 2 = -1. An edge joins
    // tips on two different axes, hence the length 2 * sqrt(2) checked at the end.
    DebugDraw::Diamond(Color::Cyan(), 2.0f, {1, 1, 1});
    const std::vector<Seg> segs = Take();
    ASSERT_EQ(segs.size(), 12u);
    EXPECT_EQ(segs[0].from, Vector3(-1, 1, 1));
    EXPECT_EQ(segs[0].to, Vector3(1, -1, 1));
    EXPECT_EQ(segs[4].from, Vector3(1, 1, -1));
    EXPECT_EQ(segs[11].from, Vector3(1, 1, 3));
    EXPECT_EQ(segs[11].to, Vector3(1, 3, 1));
    for (const Seg& s : segs) EXPECT_NEAR((s.to - s.from).Magnitude(), 2.0f * Mathf::Sqrt(2.0f), 1e-5f);
}

TEST_F(DebugDrawTest, SphereCirclesLieOnTheSphere) {
    const Vector3 centre(1, 2, 3);
    // No SetDetails call is needed, as the draw picks the detail from its own radius. 0.7 gives 24
    // segments, so 3 * 25 = 75 lines.
    DebugDraw::Sphere(Color::Red(), 0.7f, centre);
    const std::vector<Seg> segs = Take();
    ASSERT_EQ(segs.size(), 75u);
    for (const Vector3& p : Points(segs)) EXPECT_NEAR((p - centre).Magnitude(), 0.7f, 1e-5f);
    // The first segment of each circle closes it with next to no length.
    for (size_t i = 0; i < 3; ++i) EXPECT_LT((segs[i].to - segs[i].from).Magnitude(), 1e-5f);
    // Every circle is closed: the last three segments end at angle 0.
    EXPECT_TRUE(Vector3::Approximately(segs[72].from, centre + Vector3(0.7f, 0, 0), 1e-5f));
}

TEST_F(DebugDrawTest, CapsuleShapeAlongTheMatrixZAxis) {
    // The height here is the straight part between the cap centres, z 9.5 to 10.5, and the caps
    // come on top of it. A capsule collider's height, by contrast, is measured end to end.
    const float radius = 0.2f, height = 1.0f;
    const Matrix4x4 m = Matrix4x4::Translate({0, 0, 10});
    DebugDraw::Capsule(Color::Green(), radius, height, m);
    const std::vector<Seg> segs = Take();
    ASSERT_EQ(segs.size(), 76u);  // 4 side lines, 2 rings of 18, 4 half circles of 9
    const Vector3 a(0, 0, 9.5f), b(0, 0, 10.5f);
    float zMin = 100, zMax = -100;
    for (const Vector3& p : Points(segs)) {
        // A point on a capsule's surface is one radius from its middle segment, so this one check
        // covers side lines, rings and caps.
        EXPECT_NEAR((p - ClosestPoint::PointSegment(p, a, b)).Magnitude(), radius, 1e-5f);
        zMin = std::min(zMin, p.z);
        zMax = std::max(zMax, p.z);
    }
    // 18 segments put no point at the very top of the caps: the highest is at 80 degrees.
    const float cap = radius * 0.9848078f;
    EXPECT_NEAR(zMin, 9.5f - cap, 1e-5f);
    EXPECT_NEAR(zMax, 10.5f + cap, 1e-5f);
    // The side lines run from the top to the bottom ring.
    EXPECT_TRUE(Vector3::Approximately(segs[0].from, {radius, 0, 10.5f}));
    EXPECT_TRUE(Vector3::Approximately(segs[0].to, {radius, 0, 9.5f}));
}

TEST_F(DebugDrawTest, CapsuleBetweenTwoPoints) {
    const Vector3 from(1, 1, 1), to(4, 5, 1);  // 5 long, diagonal in XY
    DebugDraw::Capsule(Color::Green(), 0.5f, from, to);
    const std::vector<Seg> segs = Take();
    ASSERT_EQ(segs.size(), 100u);
    float reach = 0;
    for (const Vector3& p : Points(segs)) {
        EXPECT_NEAR((p - ClosestPoint::PointSegment(p, from, to)).Magnitude(), 0.5f, 1e-4f);
        // Projects the point on the direction from start to end. The farthest is 5 + 0.5 along it:
        // 24 segments step by 15 degrees, so a point falls exactly on top of the cap.
        reach = std::max(reach, Vector3::Dot(p - from, (to - from).Normalized()));
    }
    EXPECT_NEAR(reach, 5.5f, 1e-4f);

    // Equal points give a sphere-like capsule about the point.
    DebugDraw::Capsule(Color::Green(), 0.5f, from, from);
    const std::vector<Seg> ball = Take();
    ASSERT_EQ(ball.size(), 100u);
    for (const Vector3& p : Points(ball)) EXPECT_NEAR((p - from).Magnitude(), 0.5f, 1e-5f);
}

TEST_F(DebugDrawTest, CoordSystem) {
    // Origin first, then the x, y and z axes. Their lengths are kept: with size 0.5 the z axis of
    // length 2 ends at 3 + 0.5 * 2 = 4.
    const Matrix4x4 m = Matrix::Create({1, 2, 3}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 2});
    DebugDraw::CoordSystem(0.5f, m);
    const std::vector<Seg> segs = Take();
    ASSERT_EQ(segs.size(), 3u);
    EXPECT_EQ(segs[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(segs[1].color, Color(0, 1, 0, 1));
    EXPECT_EQ(segs[2].color, Color(0, 0, 1, 1));
    for (const Seg& s : segs) EXPECT_EQ(s.from, Vector3(1, 2, 3));
    EXPECT_EQ(segs[0].to, Vector3(1, 2.5f, 3));
    EXPECT_EQ(segs[1].to, Vector3(0.5f, 2, 3));
    EXPECT_EQ(segs[2].to, Vector3(1, 2, 4));
}

TEST_F(DebugDrawTest, TransformToWorld) {
    Vector3 res;
    // Scale comes before the move: 2 * (1, 2, 3) + (1, 0, 0) = (3, 4, 6).
    DebugDraw::TransformToWorld(res, Matrix4x4::TRS({1, 0, 0}, Quaternion::Identity(), {2, 2, 2}), 1, 2, 3);
    EXPECT_EQ(res, Vector3(3, 4, 6));
}

TEST_F(DebugDrawTest, CollidersAreDrawnWhereTheyAre) {
    SceneObject& object = SceneObject::Create("Shapes");
    Transform& t = object.GetTransform();
    t.SetPosition({0, 0, 5});
    t.SetRotation(Quaternion::Euler(0, 90, 0));

    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.SetCenter({0, 1, 0});
    box.SetSize({2, 4, 6});
    DebugDraw::Box(Color::White(), box);
    const std::vector<Seg> boxSegs = Take();
    ASSERT_EQ(boxSegs.size(), 12u);
    for (const Vector3& p : Points(boxSegs)) {
        // Full size: local x +-1 is world z 5 -+ 1, local z +-3 is world x +-3, local y 1 +- 2.
        EXPECT_NEAR(Mathf::Abs(p.z - 5), 1.0f, 1e-5f);
        EXPECT_NEAR(Mathf::Abs(p.x), 3.0f, 1e-5f);
        EXPECT_NEAR(Mathf::Abs(p.y - 1), 2.0f, 1e-5f);
    }

    SphereCollider& sphere = object.AddComponent<SphereCollider>();
    // The turn takes local z to world x, so the centre lands at (1, 0, 5). A radius of 0.25 gives
    // 18 segments and 3 * 19 = 57 lines.
    sphere.SetCenter({0, 0, 1});
    sphere.SetRadius(0.25f);
    DebugDraw::Sphere(Color::White(), sphere);
    const std::vector<Seg> sphereSegs = Take();
    ASSERT_EQ(sphereSegs.size(), 57u);
    for (const Vector3& p : Points(sphereSegs)) EXPECT_NEAR((p - Vector3(1, 0, 5)).Magnitude(), 0.25f, 1e-5f);

    // A capsule along the object's local X (world -Z here), 3 long end to end.
    CapsuleCollider& capsule = object.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    // Less a radius of 0.5 at both ends, 3 leaves a straight part of 2, from z = 4 to 6, and the
    // caps reach 3.5 and 6.5.
    capsule.SetHeight(3.0f);
    capsule.SetDirection(0);
    DebugDraw::Capsule(Color::White(), capsule);
    const std::vector<Seg> capsuleSegs = Take();
    ASSERT_EQ(capsuleSegs.size(), 100u);
    float zMin = 100, zMax = -100;
    for (const Vector3& p : Points(capsuleSegs)) {
        EXPECT_NEAR((p - ClosestPoint::PointSegment(p, {0, 0, 4}, {0, 0, 6})).Magnitude(), 0.5f, 1e-5f);
        zMin = std::min(zMin, p.z);
        zMax = std::max(zMax, p.z);
    }
    EXPECT_NEAR(zMin, 3.5f, 1e-5f);
    EXPECT_NEAR(zMax, 6.5f, 1e-5f);
}

}  // namespace
}  // namespace game
