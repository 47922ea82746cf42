#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/DataPath.h"
#include "engine/render/Camera.h"
#include "game/core/TimeManager.h"
#include "game/effects/QVSlowTimeFX.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

constexpr float kStep = 0.033f;  // physics step at scale 1

// Counts physics steps and keeps the real frame time seen inside them.
class PhysicsProbe : public Component {
public:
    void FixedUpdate() override {
        ++steps;
        realStep = TimeManager::Instance()->GetRealDeltaTime();
    }
    int steps = 0;
    float realStep = 0.f;
};

class TimeManagerTest : public test::EngineTest {
protected:
    TimeManagerTest() : tm(SceneObject::Create("Time").AddComponent<TimeManager>()) {}
    ~TimeManagerTest() override {
        TimeManager::SlomoEffectStrength().Clear();
        TimeManager::SetPlayerSoundsQuery(nullptr);
    }

    // Frames of `seconds` real time until `until` real seconds have passed since `from`.
    void RunTo(float& now, float until, float seconds) {
        while (now + seconds <= until + 1e-6f) {
            Step(seconds);
            now += seconds;
        }
    }

    TimeManager& tm;
};

TEST_F(TimeManagerTest, BlendInHoldAndBlendOutFollowTheTimeline) {
    // Scale 1 to 0.2: 0.5 s in, 1 s held, 0.5 s out. Frames of 0.125 s keep the times exact.
    tm.SetTimeScale(0.2f, 0.5f, 0.5f, 1.f, false);
    EXPECT_FLOAT_EQ(tm.TimeScale(), 0.2f);
    EXPECT_FLOAT_EQ(tm.TimeScaleStart(), 1.f);

    struct Entry {
        float time;   // real seconds since the change
        float scale;  // engine scale after that frame
        bool running;
    };
    const Entry timeline[] = {
        {0.125f, 0.8f, true}, {0.25f, 0.6f, true},  {0.5f, 0.2f, true},  {1.f, 0.2f, true},
        {1.5f, 0.2f, true},   {1.625f, 0.4f, true}, {1.75f, 0.6f, true}, {1.875f, 0.8f, true},
        {2.f, 1.f, false},    {3.f, 1.f, false},
    };
    float now = 0.f;
    for (const Entry& e : timeline) {
        RunTo(now, e.time, 0.125f);
        SCOPED_TRACE(testing::Message() << "t = " << e.time);
        EXPECT_NEAR(Time::TimeScale(), e.scale, 1e-6f);
        EXPECT_NEAR(Time::FixedDeltaTime(), e.scale * kStep, 1e-7f);
        EXPECT_EQ(tm.Timer() >= 0.f, e.running);
    }
    EXPECT_FLOAT_EQ(tm.timeSinceLevelLoad(), 3.f);
}

TEST_F(TimeManagerTest, AChangeWithoutHoldStaysUntilTheNextOne) {
    tm.SetTimeScale(0.15f, 0.15f, 0.f, 0.f, false);
    Step(0.05f);
    EXPECT_NEAR(Time::TimeScale(), 1.f - 0.85f / 3.f, 1e-5f);
    StepFrames(2, 0.05f);
    EXPECT_NEAR(Time::TimeScale(), 0.15f, 1e-5f);
    StepFrames(600, 0.05f);  // 30 s
    EXPECT_NEAR(Time::TimeScale(), 0.15f, 1e-5f);
    EXPECT_NEAR(Time::FixedDeltaTime(), 0.15f * kStep, 1e-7f);
    EXPECT_GE(tm.Timer(), 0.f);

    // Writing the property is such a change, at once.
    tm.SetTimeScale(1.f);
    Step(0.05f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), kStep);
    EXPECT_FLOAT_EQ(tm.TimeScale(), 1.f);
}

TEST_F(TimeManagerTest, AReplacingChangeBlendsBackToTheFirstStart) {
    tm.SetTimeScale(0.2f, 0.5f, 0.5f, 1.f, false);
    StepFrames(2, 0.125f);
    ASSERT_NEAR(Time::TimeScale(), 0.6f, 1e-6f);

    // No blend in, 0.5 s held, 0.5 s out: back to 1, not to the 0.6 it started from.
    tm.SetTimeScale(0.5f, 0.f, 0.5f, 0.5f, false);
    EXPECT_FLOAT_EQ(tm.TimeScaleStart(), 1.f);
    Step(0.125f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
    StepFrames(5, 0.125f);  // 0.75 s: half way out
    EXPECT_NEAR(Time::TimeScale(), 0.75f, 1e-6f);
    StepFrames(2, 0.125f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.f);
    EXPECT_LT(tm.Timer(), 0.f);
}

TEST_F(TimeManagerTest, ChangeWithoutBlendOutEndsAfterItsHold) {
    tm.SetTimeScale(0.5f, 0.f, 0.f, 0.25f, false);
    Step(0.125f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
    Step(0.125f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);  // at the end of the hold
    Step(0.125f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), kStep);
    EXPECT_LT(tm.Timer(), 0.f);
}

TEST_F(TimeManagerTest, PauseFreezesTheChangeAndTheLevelClock) {
    tm.SetTimeScale(0.2f, 0.5f, 0.5f, 1.f, false);
    StepFrames(2, 0.125f);
    ASSERT_NEAR(Time::TimeScale(), 0.6f, 1e-6f);

    tm.PauseTime();
    tm.PauseTime();  // a second pause keeps the scale stored by the first
    EXPECT_TRUE(tm.IsPaused());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.f);
    StepFrames(20, 0.125f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.f);
    EXPECT_FLOAT_EQ(tm.Timer(), 0.25f);
    EXPECT_FLOAT_EQ(tm.timeSinceLevelLoad(), 0.25f);
    EXPECT_FLOAT_EQ(tm.GetRealDeltaTime(), 0.f);

    tm.UnpauseTime();
    EXPECT_FALSE(tm.IsPaused());
    EXPECT_NEAR(Time::TimeScale(), 0.6f, 1e-6f);
    Step(0.125f);
    EXPECT_NEAR(Time::TimeScale(), 0.4f, 1e-6f);
    EXPECT_FLOAT_EQ(tm.timeSinceLevelLoad(), 0.375f);
}

TEST_F(TimeManagerTest, AChangeStartedWhilePausedStartsFromTheStoredScale) {
    tm.PauseTime();
    tm.SetTimeScale(0.5f, 0.f, 0.f, 0.f, false);
    EXPECT_FLOAT_EQ(tm.TimeScaleStart(), 1.f);
    Step(0.125f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.f);
    tm.UnpauseTime();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.f);
    Step(0.125f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
}

TEST_F(TimeManagerTest, RealDeltaTimeIgnoresTheScale) {
    tm.SetTimeScale(0.5f, 0.f, 0.f, 0.f, false);
    Step(1.f / 60.f);
    Step(1.f / 60.f);  // the first frame at scale 0.5
    EXPECT_NEAR(Time::DeltaTime(), 1.f / 120.f, 1e-7f);
    EXPECT_NEAR(tm.GetRealDeltaTime(), 2.f * Time::DeltaTime(), 1e-7f);

    // A change of scale within the frame does not change this frame's real time.
    Time::SetTimeScale(0.1f);
    EXPECT_NEAR(tm.GetRealDeltaTime(), 1.f / 60.f, 1e-7f);

    tm.PauseTime();
    EXPECT_FLOAT_EQ(tm.GetRealDeltaTime(), 0.f);
}

TEST_F(TimeManagerTest, PhysicsKeepsItsRealRateInSlowMotion) {
    auto& probe = tm.Owner().AddComponent<PhysicsProbe>();
    tm.SetTimeScale(1.f);
    Step(1.f / 60.f);
    ASSERT_FLOAT_EQ(Time::FixedDeltaTime(), kStep);

    for (const float scale : {1.f, 0.2f, 0.14f}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        tm.SetTimeScale(scale);
        Step(1.f / 60.f);
        EXPECT_NEAR(Time::FixedDeltaTime(), scale * kStep, 1e-7f);
        probe.steps = 0;
        StepFrames(120, 1.f / 60.f);  // 2 real seconds
        EXPECT_NEAR(probe.steps, 2.f / kStep, 1.5f);
        EXPECT_NEAR(probe.realStep, kStep, 1e-6f);
    }
}

TEST_F(TimeManagerTest, DebugOverrideForcesTheScale) {
    tm.SetTimeScale(0.2f, 0.f, 0.f, 0.f, false);
    tm.DebugOverrideTimeScale(0.3f, true);
    Step(0.1f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.3f);
    EXPECT_NEAR(Time::FixedDeltaTime(), 0.3f * kStep, 1e-7f);

    tm.DebugOverrideTimeScale(0.f, true);  // stops time; the physics step is left as it was
    Step(0.1f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.f);
    EXPECT_NEAR(Time::FixedDeltaTime(), 0.2f * kStep, 1e-7f);

    tm.DebugOverrideTimeScale(0.f, false);
    Step(0.1f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.2f);
}

TEST_F(TimeManagerTest, ScreenEffectStartsTheSlowTimePassAndTheTimeWarpSounds) {
    // The slow-time pass finds its shader in the shipped data.
    const std::filesystem::path previousRoot = engine::DataPath::Root();
    engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
    struct RestoreRoot {
        std::filesystem::path root;
        ~RestoreRoot() { engine::DataPath::SetRoot(root); }
    } restoreRoot{previousRoot};
    SceneObject& cameraObject = SceneObject::Create("Camera");
    cameraObject.AddComponent<engine::Camera>();  // the pass draws on its object's camera
    auto& fx = cameraObject.AddComponent<QVSlowTimeFX>();
    fx.SetEnabled(false);
    auto& playerAudio = SceneObject::Create("Player").AddComponent<AudioSource>();
    // Long clips, so that every one-shot still plays when counted.
    const auto warpIn = AudioClip::Create("warp_in", 8000 * 20, 1, 8000);
    const auto warpOut = AudioClip::Create("warp_out", 8000 * 20, 1, 8000);
    TimeManager::SetPlayerSoundsQuery([&] {
        return TimeManager::PlayerSounds{&playerAudio, warpIn, warpOut};
    });

    // The revive sequence: 0.5 s in, 2 s held, 0.4 s out; TimeWarpOut 1 s before the end, at 1.9 s.
    tm.SetTimeScale(0.14f, 0.5f, 0.4f, 2.f, true);
    EXPECT_TRUE(tm.UseScreenEffect());
    EXPECT_TRUE(fx.Enabled());
    EXPECT_FLOAT_EQ(fx.m_TimeScale, 4.f);
    EXPECT_FLOAT_EQ(fx.m_ColorizationIntensity, 0.25f);
    ASSERT_EQ(fx.NumActiveEffects(), 1);
    const QVSlowTimeFX::WaveEmitter& wave = fx.ActiveWaves()[0];
    EXPECT_EQ(wave.m_Center, Vector2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(wave.m_Amplitude, 0.75f);
    EXPECT_FLOAT_EQ(wave.m_Frequency, 10.f);
    EXPECT_FLOAT_EQ(wave.m_Speed, 1.5f);
    EXPECT_FLOAT_EQ(wave.m_DistAtt, 1.f);
    EXPECT_FLOAT_EQ(wave.m_Time, 0.f);
    EXPECT_FLOAT_EQ(wave.m_Duration, 2.f);
    EXPECT_EQ(wave.m_SlotIdx, 0);
    EXPECT_EQ(playerAudio.OneShotCount(), 1);  // TimeWarpIn
    // The wave runs 4 times faster than the scaled frame time.
    Step(0.125f);
    ASSERT_EQ(fx.NumActiveEffects(), 1);
    EXPECT_NEAR(fx.ActiveWaves()[0].m_Time, 4.f * Time::DeltaTime(), 1e-5f);

    StepFrames(14, 0.125f);  // 1.875 s
    EXPECT_EQ(playerAudio.OneShotCount(), 1);
    Step(0.125f);                              // 2 s
    EXPECT_EQ(playerAudio.OneShotCount(), 2);  // TimeWarpOut, once
    StepFrames(10, 0.125f);
    EXPECT_EQ(playerAudio.OneShotCount(), 2);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.f);
    // Its 2 s wave has ended long since, and the pass switched itself off.
    EXPECT_EQ(fx.NumActiveEffects(), 0);
    EXPECT_FALSE(fx.Enabled());

    // A change to scale 1, or one without the effect, starts neither the pass nor a sound.
    tm.SetTimeScale(1.f, 0.2f, 0.5f, 10.f, true);
    EXPECT_FALSE(tm.UseScreenEffect());
    tm.SetTimeScale(0.14f, 0.2f, 0.5f, 10.f, false);
    EXPECT_EQ(fx.NumActiveEffects(), 0);
    EXPECT_FALSE(fx.Enabled());
    EXPECT_EQ(playerAudio.OneShotCount(), 2);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(TimeManagerTest, ScreenEffectWithoutPassOrPlayerStillSlowsTime) {
    tm.SetTimeScale(0.14f, 0.f, 0.5f, 10.f, true);
    Step(0.1f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.14f);

    // A player without clips plays nothing.
    auto& playerAudio = SceneObject::Create("Player").AddComponent<AudioSource>();
    TimeManager::SetPlayerSoundsQuery([&] {
        return TimeManager::PlayerSounds{&playerAudio, nullptr, nullptr};
    });
    tm.SetTimeScale(0.14f, 0.f, 0.5f, 10.f, true);
    EXPECT_EQ(playerAudio.OneShotCount(), 0);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.Text();
}

TEST_F(TimeManagerTest, BloodOverlayStrengthFollowsTheScaleWithTheScreenEffect) {
    std::vector<float> strengths;
    TimeManager::SlomoEffectStrength().Add([&](float s) { strengths.push_back(s); });

    Step(0.125f);  // no change, no effect
    tm.SetTimeScale(0.14f, 0.5f, 0.5f, 1.f, true);
    StepFrames(4, 0.125f);   // blend in: 0.785, 0.57, 0.355, 0.14
    StepFrames(11, 0.125f);  // held, then out to 0.14 + 0.86 x 3 / 4 = 0.785
    StepFrames(1, 0.125f);   // the change ends: not raised
    tm.PauseTime();
    StepFrames(2, 0.125f);  // paused: not raised
    tm.UnpauseTime();
    Step(0.125f);  // scale 1 with the flag still set: capped at 0.8

    const float held = 0.14f * 0.7f;
    const std::vector<float> expected{
        1.f,                                                                       // before the change
        0.785f * 0.7f, 0.57f * 0.7f, 0.355f * 0.7f, held,                          // in
        held,          held,         held,          held, held, held, held, held,  // held to 1.5 s
        0.355f * 0.7f, 0.57f * 0.7f, 0.785f * 0.7f,                                // out
        0.8f,                                                                      // after the pause
    };
    ASSERT_EQ(strengths.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(strengths[i], expected[i], 1e-5f) << "frame " << i;

    // A change to scale 1 switches the effect off: full strength.
    strengths.clear();
    tm.SetTimeScale(1.f, 0.f, 0.f, 0.f, true);
    Step(0.125f);
    ASSERT_EQ(strengths.size(), 1u);
    EXPECT_FLOAT_EQ(strengths[0], 1.f);
}

TEST_F(TimeManagerTest, InstanceIsTheManagerOfTheLevel) {
    EXPECT_EQ(TimeManager::Instance(), &tm);
    Destroy(tm.Owner());
    Step();
    EXPECT_EQ(TimeManager::Instance(), nullptr);
}

}  // namespace
}  // namespace game
