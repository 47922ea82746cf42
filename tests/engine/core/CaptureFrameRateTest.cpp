// The capture frame rate: while set, every frame counts 1 / rate seconds of game time whatever real
// time passed (scaled by the time scale), and physics keeps its fixed step inside that time.

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::Time;

class CountsSteps : public engine::Component {
public:
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};
const auto s_counts = engine::ComponentType<CountsSteps>("CaptureFrameRateTest_CountsSteps");

class CaptureFrameRateTest : public test::EngineTest {};

TEST_F(CaptureFrameRateTest, FramesCountTheCaptureStepWhateverRealTimePassed) {
    struct Case {
        int rate;
        float timeScale;
        float realFrame;     // seconds the clock moves per frame
        float expectedDelta; // scaled seconds each frame counts
    };
    const Case cases[] = {
        {0, 1.f, 0.05f, 0.05f},       // off: real time
        {25, 1.f, 0.5f, 0.04f},       // a slow frame (saving a picture) still counts 1/25 s
        {25, 1.f, 0.001f, 0.04f},     // and a quick one as much
        {60, 0.5f, 0.2f, 0.5f / 60},  // the time scale still applies
        {-3, 1.f, 0.05f, 0.05f},      // a negative rate is off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        runtime.emplace();
        Time::SetCaptureFrameRate(c.rate);
        Time::SetTimeScale(c.timeScale);
        EXPECT_EQ(Time::CaptureFrameRate(), c.rate > 0 ? c.rate : 0);
        const double start = Time::CurrentTimeDouble();
        const float realStart = Time::RealtimeSinceStartup();
        for (int i = 0; i < 10; ++i) {
            Step(c.realFrame);
            EXPECT_NEAR(Time::DeltaTime(), c.expectedDelta, 1e-6f);
        }
        EXPECT_NEAR(Time::CurrentTimeDouble() - start, 10.0 * c.expectedDelta, 1e-5);
        EXPECT_NEAR(Time::RealtimeSinceStartup() - realStart, 10.f * c.realFrame, 1e-4f) << "real time is real";
    }
}

TEST_F(CaptureFrameRateTest, PhysicsStepsFollowTheCapturedTimeAndZeroPutsRealTimeBack) {
    auto& counter = engine::SceneObject::Create("Counter").AddComponent<CountsSteps>();
    Time::SetFixedDeltaTime(0.02f);
    Time::SetCaptureFrameRate(25);
    Step(0.001f);  // starts the counter
    counter.steps = 0;
    for (int i = 0; i < 25; ++i) Step(1.f);  // a second of capture, however long the frames took
    EXPECT_EQ(counter.steps, 50);
    Time::SetCaptureFrameRate(0);
    Step(0.1f);
    EXPECT_NEAR(Time::DeltaTime(), 0.1f, 1e-6f);
}

TEST_F(CaptureFrameRateTest, ANewRuntimeStartsWithoutACaptureRate) {
    Time::SetCaptureFrameRate(30);
    runtime.emplace();
    EXPECT_EQ(Time::CaptureFrameRate(), 0);
}

}  // namespace
