#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/render/DebugLines.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

namespace {

// Adds one debug line of a chosen duration in each of its first `frames` frames.
class LineDrawer final : public Component {
public:
    void Update() override {
        if (frames-- > 0) DebugLines::Add({0, 0, 0}, {1, 0, 0}, Color::Red(), duration);
    }
    int frames = 1;
    float duration = 0.f;
};
const auto s_drawerType = ComponentType<LineDrawer>("LineDrawer");

class LinesTest : public test::RenderTest {};

TEST_F(LinesTest, LineRendererPointsWidthsAndColours) {
    SceneObject& object = SceneObject::Create("Trail");
    object.GetTransform().SetPosition({0.f, 10.f, 0.f});
    auto& line = object.AddComponent<LineRenderer>();
    line.SetVertexCount(3);
    line.SetPosition(0, {0, 0, 0});
    line.SetPosition(1, {2, 0, 0});
    line.SetPosition(2, {2, 2, 0});
    line.SetPosition(5, {9, 9, 9});  // ignored
    EXPECT_EQ(line.PositionCount(), 3);
    EXPECT_EQ(line.GetPosition(5), Vector3::Zero());
    line.SetWidth(0.2f, 0.f);
    line.SetColors(Color::White(), Color::Clear());
    EXPECT_FLOAT_EQ(line.WidthAt(0.5f), 0.1f);
    EXPECT_EQ(line.ColorAt(1.f), Color::Clear());

    EXPECT_EQ(line.WorldPositions()[2], Vector3(2, 2, 0));  // world space by default
    line.SetUseWorldSpace(false);
    EXPECT_EQ(line.WorldPositions()[2], Vector3(2, 12, 0));
    const Bounds b = line.GetBounds();
    EXPECT_TRUE(b.Contains({0, 10, 0}));
    EXPECT_TRUE(b.Contains({2, 12, 0}));
    line.SetPositionCount(1);
    EXPECT_EQ(line.Positions().size(), 1u);
    line.SetPositions({{0, 0, 0}, {1, 1, 1}});
    EXPECT_EQ(line.PositionCount(), 2);
}

TEST_F(LinesTest, DebugLinesExpireByScaledTime) {
    MakeCamera("Eye", {0.f, 0.f, -10.f});
    SceneObject& object = SceneObject::Create("Drawer");
    auto& once = object.AddComponent<LineDrawer>();

    // Duration 0: drawn in the frame it was added in, gone after.
    Step(0.1f);
    EXPECT_EQ(null->Of(RenderCallType::DrawDebugLines).size(), 1u);
    EXPECT_EQ(null->Of(RenderCallType::DrawDebugLines)[0]->count, 1);
    Step(0.1f);
    EXPECT_EQ(null->Count(RenderCallType::DrawDebugLines), 0);
    EXPECT_EQ(DebugLines::Count(), 0);

    // Half a second of scaled time: at half speed it lasts ten frames of 0.1 s.
    Time::SetTimeScale(0.5f);
    once.frames = 1;
    once.duration = 0.5f;
    int frames = 0;
    for (int i = 0; i < 20; ++i) {
        Step(0.1f);
        if (null->Count(RenderCallType::DrawDebugLines) == 1) ++frames;
    }
    EXPECT_EQ(frames, 11);  // the frame it was added in and ten more
    Time::SetTimeScale(1.f);

    // Lines added outside the camera sequence show in the next frame only when they still live.
    DebugLines::AddRay({0, 0, 0}, {0, 1, 0}, Color::Green(), 1.f, false);
    ASSERT_EQ(DebugLines::Count(), 1);
    EXPECT_EQ(DebugLines::Segments()[0].end, Vector3(0, 1, 0));
    EXPECT_FALSE(DebugLines::Segments()[0].depthTest);
    Step(0.1f);
    EXPECT_EQ(null->Count(RenderCallType::DrawDebugLines), 1);
    DebugLines::Clear();
    Step(0.1f);
    EXPECT_EQ(null->Count(RenderCallType::DrawDebugLines), 0);
}

}  // namespace
