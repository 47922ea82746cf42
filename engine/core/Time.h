#pragma once
// The frame clock. Scaled game time follows the time scale; real time does not. The clock source
// is injectable: tests use a ManualClock and step it by a fixed amount each frame.

#include <cstdint>
#include <memory>

namespace engine {

// Monotonic seconds source.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() = 0;  // seconds, monotonic, arbitrary origin
};

class SystemClock final : public Clock {
public:
    double Now() override;
};

// A clock that moves only when told to; Runtime::Step(dt) advances it by dt before a frame.
class ManualClock final : public Clock {
public:
    double Now() override { return m_now; }
    void Advance(double seconds) { m_now += seconds; }

private:
    double m_now = 0.0;
};

// Calendar seconds since 1970-01-01 UTC. What seeds a run from the date reads it through
// Time::WallClockSeconds, so a test (or a person repeating a run) can fix it.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual int64_t SecondsSinceEpoch() = 0;
};

class SystemWallClock final : public WallClock {
public:
    int64_t SecondsSinceEpoch() override;
};

// Stands still at the second it is given.
class FixedWallClock final : public WallClock {
public:
    explicit FixedWallClock(int64_t seconds) : m_seconds(seconds) {}
    int64_t SecondsSinceEpoch() override { return m_seconds; }
    void Set(int64_t seconds) { m_seconds = seconds; }

private:
    int64_t m_seconds;
};

class Time {
public:
    // Seconds of scaled game time since start-up (or since the runtime was created).
    static float CurrentTime();
    static double CurrentTimeDouble();
    // Scaled duration of the current frame; inside a physics step, the fixed step.
    static float DeltaTime();
    // Real duration of the current frame (not scaled, not clamped by the time scale).
    static float UnscaledDeltaTime();
    // Physics step in scaled seconds (> 0).
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // >= 0; 1 is normal speed, 0 stops scaled time and physics.
    static float TimeScale();
    static void SetTimeScale(float scale);
    // A frame longer than this (real seconds) is counted as this long.
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    // Frames per second of a recording: while > 0 every frame counts exactly 1 / rate seconds (times
    // the time scale) of game time, however much real time it took, so that frames saved one by one
    // play back at an even pace. 0, the default, counts real time; a negative rate counts as 0.
    // Real time is not affected.
    static int CaptureFrameRate();
    static void SetCaptureFrameRate(int framesPerSecond);
    static float RealtimeSinceStartup();
    static double RealtimeSinceStartupDouble();
    // Scaled seconds since the last single scene load.
    static float TimeSinceLevelLoad();
    // Number of the current frame; the first frame is 1.
    static int FrameCount();
    // The wall clock's calendar second; the system's unless one was set.
    static int64_t WallClockSeconds();
    // Null puts the system's wall clock back. The frame clock is not affected.
    static void SetWallClock(std::shared_ptr<WallClock> clock);
    // True while physics steps run (DeltaTime() then returns the fixed step).
    static bool InFixedStep();

    // --- engine-internal: the runtime drives these ---
    static void Reset(float fixedDeltaTime);
    static void BeginFrame(double realDelta);
    static void SetInFixedStep(bool inStep);
    static void MarkLevelLoaded();
};

}  // namespace engine
