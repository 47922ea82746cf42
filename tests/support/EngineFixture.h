#pragma once
// A fresh runtime per test with a manual clock, a fixed wall clock, the shared random source
// seeded, and a log capture. The wall clock is fixed because the game reseeds the shared random
// source from it (a mission starting takes the second of the minute): left to the system, a run's
// outcome would depend on when it started.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/PlatformLog.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace test {

class EngineTest : public ::testing::Test {
protected:
    static constexpr int64_t kTestWallClock = 1'798'675'200;  // 2027-01-01 00:00:00 UTC

    EngineTest() {
        engine::Time::SetWallClock(std::make_shared<engine::FixedWallClock>(kTestWallClock));
        engine::Random::Seed(12345);
        runtime.emplace();
    }
    ~EngineTest() override {
        runtime.reset();
        engine::Time::SetWallClock(nullptr);
    }

    // One frame of `seconds` (default 60 frames per second).
    void Step(float seconds = 1.f / 60.f) { runtime->Step(seconds); }
    void StepFrames(int frames, float seconds = 1.f / 60.f) { runtime->StepFrames(frames, seconds); }

    engine::LogCapture log;
    std::optional<engine::Runtime> runtime;
};

}  // namespace test
