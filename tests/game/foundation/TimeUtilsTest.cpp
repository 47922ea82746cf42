/*
 * Checks two duration formats against a table, and the current time against the system clock. Both
 * formats round to whole seconds before splitting them into fields. The leading field never wraps:
 * 3725 s is 62 minutes in the short form, and 360000 s is 100 hours in the long one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "game/foundation/TimeUtils.h"

namespace {

using game::TimeUtils;

struct TextCase {
    float seconds;
    const char* hhmmss;
    const char* mmss;
};

TEST(TimeUtilsTest, DurationTexts) {
    const TextCase cases[] = {
        {0.f, "00:00:00", "00:00"},
        {9.f, "00:00:09", "00:09"},
        {125.f, "00:02:05", "02:05"},
        {3725.f, "01:02:05", "62:05"},
        {59.6f, "00:01:00", "01:00"},  // rounds the total, never "00:60"
        {3599.7f, "01:00:00", "60:00"},
        {12.4f, "00:00:12", "00:12"},
        {360000.f, "100:00:00", "6000:00"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeUtils::SecondsToString_HHMMSS(c.seconds), c.hhmmss);
        EXPECT_EQ(TimeUtils::SecondsToString_MMSS(c.seconds), c.mmss);
    }
}

TEST(TimeUtilsTest, CurrentTimeCountsWholeLocalSecondsFromYearOne) {
    const double seconds = TimeUtils::GetCurrentTimeInSeconds();
    EXPECT_EQ(seconds, std::floor(seconds));
    // Seconds from 0001-01-01 to 1970-01-01 are 62135596800; local time differs from UTC by at
    // most 14 hours.
    const double sinceEpoch = seconds - 62135596800.0;
    // Beyond the 50400 s of time zone, 5 s allow for the delay between the two clock readings.
    EXPECT_NEAR(sinceEpoch, static_cast<double>(std::time(nullptr)), 14 * 3600 + 5);
}

}  // namespace
