#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

namespace {

class RecordedDraws : public test::RenderTest {};

// The null backend shares one text per name among its calls; a copied call keeps its names after
// the backend's record is cleared, and a renamed object is recorded under its new name.
TEST_F(RecordedDraws, NamesAreSharedAndOutliveTheRecord) {
    MakeCamera("Eye", {0.f, 0.f, -10.f});
    MakeQuad("A rather long renderer name, past any inline storage", {0.f, 0.f, 1.f}, Transparent("Glass"));
    MeshRenderer& second = MakeQuad("Short", {0.f, 0.f, 2.f}, Transparent("Glass"));
    Step();
    std::vector<const RenderCall*> draws = null->Of(RenderCallType::DrawMesh);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(&draws[0]->shaderName.Text(), &draws[1]->shaderName.Text()) << "one text per name";
    EXPECT_EQ(draws[0]->shaderName, "Transparent/Diffuse");
    EXPECT_EQ(draws[0]->materialName, draws[1]->materialName);
    // Transparent draws go back to front: the farther one first.
    const RenderCall copy = *draws[0];
    const RenderCall longer = *draws[1];
    null->Clear();
    EXPECT_EQ(copy.objectName, "Short");
    EXPECT_EQ(longer.objectName.Text(), "A rather long renderer name, past any inline storage");
    EXPECT_EQ(copy.cameraName, "Eye");

    second.Owner().SetName("Renamed");
    Step();
    draws = null->Of(RenderCallType::DrawMesh);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0]->objectName, "Renamed");
    EXPECT_TRUE(RenderCall{}.objectName.empty());
}

// Cameras by depth, equal depths in creation order, whichever form of the list is asked for.
TEST_F(RecordedDraws, CameraOrderIntoAReusedList) {
    Camera& late = MakeCamera("Late", {0.f, 0.f, -10.f}, 5.f, false);
    Camera& firstEqual = MakeCamera("FirstEqual", {0.f, 0.f, -10.f}, 1.f, false);
    Camera& early = MakeCamera("Early", {0.f, 0.f, -10.f}, -3.f, false);
    Camera& secondEqual = MakeCamera("SecondEqual", {0.f, 0.f, -10.f}, 1.f, false);
    Camera& off = MakeCamera("Off", {0.f, 0.f, -10.f}, 0.f, false);
    off.SetEnabled(false);
    const std::vector<Camera*> expected{&early, &firstEqual, &secondEqual, &late};
    EXPECT_EQ(Camera::AllCameras(), expected);
    std::vector<Camera*> reused{&off, &off, &off, &off, &off, &off};
    Camera::AllCameras(reused);
    EXPECT_EQ(reused, expected);
    EXPECT_EQ(Camera::AllCamerasCount(), 4);
    Step();
    const auto begins = null->Of(RenderCallType::BeginCamera);
    ASSERT_EQ(begins.size(), 4u);
    EXPECT_EQ(begins[1]->cameraName, "FirstEqual");
    EXPECT_EQ(begins[2]->cameraName, "SecondEqual");
}

// Line points in local space reach the draw and the bounds at the object's pose, frame after frame.
TEST_F(RecordedDraws, LocalLinePointsFollowTheirObject) {
    MakeCamera("Eye", {0.f, 0.f, -10.f});
    SceneObject& beam = SceneObject::Create("Beam");
    beam.GetTransform().SetPosition({1.f, 0.f, 5.f});
    auto& lines = beam.AddComponent<LineRenderer>();
    lines.SetUseWorldSpace(false);
    lines.SetPositions({{0.f, 0.f, 0.f}, {0.f, 2.f, 0.f}, {0.f, 2.f, 3.f}});
    lines.SetWidth(0.5f, 0.5f);
    lines.SetSharedMaterial(Transparent("Beam"));
    const Bounds bounds = lines.GetBounds();
    // Half the width beyond the points on each side.
    EXPECT_TRUE(Vector3::Approximately(bounds.Min(), Vector3(0.75f, -0.25f, 4.75f)));
    EXPECT_TRUE(Vector3::Approximately(bounds.Max(), Vector3(1.25f, 2.25f, 8.25f)));
    EXPECT_EQ(lines.WorldPositions(), (std::vector<Vector3>{{1.f, 0.f, 5.f}, {1.f, 2.f, 5.f}, {1.f, 2.f, 8.f}}));
    for (int frame = 0; frame < 3; ++frame) {
        beam.GetTransform().SetPosition({static_cast<float>(frame), 0.f, 5.f});
        Step();
        const auto draws = null->Of(RenderCallType::DrawLines);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0]->count, 3);
    }
}

}  // namespace
