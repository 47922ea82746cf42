// The city camera's requests: the camera area, the glide to a requested point and its move
// notifications, and an approach to a point already near the screen centre.

#include <gtest/gtest.h>

#include "CityControllerFixture.h"

namespace {

using game::CityCamera;
using test::CityControllerTest;

TEST_F(CityControllerTest, CameraRequestsStayInTheAreaAtTheFixedHeight) {
    const struct {
        engine::Vector3 in, out;
    } cases[] = {
        {{100.f, 3.f, 100.f}, {CityCamera::kMaxX, 3.f, CityCamera::kMaxZ}},
        {{-100.f, 0.f, -100.f}, {CityCamera::kMinX, 0.f, CityCamera::kMinZ}},
        {{1.f, 9.f, -2.f}, {1.f, 9.f, -2.f}},
    };
    for (const auto& c : cases) {
        engine::Vector3 pos = c.in;
        CityCamera::ClampCameraPos(pos);
        EXPECT_EQ(pos, c.out);
    }
    Step();
    camera->CenterCameraOn(engine::Vector3(500.f, 0.f, 500.f));
    EXPECT_EQ(camera->requestedPos,
              engine::Vector3(CityCamera::kMaxX, CityCamera::kHeight, CityCamera::kMaxZ));
}

TEST_F(CityControllerTest, TheCameraGlidesToItsRequestAndTellsItsListenerEachMove) {
    BootCity();  // the late initialisation's focus on an offer comes first
    int moves = 0;
    engine::Vector3 last;
    camera->RegisterMoveEvent([&](engine::Vector3 at) {
        ++moves;
        last = at;
    });
    const engine::Vector3 target(3.f, CityCamera::kHeight, 0.5f);
    camera->requestedPos = target;
    StepFrames(60);
    EXPECT_EQ(cityCamera->GetTransform().Position(), target);
    EXPECT_EQ(last, target);
    EXPECT_GT(moves, 1) << "a glide over several frames";
    const int settled = moves;
    StepFrames(5);
    EXPECT_EQ(moves, settled) << "no notification while the camera stands";

    // The ground point under the screen centre is near enough: the camera stays.
    const engine::Vector3 here = cityCamera->GetTransform().Position();
    camera->MoveCameraCloserTo(engine::Vector3(here.x, 0.f, here.z + 0.1f));
    EXPECT_EQ(camera->requestedPos, here);
}

}  // namespace
