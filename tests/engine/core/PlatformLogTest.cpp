/*
 * Checks that nested LogCapture objects each record what is logged during their own lifetime: the
 * outer one holds all four messages, the inner one just the two from its block.
 */
#include <gtest/gtest.h>

#include "engine/core/PlatformLog.h"

using namespace engine;

TEST(PlatformLog, CapturesSeeEveryLevelWhileTheyLive) {
    LogCapture outer;
    PlatformLog::Info("first");
    {
        LogCapture inner;
        PlatformLog::Warning("second");
        PlatformLog::Error("third ... bad");
        EXPECT_EQ(inner.Entries().size(), 2u);
        EXPECT_EQ(inner.Count(LogLevel::Error, "bad"), 1);
    }
    PlatformLog::Error("fourth");
    EXPECT_EQ(outer.Entries().size(), 4u);
    EXPECT_EQ(outer.ErrorCount(), 2);
    EXPECT_TRUE(outer.Contains("second"));
    EXPECT_FALSE(outer.Contains("fifth"));
}
