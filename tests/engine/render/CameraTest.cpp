/*
 * Checks how a camera maps points between world, screen and viewport space, builds its view and
 * projection matrices, and takes its place in the global camera list. Each test makes its cameras
 * with the fixture's MakeCamera, changes pose, projection or target, and reads the result back at
 * once without stepping a frame. The expected numbers rest on an 800 by 600 screen with its origin
 * at the bottom left, and on depth measured in world units in front of the camera.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/render/RenderTexture.h"

using namespace engine;

namespace {

class CameraTest : public test::RenderTest {};

constexpr float kTolerance = 1e-3f;

TEST_F(CameraTest, PerspectiveProjectionRoundTrips) {
    Camera& camera = MakeCamera("Eye", {0.f, 0.f, -10.f});
    EXPECT_FLOAT_EQ(camera.Aspect(), 800.f / 600.f);

    // The forward axis lands on the screen centre, the top of the view on the top edge.
    EXPECT_TRUE(Vector3::Approximately(camera.WorldToScreenPoint({0.f, 0.f, 5.f}), {400.f, 300.f, 15.f}, kTolerance));
    // Half the view's height at depth 15: the vertical field of view is 60 degrees, so tan(30°) *
    // 15 is about 8.66 units.
    const float top = Mathf::Tan(30.f * Mathf::Deg2Rad) * 15.f;
    EXPECT_TRUE(Vector3::Approximately(camera.WorldToScreenPoint({0.f, top, 5.f}), {400.f, 600.f, 15.f}, kTolerance));
    // Viewport x and y run from 0 to 1, so the bottom edge is 0, while z stays the same depth of
    // 15 as in screen space.
    EXPECT_TRUE(Vector3::Approximately(camera.WorldToViewportPoint({0.f, -top, 5.f}), {0.5f, 0.f, 15.f}, 1e-5f));

    // A turned and moved camera still maps points back to themselves.
    camera.GetTransform().SetPositionAndRotation({3.f, 2.f, -4.f}, Quaternion::Euler(10.f, 35.f, 5.f));
    for (Vector3 world : {Vector3(1.f, 2.f, 5.f), Vector3(-4.f, 0.5f, 12.f), Vector3(8.f, -3.f, 20.f)}) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        // The depth in z is what lets ScreenToWorldPoint undo the perspective, so the round trip
        // is only meaningful for points in front of the camera.
        EXPECT_GT(screen.z, 0.f);
        EXPECT_TRUE(Vector3::Approximately(camera.ScreenToWorldPoint(screen), world, kTolerance)) << screen.x;
        const Vector3 viewport = camera.WorldToViewportPoint(world);
        EXPECT_TRUE(Vector3::Approximately(camera.ViewportToWorldPoint(viewport), world, kTolerance));
    }
}

TEST_F(CameraTest, RayThroughAScreenPointHitsTheWorldPointBehindIt) {
    Camera& camera = MakeCamera("Eye", {0.f, 1.f, -10.f});
    camera.GetTransform().SetRotation(Quaternion::Euler(5.f, -20.f, 0.f));
    const Vector3 screen(600.f, 450.f, 0.f);
    const Ray ray = camera.ScreenPointToRay(screen);

    // The ray starts on the near plane and runs through every depth of that screen point.
    EXPECT_NEAR(camera.WorldToViewportPoint(ray.origin).z, camera.NearClipPlane(), kTolerance);
    const Vector3 target = camera.ScreenToWorldPoint({screen.x, screen.y, 25.f});
    // Depth 25 is measured along the camera's forward axis, not along this slanted ray, so the
    // distance to the target is found by cutting the ray with the plane of that depth.
    const Plane plane(camera.GetTransform().Forward(), target);
    float enter = 0.f;
    ASSERT_TRUE(plane.Raycast(ray, enter));
    EXPECT_TRUE(Vector3::Approximately(ray.GetPoint(enter), target, kTolerance));
    const Vector3 back = camera.WorldToScreenPoint(ray.GetPoint(7.f));
    EXPECT_NEAR(back.x, 600.f, 0.01f);
    EXPECT_NEAR(back.y, 450.f, 0.01f);
}

TEST_F(CameraTest, OrthographicProjectionAndViewportRect) {
    Camera& camera = MakeCamera("Gui", {0.f, 0.f, -1.f});
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(300.f);  // one world unit per pixel
    // The orthographic size is half the view's height: 600 units fill 600 pixels, and the 4:3
    // aspect gives 800 across, so (400, 300) is the top right corner. Depth counts from the camera
    // at z = -1.
    EXPECT_TRUE(Vector3::Approximately(camera.WorldToScreenPoint({400.f, 300.f, 0.f}), {800.f, 600.f, 1.f}, kTolerance));
    EXPECT_TRUE(Vector3::Approximately(camera.WorldToScreenPoint({-400.f, -300.f, 5.f}), {0.f, 0.f, 6.f}, kTolerance));
    EXPECT_TRUE(Vector3::Approximately(camera.ScreenToWorldPoint({100.f, 50.f, 3.f}), {-300.f, -250.f, 2.f}, kTolerance));
    // Parallel rays: every screen point looks straight ahead.
    const Ray ray = camera.ScreenPointToRay({10.f, 20.f, 0.f});
    EXPECT_TRUE(Vector3::Approximately(ray.direction, Vector3::Forward(), 1e-5f));
    // From the screen centre (400, 300), pixel (10, 20) is 390 units left and 280 down; in depth
    // the origin sits on the near plane.
    EXPECT_TRUE(Vector3::Approximately(ray.origin, {-390.f, -280.f, -1.f + camera.NearClipPlane()}, kTolerance));

    // The right half of the screen: pixel rect, aspect and screen points follow it.
    camera.SetRect({0.5f, 0.f, 0.5f, 1.f});
    EXPECT_EQ(camera.PixelRect(), Rect(400.f, 0.f, 400.f, 600.f));
    EXPECT_EQ(camera.PixelWidth(), 400);
    EXPECT_FLOAT_EQ(camera.Aspect(), 400.f / 600.f);
    // The world origin stays in the middle of the view, now 400 + 400 / 2 = 600 pixels across.
    EXPECT_TRUE(Vector3::Approximately(camera.WorldToScreenPoint({0.f, 0.f, 0.f}), {600.f, 300.f, 1.f}, kTolerance));
    camera.SetPixelRect({0.f, 0.f, 200.f, 300.f});
    // Setting pixels updates the normalized rect too: 200 / 800 = 0.25 and 300 / 600 = 0.5.
    EXPECT_EQ(camera.GetRect(), Rect(0.f, 0.f, 0.25f, 0.5f));

    // A target texture replaces the screen.
    camera.SetRect({0.f, 0.f, 1.f, 1.f});
    camera.SetTargetTexture(RenderTexture::Create(256, 128, 16));
    EXPECT_EQ(camera.PixelRect(), Rect(0.f, 0.f, 256.f, 128.f));
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.f);
}

TEST_F(CameraTest, ViewMatrixIsTheFlippedInverseOfThePose) {
    Camera& camera = MakeCamera("Eye", {1.f, 2.f, 3.f});
    camera.GetTransform().LookAt({4.f, 0.f, 9.f});
    // The flip stands on the left so that it acts last, on points the inverse pose has already
    // brought into camera space. It turns the engine's +Z forward into a view that looks along -Z.
    const Matrix4x4 expected =
        Matrix4x4::Scale({1.f, 1.f, -1.f}) * Matrix4x4::LookAt({1.f, 2.f, 3.f}, {4.f, 0.f, 9.f}, Vector3::Up()).Inverse();
    EXPECT_TRUE(Matrix4x4::Approximately(camera.WorldToCameraMatrix(), expected, 1e-4f));
    // Scale on the object does not scale the view.
    camera.GetTransform().SetLocalScale({2.f, 2.f, 2.f});
    EXPECT_TRUE(Matrix4x4::Approximately(camera.WorldToCameraMatrix(), expected, 1e-4f));
    // Points in front have negative view z.
    EXPECT_LT(camera.WorldToCameraMatrix().MultiplyPoint3x4({4.f, 0.f, 9.f}).z, 0.f);
    EXPECT_TRUE(Matrix4x4::Approximately(camera.ProjectionMatrix(),
                                         Matrix4x4::Perspective(60.f, 800.f / 600.f, 0.3f, 1000.f)));
}

TEST_F(CameraTest, MainCameraAndAllCamerasByDepth) {
    Camera& overlay = MakeCamera("Overlay", {}, 5.f, false);
    Camera& world = MakeCamera("World", {}, -1.f, true);
    Camera& second = MakeCamera("Second", {}, -1.f, true);
    // Overlay was made with false as its last argument and is never the main camera, not even when
    // it is the only one left.
    EXPECT_EQ(Camera::Main(), &world);
    // Sorted by rising depth; World and Second tie at -1 and keep the order they were made in.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&world, &second, &overlay}));

    world.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    // Deactivating the owner takes a camera out of the list just as disabling the component does.
    second.Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&overlay}));
    DestroyImmediate(overlay.Owner());
    EXPECT_EQ(Camera::AllCamerasCount(), 0);
}

}  // namespace
