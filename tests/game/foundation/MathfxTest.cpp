/*
 * Checks easing curves, nearest points, path positions, splines and Euler angles on matrices
 * against values that can be worked out by hand. Simple functions run from tables, while related
 * ones are checked against each other: a curve's direction against its numeric slope, and matrix
 * angles by writing and reading them back. Cases at the edges, such as parameters outside 0 to 1,
 * equal points, short lists and poles, fix what callers get there. One test needs a scene object
 * and so uses the engine fixture; the others call the functions directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "game/foundation/Mathfx.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

TEST(Mathfx, Interpolations) {
    struct Case {
        const char* name;
        // Holding the call as a function lets interpolations with different parameter lists share
        // one table; it runs only in the loop below.
        std::function<float()> f;
        float expected;
    };
    // Out-of-range parameters differ by function. Lerp extrapolates, and Berp clamps its
    // parameter. Hermite limits the eased value, not the parameter: at -1 the cubic 3t² - 2t³ is
    // 5, which is cut to 1 and gives 10, and at 1.5 it is 0. SmoothStep takes the value first and
    // then the range, so (3, 2, 4) means halfway, and an empty range gives 1 instead of dividing
    // by zero.
    const Case cases[] = {
        {"Lerp mid", [] { return Mathfx::Lerp(2, 4, 0.5f); }, 3.0f},
        {"Lerp beyond", [] { return Mathfx::Lerp(0, 10, 1.5f); }, 15.0f},
        {"Hermite mid", [] { return Mathfx::Hermite(0, 10, 0.5f); }, 5.0f},
        {"Hermite quarter", [] { return Mathfx::Hermite(0, 10, 0.25f); }, 1.5625f},
        {"Hermite end", [] { return Mathfx::Hermite(0, 10, 1.0f); }, 10.0f},
        {"Hermite beyond", [] { return Mathfx::Hermite(0, 10, 1.5f); }, 0.0f},
        {"Hermite before", [] { return Mathfx::Hermite(0, 10, -1.0f); }, 10.0f},
        {"Sinerp end", [] { return Mathfx::Sinerp(0, 10, 1.0f); }, 10.0f},
        {"Sinerp quarter", [] { return Mathfx::Sinerp(0, 10, 0.5f); }, 7.0710678f},
        {"Sinerp twice", [] { return Mathfx::Sinerp(0, 10, 2.0f); }, 0.0f},
        {"Coserp mid", [] { return Mathfx::Coserp(0, 10, 0.5f); }, 2.9289322f},
        {"Coserp end", [] { return Mathfx::Coserp(0, 10, 1.0f); }, 10.0f},
        {"Berp start", [] { return Mathfx::Berp(0, 10, 0.0f); }, 0.0f},
        {"Berp quarter", [] { return Mathfx::Berp(0, 10, 0.25f); }, 6.6333671f},
        {"Berp overshoot", [] { return Mathfx::Berp(0, 10, 0.5f); }, 10.510158f},
        {"Berp end", [] { return Mathfx::Berp(0, 10, 1.0f); }, 10.0f},
        {"Berp clamped", [] { return Mathfx::Berp(0, 10, 3.0f); }, 10.0f},
        {"SmoothStep below", [] { return Mathfx::SmoothStep(-1, 0, 1); }, 0.0f},
        {"SmoothStep quarter", [] { return Mathfx::SmoothStep(0.25f, 0, 1); }, 0.15625f},
        {"SmoothStep shifted", [] { return Mathfx::SmoothStep(3, 2, 4); }, 0.5f},
        {"SmoothStep above", [] { return Mathfx::SmoothStep(9, 2, 4); }, 1.0f},
        {"SmoothStep empty range", [] { return Mathfx::SmoothStep(2, 2, 2); }, 1.0f},
        {"Clerp plain", [] { return Mathfx::Clerp(10, 20, 0.5f); }, 15.0f},
        {"Clerp up over 360", [] { return Mathfx::Clerp(350, 10, 0.5f); }, 360.0f},
        {"Clerp down under 0", [] { return Mathfx::Clerp(10, 350, 0.5f); }, 0.0f},
        {"Clerp down over 0", [] { return Mathfx::Clerp(10, 350, 0.75f); }, -5.0f},
        {"Bounce start", [] { return Mathfx::Bounce(0.0f); }, 0.0031853f},
        {"Bounce mid", [] { return Mathfx::Bounce(0.5f); }, 0.4999872f},
        {"Bounce end", [] { return Mathfx::Bounce(1.0f); }, 0.0f},
    };
    // Clerp takes the short way round and does not wrap its result: 350 to 10 is 20 degrees up, so
    // halfway is 360, and 10 to 350 is 20 down, so three quarters is 10 - 15 = -5.
    for (const Case& c : cases) EXPECT_NEAR(c.f(), c.expected, 2e-5f) << c.name;
}

TEST(Mathfx, VectorInterpolationsWorkPerComponent) {
    const Vector3 a(0, 10, -4), b(10, 20, 4);
    EXPECT_TRUE(Vector3::Approximately(Mathfx::Hermite(a, b, 0.5f), Vector3(5, 15, 0)));
    // The cubic is 0 again at 1.5, as 3 - 2 * 1.5 = 0, so the result is back at a.
    EXPECT_TRUE(Vector3::Approximately(Mathfx::Hermite(a, b, 1.5f), a));
    EXPECT_TRUE(Vector3::Approximately(Mathfx::Sinerp(a, b, 1.0f), b));
    // The parameters are chosen to give one half: sin(30°) = 0.5 here and 1 - cos(60°) = 0.5
    // below, so both land on the midpoint.
    EXPECT_TRUE(Vector3::Approximately(Mathfx::Sinerp(a, b, 1.0f / 3.0f), Vector3(5, 15, 0), 1e-4f));
    EXPECT_TRUE(Vector3::Approximately(Mathfx::Coserp(a, b, 2.0f / 3.0f), Vector3(5, 15, 0), 1e-4f));
}

TEST(Mathfx, Approx) {
    EXPECT_TRUE(Mathfx::Approx(1.0f, 1.05f, 0.1f));
    EXPECT_FALSE(Mathfx::Approx(1.0f, 1.2f, 0.1f));
    // The comparison is strict, so with a tolerance of 0 even equal values do not match.
    EXPECT_FALSE(Mathfx::Approx(1.0f, 1.0f, 0.0f));
    // The vectors differ by (0.3, 0.4, 0), a distance of 0.5, which the two tolerances enclose.
    EXPECT_TRUE(Mathfx::Approx(Vector3(1, 1, 1), Vector3(1.3f, 1.4f, 1), 0.51f));
    EXPECT_FALSE(Mathfx::Approx(Vector3(1, 1, 1), Vector3(1.3f, 1.4f, 1), 0.49f));
}

TEST(Mathfx, NearestPoints) {
    const Vector3 s(0, 0, 0), e(2, 0, 0);
    struct Case {
        Vector3 point, nearest, strict;
    };
    // The plain version projects onto the endless line, the strict one stops at the end points:
    // (5, 3, 0) gives x = 5 in one and x = 2 in the other.
    const Case cases[] = {
        {{1, 1, 0}, {1, 0, 0}, {1, 0, 0}},
        {{5, 3, 0}, {5, 0, 0}, {2, 0, 0}},
        {{-1, 0, 1}, {-1, 0, 0}, {0, 0, 0}},
        {{2, -4, 0}, {2, 0, 0}, {2, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Vector3::Approximately(Mathfx::NearestPoint(s, e, c.point), c.nearest)) << c.point.x;
        EXPECT_TRUE(Vector3::Approximately(Mathfx::NearestPointStrict(s, e, c.point), c.strict)) << c.point.x;
    }
    // The distance is to the endless line: from (5, 0, 0) the offset is (0, 3, 4), length 5.
    // Measured to the end point at x = 2 it would be about 5.83.
    EXPECT_FLOAT_EQ(Mathfx::DistanceFromPointToVector(s, e, {5, 3, 4}), 5.0f);
    // Two equal points make a line of one point.
    const Vector3 p(1, 2, 3);
    EXPECT_EQ(Mathfx::NearestPoint(p, p, {7, 7, 7}), p);
    EXPECT_EQ(Mathfx::NearestPointStrict(p, p, {7, 7, 7}), p);
    EXPECT_FLOAT_EQ(Mathfx::DistanceFromPointToVector(p, p, {1, 2, 5}), 2.0f);
}

TEST(Mathfx, BestPositionFromPath) {
    const std::vector<Vector3> path = {{10, 0, 0}, {20, 0, 0}};
    Random::Seed(77);
    float lowest = 100.0f, highest = -100.0f;
    for (int i = 0; i < 400; ++i) {
        // The path runs from the start point through the corners. A reach of 15 ends halfway along
        // the second leg, and the random point falls within that leg, between its corner at 10 and
        // the limit at 15, never on the first leg.
        const Vector3 p = Mathfx::GetBestPositionFromPath(Vector3::Zero(), path, 2, 0.0f, 15.0f);
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_EQ(p.z, 0.0f);
        EXPECT_GE(p.x, 10.0f - 1e-4f);
        EXPECT_LE(p.x, 15.0f + 1e-4f);
        lowest = std::min(lowest, p.x);
        highest = std::max(highest, p.x);
    }
    // Together with the bounds above, this shows the draws spread over the whole stretch and do
    // not cluster at one end.
    EXPECT_LT(lowest, 10.2f);
    EXPECT_GT(highest, 14.8f);

    // A reach beyond the path's length of 20 gives the last corner exactly, with nothing random
    // about it.
    EXPECT_EQ(Mathfx::GetBestPositionFromPath(Vector3::Zero(), path, 2, 0.0f, 25.0f), Vector3(20, 0, 0));
    // The third argument is how many corners to use: 0 gives the start point back, and 1 ends the
    // path at the first corner although the list holds two.
    EXPECT_EQ(Mathfx::GetBestPositionFromPath(Vector3(1, 2, 3), path, 0, 0.0f, 25.0f), Vector3(1, 2, 3));
    EXPECT_EQ(Mathfx::GetBestPositionFromPath(Vector3::Zero(), path, 1, 0.0f, 25.0f), Vector3(10, 0, 0));
    const Vector3 firstLeg = Mathfx::GetBestPositionFromPath(Vector3::Zero(), path, 2, 0.0f, 5.0f);
    EXPECT_GE(firstLeg.x, 0.0f);
    EXPECT_LE(firstLeg.x, 5.0f + 1e-4f);
}

class MathfxScene : public test::EngineTest {};

TEST_F(MathfxScene, DirectionToVectorFollowsTheObjectsAxes) {
    SceneObject& object = SceneObject::Create("Turned");
    // Turned to face +X; its right is then -Z.
    object.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    struct Case {
        Vector3 dir;
        E_Direction expected;
    };
    const float c45 = 0.70710678f;
    // Forward and backward are decided first, by a dot product of more than 0.5 in size, so the 45
    // degree case with 0.707 on both axes is Forward. Otherwise the right axis decides, and Left
    // is also the result when nothing matches.
    const Case cases[] = {
        {{1, 0, 0}, E_Direction::Forward},
        {{c45, 0, -c45}, E_Direction::Forward},  // 45 degrees to the right of forward
        {{-1, 0, 0}, E_Direction::Backward},
        {{0, 0, 1}, E_Direction::Left},
        {{0, 0, -1}, E_Direction::Right},
        {{0.4f, 0, -0.9165151f}, E_Direction::Right},  // 66 degrees: not more than 0.5 forward
        {{0, 1, 0}, E_Direction::Left},                // neither way: Left
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mathfx::GetDirectionToVector(object.GetTransform(), c.dir), c.expected)
            << c.dir.x << " " << c.dir.y << " " << c.dir.z;
}

TEST(Mathfx, BezierSections) {
    const Vector3 st(0, 0, 0), en(4, 0, 0), ctrl(2, 4, 0);
    // The control point is the last argument before t, after both ends. The curve only bends
    // towards it: halfway is half the control point plus a quarter of each end, here (2, 2, 0).
    EXPECT_EQ(Mathfx::BezInterp(st, en, ctrl, 0), st);
    EXPECT_EQ(Mathfx::BezInterp(st, en, ctrl, 1), en);
    EXPECT_TRUE(Vector3::Approximately(Mathfx::BezInterp(st, en, ctrl, 0.5f), Vector3(2, 2, 0)));
    for (float t : {0.0f, 0.3f, 0.8f}) {
        const float h = 1e-3f;
        // The central difference is exact for a quadratic apart from rounding. It also shows that
        // BezDirection is the unnormalised slope, and at t = 0 it samples t = -0.001, so BezInterp
        // must not clamp t.
        const Vector3 numeric =
            (Mathfx::BezInterp(st, en, ctrl, t + h) - Mathfx::BezInterp(st, en, ctrl, t - h)) / (2 * h);
        EXPECT_TRUE(Vector3::Approximately(Mathfx::BezDirection(st, en, ctrl, t), numeric, 1e-2f)) << t;
    }
}

TEST(Mathfx, SmoothCurveThroughGuidePoints) {
    const std::vector<Vector3> pts = {{0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {6, 2, 0}, {8, 0, 0}};
    EXPECT_TRUE(Vector3::Approximately(Mathfx::BezierSpline(pts, 0.0f), pts.front()));
    EXPECT_TRUE(Vector3::Approximately(Mathfx::BezierSpline(pts, 1.0f), pts.back()));
    // Unlike BezInterp, the spline clamps t, so values past 1 stay at the last point.
    EXPECT_TRUE(Vector3::Approximately(Mathfx::BezierSpline(pts, 2.0f), pts.back()));
    // Sections meet at the midpoints between inner points, without a kink.
    const float join = 1.0f / 3.0f;
    const Vector3 before = Mathfx::BezierSpline(pts, join - 1e-4f),
                  after = Mathfx::BezierSpline(pts, join + 1e-4f);
    EXPECT_TRUE(Vector3::Approximately(before, Vector3(3, 1, 0), 1e-2f));
    EXPECT_TRUE(Vector3::Approximately(after, Vector3(3, 1, 0), 1e-2f));
    // The slopes agree because the join lies on the straight line between the two control points,
    // at its middle.
    EXPECT_TRUE(Vector3::Approximately(Mathfx::SmoothCurveDirection(pts, join - 1e-4f),
                                       Mathfx::SmoothCurveDirection(pts, join + 1e-4f), 1e-2f));
    // Three points are one section.
    const std::vector<Vector3> three = {{0, 0, 0}, {2, 4, 0}, {4, 0, 0}};
    EXPECT_TRUE(Vector3::Approximately(Mathfx::BezierSpline(three, 0.5f), Vector3(2, 2, 0)));
    EXPECT_TRUE(Vector3::Approximately(Mathfx::SmoothCurveDirection(three, 0.25f),
                                       Mathfx::BezDirection(three[0], three[2], three[1], 0.25f)));
    // Short lists.
    EXPECT_EQ(Mathfx::BezierSpline({}, 0.5f), Vector3::Zero());
    const std::vector<Vector3> one = {{1, 2, 3}}, two = {{0, 0, 0}, {2, 0, 0}};
    // One point is returned for whatever t, and two points are joined by a straight line whose
    // direction is their plain difference, not a unit vector.
    EXPECT_EQ(Mathfx::BezierSpline(one, 0.7f), one[0]);
    EXPECT_TRUE(Vector3::Approximately(Mathfx::BezierSpline(two, 0.25f), Vector3(0.5f, 0, 0)));
    EXPECT_EQ(Mathfx::SmoothCurveDirection(two, 0.25f), Vector3(2, 0, 0));
}

TEST(Mathfx, CatmullRom) {
    const Vector3 p0(0, 0, 0), p1(1, 1, 0), p2(2, 0, 0), p3(3, 1, 0);
    // The curve runs only from p1 to p2; the outer points just shape how it leaves and arrives.
    EXPECT_TRUE(Vector3::Approximately(Mathfx::InterpolateCatmullRom(p0, p1, p2, p3, 0), p1));
    EXPECT_TRUE(Vector3::Approximately(Mathfx::InterpolateCatmullRom(p0, p1, p2, p3, 1), p2));
    const Vector3 line = Mathfx::InterpolateCatmullRom({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.5f);
    EXPECT_TRUE(Vector3::Approximately(line, Vector3(1.5f, 0, 0)));
}

TEST(Mathfx, EulerAnglesOfAMatrix) {
    // The x angles stay where the cosine is positive: 4.8 is just past 3 pi / 2 = 4.712. Between
    // pi / 2 and 3 pi / 2 the same rotation also has a second set of angles, which could come back
    // instead.
    const Vector3 cases[] = {
        {0.3f, 1.2f, 2.0f}, {0.0f, 0.0f, 0.0f}, {5.9f, 3.5f, 0.1f}, {1.0f, 6.0f, 4.0f}, {4.8f, 0.2f, 3.0f},
    };
    for (const Vector3& angles : cases) {
        Matrix4x4 m = Matrix4x4::Translate({7, 8, 9});
        m(3, 0) = 0.5f;  // the last row is not touched either
        Mathfx::Matrix_SetEulerAngles(m, angles);
        // Setting the angles must write only the rotation part, so an object's position survives a
        // change of rotation.
        EXPECT_EQ(Mathfx::Matrix_GetPos(m), Vector3(7, 8, 9));
        EXPECT_EQ(m(3, 0), 0.5f);
        EXPECT_TRUE(Vector3::Approximately(Mathfx::Matrix_GetEulerAngles(m), angles, 1e-4f))
            << angles.x << " " << angles.y << " " << angles.z;
    }
    // Angles come back wrapped into [0, 2 pi).
    Matrix4x4 m = Matrix4x4::Identity();
    Mathfx::Matrix_SetEulerAngles(m, {-0.5f, -1.0f, 7.0f});
    EXPECT_TRUE(
        Vector3::Approximately(Mathfx::Matrix_GetEulerAngles(m), {5.783185f, 5.283185f, 0.716815f}, 1e-4f));
}

TEST(Mathfx, EulerAnglesAtThePoles) {
    Matrix4x4 m = Matrix4x4::Identity();
    Mathfx::Matrix_SetEulerAngles(m, {1.5707963f, 1.0f, 0.3f});
    // With x at a quarter turn, y and z turn about the same axis and only their difference can be
    // recovered. z is reported as 0 and y takes it all: 1.0 - 0.3 = 0.7.
    EXPECT_TRUE(Vector3::Approximately(Mathfx::Matrix_GetEulerAngles(m), {1.570796f, 0.7f, 0.0f}, 1e-4f));
    Mathfx::Matrix_SetEulerAngles(m, {4.712389f, 1.0f, 0.3f});
    // At the opposite pole the two angles add up instead: 1.0 + 0.3 = 1.3.
    EXPECT_TRUE(Vector3::Approximately(Mathfx::Matrix_GetEulerAngles(m), {4.712389f, 1.3f, 0.0f}, 1e-4f));
}

TEST(Mathfx, EulerMatrixIsTheInverseOfTheQuaternionsRotation) {
    const Vector3 radians(0.4f, 1.1f, -0.7f);
    Matrix4x4 m = Matrix4x4::Identity();
    Mathfx::Matrix_SetEulerAngles(m, radians);
    // Quaternion::Euler takes degrees while the matrix functions take radians, hence the
    // conversion. For a pure rotation the transpose is the inverse, so angles cannot be passed
    // between the two forms without inverting.
    const Matrix4x4 q = Matrix4x4::Rotate(Quaternion::Euler(radians * Mathf::Rad2Deg));
    EXPECT_TRUE(Matrix4x4::Approximately(m, q.Transpose(), 1e-5f));
}

TEST(Mathfx, PositionAndSanitize) {
    Matrix4x4 m = Matrix4x4::Identity();
    Mathfx::Matrix_SetPos(m, {1, -2, 3});
    EXPECT_EQ(Mathfx::Matrix_GetPos(m), Vector3(1, -2, 3));
    // Setting the position leaves the rotation part of the identity as it was.
    EXPECT_EQ(m(0, 0), 1.0f);
    Vector3 e(-0.5f, 6.3f, 1.0f);
    // Changes the vector in place, wrapping each component by a full turn at most: 6.3 becomes
    // 0.016815 and 1.0 stays.
    Mathfx::SanitizeEuler(e);
    EXPECT_TRUE(Vector3::Approximately(e, {5.783185f, 6.3f - 6.283185f, 1.0f}));
}

}  // namespace
}  // namespace game
