/*
 * Keeps one process-wide set of frame-clock values that the static getters read. BeginFrame takes
 * the real duration of a frame and derives both the real and the scaled values from it, so it has
 * to run once per frame before they are read. The wall clock is a separate global with its own
 * source, and frame timing does not depend on it.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <utility>

namespace engine {

namespace {
struct TimeState {
    double time = 0.0;          // scaled
    double realtime = 0.0;      // real
    double levelLoadTime = 0.0; // scaled time of the last level load
    float delta = 0.f;
    float unscaledDelta = 0.f;
    float fixedDelta = 0.02f;
    float timeScale = 1.f;
    float maximumDelta = 1.f / 3.f;
    int captureFrameRate = 0;  // frames per second; 0: real time
    int frameCount = 0;
    bool inFixedStep = false;
};
// Totals are doubles because they grow for the whole run. A float from 131072 s (about 36 hours)
// on can only step by 1/64 s, about a whole frame.
TimeState g_time;
std::shared_ptr<WallClock> g_wallClock;  // null: the system's
}  // namespace

int64_t SystemWallClock::SecondsSinceEpoch() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Time::WallClockSeconds() {
    if (g_wallClock != nullptr) return g_wallClock->SecondsSinceEpoch();
    SystemWallClock system;
    return system.SecondsSinceEpoch();
}

void Time::SetWallClock(std::shared_ptr<WallClock> clock) { g_wallClock = std::move(clock); }

double SystemClock::Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

float Time::CurrentTime() { return static_cast<float>(g_time.time); }
double Time::CurrentTimeDouble() { return g_time.time; }
float Time::DeltaTime() { return g_time.inFixedStep ? g_time.fixedDelta : g_time.delta; }
float Time::UnscaledDeltaTime() { return g_time.unscaledDelta; }
float Time::FixedDeltaTime() { return g_time.fixedDelta; }
void Time::SetFixedDeltaTime(float seconds) {
    // With asserts compiled out, zero or a negative value becomes 0.0001 s, so the step stays
    // positive.
    assert(seconds > 0.f);
    g_time.fixedDelta = std::max(seconds, 1e-4f);
}
float Time::TimeScale() { return g_time.timeScale; }
void Time::SetTimeScale(float scale) {
    // NaN, infinities and negative scales all become 0, which stops scaled time.
    g_time.timeScale = (std::isfinite(scale) && scale > 0.f) ? scale : 0.f;
}
float Time::MaximumDeltaTime() { return g_time.maximumDelta; }
void Time::SetMaximumDeltaTime(float seconds) { g_time.maximumDelta = std::max(seconds, 1e-3f); }
int Time::CaptureFrameRate() { return g_time.captureFrameRate; }
void Time::SetCaptureFrameRate(int framesPerSecond) { g_time.captureFrameRate = std::max(framesPerSecond, 0); }
float Time::RealtimeSinceStartup() { return static_cast<float>(g_time.realtime); }
double Time::RealtimeSinceStartupDouble() { return g_time.realtime; }
// Subtracts as doubles before narrowing, so a short interval keeps its precision late in a long
// run.
float Time::TimeSinceLevelLoad() { return static_cast<float>(g_time.time - g_time.levelLoadTime); }
int Time::FrameCount() { return g_time.frameCount; }
bool Time::InFixedStep() { return g_time.inFixedStep; }

void Time::Reset(float fixedDeltaTime) {
    // Puts time scale, frame limit, capture rate and frame count back to their defaults too; a
    // wall clock that was set stays.
    g_time = TimeState{};
    g_time.fixedDelta = fixedDeltaTime;
}

void Time::BeginFrame(double realDelta) {
    realDelta = std::max(0.0, realDelta);
    g_time.realtime += realDelta;
    g_time.unscaledDelta = static_cast<float>(realDelta);
    // Real time above takes the full duration; only game time is limited. With a limit of 1/3 and
    // a scale of 0.5, a 0.5 s frame adds 0.5 to real time and about 0.167 to game time. At a
    // capture rate of 30 it counts 1/30 s before scaling, and the limit is not applied.
    const double counted = g_time.captureFrameRate > 0 ? 1.0 / g_time.captureFrameRate
                                                       : std::min(realDelta, static_cast<double>(g_time.maximumDelta));
    g_time.delta = static_cast<float>(counted * g_time.timeScale);
    g_time.time += counted * g_time.timeScale;
    ++g_time.frameCount;
}

void Time::SetInFixedStep(bool inStep) { g_time.inFixedStep = inStep; }
void Time::MarkLevelLoaded() { g_time.levelLoadTime = g_time.time; }

}  // namespace engine
