/*
 * Checks that an object carrying DisableBasedOnPerformance is switched off when the device grade
 * is below the component's marker, and that this is decided once, on the object's first frame. The
 * grade is static state in DeviceInfo, so a test sets it, creates the object, steps a frame and
 * then looks at the object's active state. The fixture puts the static state back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "engine/render/RenderSystem.h"
#include "game/foundation/DeviceInfo.h"
#include "game/foundation/DisableBasedOnPerformance.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using Performance = DeviceInfo::Performance;

class DisableBasedOnPerformanceTest : public test::EngineTest {
protected:
    // The grade and the engine settings are static and outlive the fixture object, so they are
    // reset here, where it also happens after a failed check.
    ~DisableBasedOnPerformanceTest() override {
        DeviceInfo::Reset();
        engine::RenderSystem::ResetGlobals();
        Application::Reset();
    }
};

TEST_F(DisableBasedOnPerformanceTest, SwitchesOffOnTheFirstFrameBelowItsGrade) {
    struct Case {
        Performance marker;
        Performance grade;
        bool active;
    };
    // Marker High goes off at Medium and stays on at High and UltraHigh. An Auto marker stays on
    // even at Low, and an Auto grade leaves a Medium marker on.
    const Case cases[] = {
        {Performance::Medium, Performance::Low, false},      {Performance::Medium, Performance::Medium, true},
        {Performance::Medium, Performance::UltraHigh, true}, {Performance::High, Performance::Low, false},
        {Performance::High, Performance::Medium, false},     {Performance::High, Performance::High, true},
        {Performance::High, Performance::UltraHigh, true},   {Performance::UltraHigh, Performance::High, false},
        {Performance::UltraHigh, Performance::UltraHigh, true}, {Performance::Low, Performance::Low, true},
        {Performance::Auto, Performance::Low, true},         {Performance::Medium, Performance::Auto, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "marker " << static_cast<int>(c.marker) << " grade "
                                        << static_cast<int>(c.grade));
        DeviceInfo::Reset();
        // An Auto row skips Initialize and runs with the grade as Reset left it.
        if (c.grade != Performance::Auto) DeviceInfo::Initialize(c.grade);
        SceneObject& costly = SceneObject::Create("Costly");
        SceneObject& child = SceneObject::Create("Child");
        child.GetTransform().SetParent(&costly.GetTransform());
        costly.AddComponent<DisableBasedOnPerformance>().UseForDevicePerformance = c.marker;
        EXPECT_TRUE(costly.ActiveSelf());  // nothing before the first frame
        Step();
        EXPECT_EQ(costly.ActiveSelf(), c.active);
        EXPECT_EQ(child.ActiveInHierarchy(), c.active);
        // Removed at once, so the next row starts without this pair.
        DestroyImmediate(costly);
    }
}

TEST_F(DisableBasedOnPerformanceTest, DecidesOnce) {
    DeviceInfo::Initialize(Performance::Low);
    SceneObject& createdAtLow = SceneObject::Create("CreatedAtLow");
    createdAtLow.AddComponent<DisableBasedOnPerformance>();
    // Raised between creation and first frame: had AddComponent read the grade, createdAtLow would
    // have gone off.
    DeviceInfo::Initialize(Performance::High);
    SceneObject& kept = SceneObject::Create("Kept");
    kept.AddComponent<DisableBasedOnPerformance>();
    Step();
    EXPECT_TRUE(createdAtLow.ActiveSelf());  // the grade at its first frame is High
    EXPECT_TRUE(kept.ActiveSelf());

    DeviceInfo::Initialize(Performance::Low);
    StepFrames(3);
    EXPECT_TRUE(kept.ActiveSelf());  // a later grade does not switch it off...

    SceneObject& late = SceneObject::Create("Late");
    late.AddComponent<DisableBasedOnPerformance>();
    Step();
    EXPECT_FALSE(late.ActiveSelf());
    DeviceInfo::Initialize(Performance::UltraHigh);
    late.SetActive(true);
    StepFrames(3);
    EXPECT_TRUE(late.ActiveSelf());  // ...and one switched on again stays on
}

}  // namespace
}  // namespace game
