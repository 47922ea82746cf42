// The small pieces gadgets and level objects are drawn with: a beam that stops at the first thing
// it touches, a bar that slides its texture, a mesh that spins in real time while seen, and a laser
// line with a dot at its contact.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderFixture.h"
#include "game/combat/DirectionalMeshSensor.h"
#include "game/combat/LaserBeam.h"
#include "game/combat/MappingChange.h"
#include "game/combat/RotateObject.h"
#include "game/foundation/Log.h"

using engine::Color;
using engine::LogLevel;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// Lengths, directions and material values below are compared to within a thousandth; the yaw and
// line-width checks use tolerances of their own.
constexpr float kTol = 1e-3f;

SceneObject& Wall(const char* name, float z, bool trigger = false) {
    SceneObject& object = SceneObject::Create(name);
    object.GetTransform().SetPosition({0, 0, z});
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize({4, 4, 0.2f});
    box.SetIsTrigger(trigger);
    return object;
}

class GadgetVisualsTest : public test::RenderTest {
protected:
    GadgetVisualsTest() { game::Log::SetGroupEnabled(game::E_LogGroup::Quill, true); }  // the warnings too
    // The log group is a static setting that outlives the test object, so it is switched off here
    // and does not carry over into the tests that follow.
    ~GadgetVisualsTest() override { game::Log::SetGroupEnabled(game::E_LogGroup::Quill, false); }

    // An object at the origin looking along +Z with a quad renderer of its own material.
    engine::MeshRenderer& Drawn(const std::string& name, Vector3 position = {}) {
        return MakeQuad(name, position, Opaque(name + "Material"));
    }
};

// ----- DirectionalMeshSensor -----

struct SensorCase {
    const char* name;
    float maxLength;
    float wallZ;          // 0: no wall
    float triggerZ;       // 0: no trigger
    bool ignoreTriggers;
    bool found;
    // Unused when found is false; the sensor must then report a distance of -1.
    float distance;       // expected contact distance when found
    // Equals the contact distance on a hit and maxLength on a miss, so a wall out of reach at 3
    // still leaves a beam of 2.
    float beam;           // expected beam length
};

class SensorCases : public GadgetVisualsTest, public ::testing::WithParamInterface<SensorCase> {};

// The sensor's fields are set before the first Step, so the frame that is checked already casts
// with the case's length and trigger rule.
TEST_P(SensorCases, StopsAtFirstContactAndStretchesTheBeam) {
    const SensorCase& c = GetParam();
    if (c.wallZ != 0.f) Wall("Wall", c.wallZ);
    if (c.triggerZ != 0.f) Wall("Trigger", c.triggerZ, true);
    engine::MeshRenderer& beam = Drawn("Beam");
    auto& sensor = beam.Owner().AddComponent<game::DirectionalMeshSensor>();
    sensor.m_MaxLength = c.maxLength;
    sensor.m_IgnoreTriggers = c.ignoreTriggers;
    Step();

    EXPECT_EQ(sensor.HitFound(), c.found);
    if (c.found) EXPECT_NEAR(sensor.GetHitInfo().data.distance, c.distance, kTol);
    else EXPECT_EQ(sensor.GetHitInfo().data.distance, -1.f);
    // The sensor passes its result to the shader in one vector: x, y and z hold the beam's
    // direction in its own space, w its length.
    const Vector4 scaling = beam.GetMaterial()->GetVector("_Scaling");
    EXPECT_NEAR(scaling.x, 0.f, kTol);
    EXPECT_NEAR(scaling.y, 0.f, kTol);
    EXPECT_NEAR(scaling.z, 1.f, kTol);
    EXPECT_NEAR(scaling.w, c.beam, kTol);
    EXPECT_NEAR(sensor.BeamLength(), c.beam, kTol);
}

// With the near face 0.1 before the centre, the wall at 1.5 gives 1.4, the trigger at 0.8 gives
// 0.7, and the wall at 3 would give 2.9, which is past the reach of 2. The zero-length case has a
// wall at 1 to show that nothing is cast at all.
INSTANTIATE_TEST_SUITE_P(
    Beams, SensorCases,
    ::testing::Values(SensorCase{"LengthZeroCastsNothing", 0.f, 1.f, 0.f, true, false, 0.f, 0.f},
                      SensorCase{"WallInReach", 2.f, 1.5f, 0.f, true, true, 1.4f, 1.4f},
                      SensorCase{"WallOutOfReach", 2.f, 3.f, 0.f, true, false, 0.f, 2.f},
                      SensorCase{"TriggerPassedThrough", 2.f, 1.5f, 0.8f, true, true, 1.4f, 1.4f},
                      SensorCase{"TriggerTouchedWhenAsked", 2.f, 1.5f, 0.8f, false, true, 0.7f, 0.7f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GadgetVisualsTest, SensorTurnedAwayFromItsParentReportsItsOwnForward) {
    // The beam's shader works in the beam's own space, whatever the parent's turn.
    SceneObject& parent = SceneObject::Create("Turret");
    parent.GetTransform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    engine::MeshRenderer& beam = Drawn("Beam");
    // The false keeps the beam's local pose, so it takes on the parent's 90 degree turn and points
    // along the world's X axis. A direction reported in world space would fail the check on z
    // below.
    beam.GetTransform().SetParent(&parent.GetTransform(), false);
    auto& sensor = beam.Owner().AddComponent<game::DirectionalMeshSensor>();
    Step();
    const Vector4 scaling = beam.GetMaterial()->GetVector("_Scaling");
    EXPECT_NEAR(scaling.z, 1.f, kTol);
    // Nothing stands in the way here, so the beam has the sensor's default reach.
    EXPECT_NEAR(scaling.w, sensor.m_MaxLength, kTol);
}

// ----- MappingChange -----

struct BarCase {
    const char* name;
    float value;
    // Gives the bar a type value of 2, for which Value is ignored and the second tiling and offset
    // are drawn.
    bool otherKind;
    Vector2 tiling;
    Vector2 offset;
};

class BarCases : public GadgetVisualsTest, public ::testing::WithParamInterface<BarCase> {};

// Value 1 shows the first tiling and offset, 0 the second, and values between are mixed linearly.
// At 0.5 the tiling is halfway from 3 to 1, which is 2, and the offset halfway from (0.5, 0.25) to
// zero, which is (0.25, 0.125). Values outside 0 to 1 draw like the nearer end.
TEST_P(BarCases, BlendsTilingAndOffsetByTheClampedValue) {
    const BarCase& c = GetParam();
    engine::MeshRenderer& mesh = Drawn("Bar");
    auto& bar = mesh.Owner().AddComponent<game::MappingChange>();
    bar.Tiling1 = {1, 1};
    bar.Offset1 = {0, 0};
    bar.Tiling2 = {3, 1};
    bar.Offset2 = {0.5f, 0.25f};
    bar.Value = c.value;
    if (c.otherKind) bar.MappingChangeType = static_cast<game::MappingChange::Type>(2);
    Step();
    const auto material = mesh.GetMaterial();
    EXPECT_NEAR(material->MainTextureScale().x, c.tiling.x, kTol);
    EXPECT_NEAR(material->MainTextureScale().y, c.tiling.y, kTol);
    EXPECT_NEAR(material->MainTextureOffset().x, c.offset.x, kTol);
    EXPECT_NEAR(material->MainTextureOffset().y, c.offset.y, kTol);
    // The test sets no TextureColor, yet the material has to come out red.
    EXPECT_EQ(material->GetColor(), Color::Red());
}

INSTANTIATE_TEST_SUITE_P(Bars, BarCases,
                         ::testing::Values(BarCase{"Full", 1.f, false, {1, 1}, {0, 0}},
                                           BarCase{"AboveOneDrawsFull", 1.7f, false, {1, 1}, {0, 0}},
                                           BarCase{"Half", 0.5f, false, {2, 1}, {0.25f, 0.125f}},
                                           BarCase{"Empty", 0.f, false, {3, 1}, {0.5f, 0.25f}},
                                           BarCase{"BelowZeroDrawsEmpty", -0.4f, false, {3, 1}, {0.5f, 0.25f}},
                                           BarCase{"OtherKindDrawsEmpty", 1.f, true, {3, 1}, {0.5f, 0.25f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GadgetVisualsTest, BarTouchesItsMaterialOnlyWhenValueOrColourChange) {
    engine::MeshRenderer& mesh = Drawn("Bar");
    auto& bar = mesh.Owner().AddComponent<game::MappingChange>();
    bar.Tiling1 = {1, 1};
    bar.Tiling2 = {0, 1};
    bar.Value = 1.f;
    Step();
    const auto material = mesh.GetMaterial();
    // Someone else's write stays while the bar's value and colour stand still.
    material->SetMainTextureScale({9, 9});
    material->SetColor(Color::Blue());
    StepFrames(3);
    EXPECT_EQ(material->MainTextureScale(), Vector2(9, 9));
    EXPECT_EQ(material->GetColor(), Color::Blue());

    // Tiling runs from 0 at empty to 1 at full, so a quarter gives 0.25. The blue written from
    // outside survives, which shows that a new value rewrites the mapping and leaves the colour
    // alone.
    bar.Value = 0.25f;
    Step();
    EXPECT_NEAR(material->MainTextureScale().x, 0.25f, kTol);
    EXPECT_EQ(material->GetColor(), Color::Blue());
    bar.TextureColor = Color::Green();
    Step();
    EXPECT_EQ(material->GetColor(), Color::Green());
}

TEST_F(GadgetVisualsTest, BarWithoutMeshWarnsAndRunsOn) {
    SceneObject& bare = SceneObject::Create("LifeBar");
    auto& bar = bare.AddComponent<game::MappingChange>();
    bar.Value = 0.5f;
    // Two frames against an expected count of one: the warning must not be repeated each frame.
    StepFrames(2);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Can't find mesh renderer on object: LifeBar"), 1);
    EXPECT_EQ(log.ErrorCount(), 0);
}

// ----- RotateObject -----

class RotateObjectTest : public GadgetVisualsTest {
protected:
    RotateObjectTest() {
        // Ten units behind the origin, where the pickup stands, so the mesh is in view until a
        // test turns the camera away.
        camera = &MakeCamera("Eye", {0, 0, -10});
        spinner = &Drawn("Pickup").Owner().AddComponent<game::RotateObject>();
        spinner->m_RotationSpeedY = 90.f;
        Step();  // the render pass of this frame makes the mesh visible
    }
    float Yaw() const { return spinner->GetTransform().Rotation().EulerAngles().y; }

    engine::Camera* camera = nullptr;
    game::RotateObject* spinner = nullptr;
};

TEST_F(RotateObjectTest, TurnsInRealTimeWhileSeen) {
    struct Case {
        const char* name;
        float timeScale;
        float multiplier;
        float degreesPerSecond;
    };
    const Case cases[] = {{"NormalSpeed", 1.f, 1.f, 90.f},
                          {"SlowMotionDoesNotSlowIt", 0.25f, 1.f, 90.f},
                          {"LoweredMultiplier", 1.f, 0.5f, 45.f},
                          {"Paused", 0.f, 1.f, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from zero yaw, so the angle read at the end is that case's turn alone.
        spinner->GetTransform().SetRotation(engine::Quaternion::Identity());
        engine::Time::SetTimeScale(c.timeScale);
        spinner->SetSpeedMultiplier(c.multiplier);
        // Thirty frames of a sixtieth make half a second: 90 degrees a second gives 45, and the
        // halved multiplier 22.5. A time scale of 0.25 still gives the full 45; a scale of zero
        // stops the turn.
        StepFrames(30, 1.f / 60.f);
        EXPECT_NEAR(Yaw(), c.degreesPerSecond * 0.5f, 0.05f);
    }
}

TEST_F(RotateObjectTest, StandsStillOffScreenAndForTinySteps) {
    camera->GetTransform().SetRotation(engine::Quaternion::Euler(0, 180, 0));  // looks away
    Step();  // the frame's turn still goes by the last pass, which saw it
    const float before = Yaw();
    StepFrames(10);
    EXPECT_NEAR(Yaw(), before, 1e-4f);

    camera->GetTransform().SetRotation(engine::Quaternion::Identity());
    // This frame's turn still goes by the pass that looked away, but its own render pass sees the
    // mesh again. In the loop below, step length is therefore the one thing that can hold the turn
    // back.
    Step();
    const float seen = Yaw();
    // Ten such steps at 90 degrees a second would add up to 0.45 degrees, far above the tolerance,
    // if they were counted.
    StepFrames(10, 0.0005f);  // steps of at most 1 ms turn nothing
    EXPECT_NEAR(Yaw(), seen, 1e-4f);
}

// ----- LaserBeam -----

engine::LineRenderer& Laser(const char* name, bool withDot) {
    SceneObject& object = SceneObject::Create(name);
    auto& line = object.AddComponent<engine::LineRenderer>();
    line.SetSharedMaterial(engine::Material::Create("Diffuse"));
    if (withDot) {
        SceneObject& dot = SceneObject::Create("Dot");
        dot.GetTransform().SetParent(&object.GetTransform(), false);
        dot.AddComponent<engine::MeshRenderer>();
    }
    // Added last, because LaserBeam looks for the line and the dot's renderer in its Awake and
    // reports what it does not find.
    object.AddComponent<game::LaserBeam>();
    return line;
}

TEST_F(GadgetVisualsTest, LaserStopsAtTheWallWithItsDotThere) {
    Wall("Wall", 3.f);
    engine::LineRenderer& line = Laser("Laser", true);
    auto* laser = line.Owner().GetComponent<game::LaserBeam>();
    Step();
    ASSERT_TRUE(laser->HasContact());
    // The wall's near face is at 3 - 0.1.
    EXPECT_NEAR(line.GetPosition(1).z, 2.9f, kTol);
    // The texture is scaled with the line's length, a tenth of a repeat per unit: 2.9 gives 0.29.
    EXPECT_NEAR(line.GetMaterial()->GetTextureScale("_MainTex").x, 0.29f, kTol);
    auto* dot = SceneObject::Find("Dot")->GetComponent<engine::MeshRenderer>();
    EXPECT_TRUE(dot->Enabled());
    // The dot sits 0.01 in front of the wall's face.
    EXPECT_NEAR(dot->GetTransform().Position().z, 2.89f, kTol);
    // Facing along the wall's normal, back towards the laser.
    EXPECT_NEAR(dot->GetTransform().Forward().z, -1.f, kTol);
    // The line's width varies from frame to frame, so it is sampled over forty frames and must
    // stay between the two limits in each.
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        EXPECT_GE(line.StartWidth(), laser->m_BeamMinWidth - 1e-6f);
        EXPECT_LE(line.StartWidth(), laser->m_BeamMaxWidth + 1e-6f);
    }

    // With the wall gone the line returns to full length. The dot's renderer is disabled and its
    // object kept, so the pointer taken above can still be read.
    SceneObject::Find("Wall")->SetActive(false);
    Step();
    EXPECT_FALSE(laser->HasContact());
    EXPECT_NEAR(line.GetPosition(1).z, laser->m_BeamMaxLength, kTol);
    EXPECT_FALSE(dot->Enabled());
}

// A missing dot costs a warning and the line still works, ending at 5 - 0.1 = 4.9. A missing
// LineRenderer is logged as an error.
TEST_F(GadgetVisualsTest, LaserWithoutDotDrawsItsLineAndWithoutLineSaysSo) {
    Wall("Wall", 5.f);
    engine::LineRenderer& line = Laser("Bare", false);
    Step();
    EXPECT_EQ(log.Count(LogLevel::Warning, "LaserBeam::Awake() ... Component mesh-renderer in child of 'Bare' not found!"),
              1);
    EXPECT_NEAR(line.GetPosition(1).z, 4.9f, kTol);

    SceneObject& lineless = SceneObject::Create("Lineless");
    lineless.AddComponent<game::LaserBeam>();
    Step();
    EXPECT_EQ(log.Count(LogLevel::Error, "LaserBeam::Awake() ... Component line-renderer on 'Lineless' not found!"), 1);
}

}  // namespace
