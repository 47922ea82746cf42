// Shared main of every test executable: quiet platform log (tests read it through LogCapture).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/PlatformLog.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::PlatformLog::SetStderrEnabled(std::getenv("KORVANTH_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
