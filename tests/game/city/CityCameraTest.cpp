// The city camera's requests: the camera area, the glide to a requested point and its move
// notifications, drags with their cut steps and flings, the glide after the finger lifts, and an
// approach to a point already near the screen centre.

#include <gtest/gtest.h>

#include <cmath>

#include "CityControllerFixture.h"
#include "engine/render/Screen.h"

namespace {

using engine::Vector3;
using game::CityCamera;
using test::CityControllerTest;

TEST_F(CityControllerTest, CameraRequestsStayInTheAreaAtTheFixedHeight) {
    const struct {
        Vector3 in, out;
    } cases[] = {
        {{100.f, 3.f, 100.f}, {CityCamera::kMaxX, 3.f, CityCamera::kMaxZ}},
        {{-100.f, 0.f, -100.f}, {CityCamera::kMinX, 0.f, CityCamera::kMinZ}},
        {{1.f, 9.f, -2.f}, {1.f, 9.f, -2.f}},
    };
    for (const auto& c : cases) {
        Vector3 pos = c.in;
        CityCamera::ClampCameraPos(pos);
        EXPECT_EQ(pos, c.out);
    }
    BootCity();
    // Every kind of request ends on the border at the fixed height.
    const struct {
        const char* name;
        void (*request)(CityCamera&);
        Vector3 expected;
    } requests[] = {
        {"centring", [](CityCamera& c) { c.CenterCameraOn(Vector3(500.f, 0.f, 500.f)); },
         {CityCamera::kMaxX, CityCamera::kHeight, CityCamera::kMaxZ}},
        {"world request", [](CityCamera& c) { c.RequestCameraWorldMove(Vector3(-90.f, 40.f, -90.f)); },
         {CityCamera::kMinX, CityCamera::kHeight, CityCamera::kMinZ}},
        {"screen requests", [](CityCamera& c) {
             for (int i = 0; i < 50; ++i) c.RequestCameraMoveScreen(Vector3(400.f, 400.f, 0.f));
         }, {CityCamera::kMaxX, CityCamera::kHeight, CityCamera::kMaxZ}},
        {"drags", [](CityCamera& c) {
             for (int i = 0; i < 50; ++i) c.DragEvent(Vector3(-300.f, -300.f, 0.f), false);
         }, {CityCamera::kMinX, CityCamera::kHeight, CityCamera::kMinZ}},
    };
    for (const auto& r : requests) {
        r.request(*camera);
        EXPECT_EQ(camera->requestedPos, r.expected) << r.name;
        StepFrames(120);
        EXPECT_EQ(cityCamera->GetTransform().Position(), r.expected) << r.name;
    }
}

TEST_F(CityControllerTest, TheCameraGlidesToItsRequestAndTellsItsListenerEachMove) {
    BootCity();  // the late initialisation's focus on an offer comes first
    int moves = 0;
    Vector3 last;
    camera->RegisterMoveEvent([&](Vector3 at) {
        ++moves;
        last = at;
    });
    const Vector3 target(3.f, CityCamera::kHeight, 0.5f);
    camera->requestedPos = target;
    StepFrames(60);
    EXPECT_EQ(cityCamera->GetTransform().Position(), target);
    EXPECT_EQ(last, target);
    EXPECT_GT(moves, 1) << "a glide over several frames";
    const int settled = moves;
    StepFrames(5);
    EXPECT_EQ(moves, settled) << "no notification while the camera stands";

    // The ground point under the screen centre is near enough: the camera stays and nobody hears.
    const Vector3 here = cityCamera->GetTransform().Position();
    const struct {
        const char* name;
        Vector3 offset;  // from the ground point under the screen centre
    } nearPoints[] = {{"a little north", {0.f, 0.f, 0.1f}},
                      {"2 east", {2.f, 0.f, 0.f}},
                      {"2 x height / width south", {0.f, 0.f, -2.f * 720.f / 1280.f}}};
    const Vector3 centre = camera->ScreenToWorldPoint(Vector3(640.f, 360.f, CityCamera::kCentreDistance));
    for (const auto& p : nearPoints) {
        camera->MoveCameraCloserTo(centre + p.offset);
        EXPECT_EQ(camera->requestedPos, here) << p.name;
        StepFrames(3);
        EXPECT_EQ(moves, settled) << p.name;
    }
    // A point further off draws the camera towards it.
    camera->MoveCameraCloserTo(centre + Vector3(3.f, 0.f, 0.f));
    EXPECT_NEAR(camera->requestedPos.x, here.x + 1.f, 1e-4f);
}

TEST_F(CityControllerTest, LongDragStepsAndFlingsAreCut) {
    BootCity();
    const float height = static_cast<float>(engine::Screen::Height());
    const float maxStep = height / 1.5f;  // pixels
    // One request of exactly the longest step, and longer ones, move the camera alike.
    const Vector3 start(0.f, CityCamera::kHeight, -2.f);
    camera->requestedPos = start;
    camera->RequestCameraMoveScreen(Vector3(maxStep, 0.f, 0.f));
    const Vector3 longest = camera->requestedPos - start;
    ASSERT_GT(longest.x, 0.5f) << "the step itself stays inside the area";
    for (const float length : {maxStep * 1.01f, maxStep * 3.f, 20000.f}) {
        camera->requestedPos = start;
        camera->RequestCameraMoveScreen(Vector3(length, 0.f, 0.f));
        EXPECT_NEAR((camera->requestedPos - start).x, longest.x, 1e-4f) << length;
    }
    // A fling whose last step is very long: its glide's strength is cut to 6 screen heights.
    const struct {
        Vector3 lastStep;  // pixels
        float strength;    // of the glide
    } flings[] = {
        {{5000.f, 0.f, 0.f}, 6.f * height},
        {{30.f, 0.f, 0.f}, 3000.f},
        {{0.f, 10.f, 0.f}, 2000.f},  // vertical steps count twice on a 16:9 screen
    };
    for (const auto& f : flings) {
        camera->requestedPos = start;
        camera->DragEvent(f.lastStep, true);
        EXPECT_NEAR(camera->finishingMove.Magnitude(), f.strength, 1e-2f) << f.lastStep.x << "," << f.lastStep.y;
        EXPECT_TRUE(camera->finishingMoveActive);
        // Each frame's glide request stays within one longest step.
        const Vector3 before = camera->requestedPos;
        Step();
        EXPECT_LE((camera->requestedPos - before).Magnitude(), longest.Magnitude() + 1e-4f);
    }
}

TEST_F(CityControllerTest, ADragEndingOnAStillFrameGlidesOnAndStops) {
    BootCity();
    const Vector3 start(2.f, CityCamera::kHeight, -2.f);
    cityCamera->GetTransform().SetPosition(start);
    camera->requestedPos = start;
    for (int i = 0; i < 5; ++i) {
        camera->DragEvent(Vector3(-12.f, 0.f, 0.f), false);  // the finger moves right: the camera left
        Step();
    }
    EXPECT_NEAR(camera->lastDragMove.x, -12.f * 4.f * (1.f - 1.f / 32.f), 1e-3f) << "settling at four steps";
    camera->DragEvent(Vector3::Zero(), true);  // the finger lifts without moving in its last frame
    EXPECT_TRUE(camera->finishingMoveActive);
    EXPECT_NEAR(camera->finishingMove.x, -1200.f, 1e-3f) << "the last moving step's strength";
    EXPECT_NEAR(camera->finishingTimeMax, 12.f / 720.f + 0.3f, 1e-5f);
    float previous = camera->requestedPos.x;
    int gliding = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        if (camera->requestedPos.x < previous) ++gliding;
        previous = camera->requestedPos.x;
    }
    EXPECT_GE(gliding, 15) << "the glide keeps pulling for its time";
    EXPECT_FALSE(camera->finishingMoveActive);
    EXPECT_EQ(cityCamera->GetTransform().Position(), camera->requestedPos) << "and the camera catches up";
    // A centring ends a running glide at once.
    camera->DragEvent(Vector3(-12.f, 0.f, 0.f), false);
    camera->DragEvent(Vector3::Zero(), true);
    camera->CenterCameraOn(Vector3(1.f, 0.f, -2.f));
    EXPECT_FALSE(camera->finishingMoveActive);
    EXPECT_FALSE(camera->userMovement);
}

TEST(CityCameraLines, SegmentsMeetInsideAndAtTheirEnds) {
    using Line = CityCamera::Line;
    const struct {
        const char* name;
        Line a, b;
        bool meet;
        engine::Vector2 at;
    } cases[] = {
        {"crossing", {0, 0, 10, 10}, {0, 10, 10, 0}, true, {5, 5}},
        {"touching at an end", {0, 0, 10, 0}, {10, -5, 10, 5}, true, {10, 0}},
        {"short of each other", {0, 0, 4, 4}, {0, 10, 10, 0}, false, {}},
        {"parallel", {0, 0, 10, 0}, {0, 1, 10, 1}, false, {}},
        {"on one line", {0, 0, 10, 0}, {5, 0, 15, 0}, false, {}},
    };
    for (const auto& c : cases) {
        engine::Vector2 at;
        EXPECT_EQ(CityCamera::DoLinesIntersect(c.a, c.b, at), c.meet) << c.name;
        if (c.meet) {
            EXPECT_EQ(at, c.at) << c.name;
        }
    }
    // The rectangle's edges are tried top, bottom, left, right: a segment through two edges meets
    // the first of them.
    const CityCamera::Rectangle rect{{0, 10, 20, 10}, {0, 0, 20, 0}, {0, 0, 0, 10}, {20, 0, 20, 10}};
    engine::Vector2 at;
    ASSERT_TRUE(CityCamera::DoLineAndRectangleIntersect({10, -5, 10, 15}, rect, at));
    EXPECT_EQ(at, engine::Vector2(10, 10));
    EXPECT_FALSE(CityCamera::DoLineAndRectangleIntersect({5, 5, 15, 5}, rect, at)) << "inside";
    // Shortening moves the first end along the segment, split by the spans.
    Line line{0, 0, 30, 10};
    line.Shorten(8.f);
    EXPECT_FLOAT_EQ(line.x1, 6.f);
    EXPECT_FLOAT_EQ(line.y1, 2.f);
    line.Shorten(-8.f);
    EXPECT_FLOAT_EQ(line.x1, 0.f);
}

}  // namespace
