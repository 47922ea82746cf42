#pragma once
// A fresh runtime per test with a manual clock, the shared random source seeded, and a log capture.

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/PlatformLog.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace test {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        engine::Random::Seed(12345);
        runtime.emplace();
    }
    ~EngineTest() override { runtime.reset(); }

    // One frame of `seconds` (default 60 frames per second).
    void Step(float seconds = 1.f / 60.f) { runtime->Step(seconds); }
    void StepFrames(int frames, float seconds = 1.f / 60.f) { runtime->StepFrames(frames, seconds); }

    engine::LogCapture log;
    std::optional<engine::Runtime> runtime;
};

}  // namespace test
