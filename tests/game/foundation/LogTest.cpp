/*
 * Checks which messages reach the captured log and what text they arrive with. The filter switches
 * belong to Log and outlive a test, so the fixture puts them back on destruction, and the next
 * test starts with errors let through and the groups used here disabled. A test sets the switches,
 * sends messages through Log and reads the collected entries.
 */
#include <gtest/gtest.h>

#include "game/foundation/Log.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class LogTest : public test::EngineTest {
protected:
    ~LogTest() override {
        Log::SetDontFilterErrors(true);
        // A group that a new test enables must be added to this list, or it stays enabled for
        // later tests.
        for (E_LogGroup g : {E_LogGroup::Quill, E_LogGroup::Lintel, E_LogGroup::QuillDebug})
            Log::SetGroupEnabled(g, false);
    }
};

TEST_F(LogTest, AtStartErrorsPrintAndNothingElse) {
    EXPECT_TRUE(Log::DontFilterErrors());
    EXPECT_FALSE(Log::IsAllowed(E_LogGroup::Quill));
    Log::Error(E_LogGroup::Lintel, "Door::Open() ... no key");
    Log::Warning(E_LogGroup::Quill, "warned");
    Log::Info(E_LogGroup::Quill, "informed");
    // ASSERT rather than EXPECT, because the lines below index the first entry and must not run on
    // an empty list.
    ASSERT_EQ(log.Entries().size(), 1u) << log.Text();
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].text, "Door::Open() ... no key");
}

TEST_F(LogTest, FilteringByGroup) {
    struct Case {
        bool dontFilterErrors;
        bool quillEnabled;
        int errors, warnings, infos;  // printed for one message of each kind under Quill
    };
    // An error prints if either switch is on; warnings and infos need the group enabled. IsAllowed
    // reports the group switch alone, so it is false in the first row although the error prints.
    const Case cases[] = {
        {true, false, 1, 0, 0},
        {true, true, 1, 1, 1},
        {false, false, 0, 0, 0},
        {false, true, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "dontFilter " << c.dontFilterErrors << " enabled " << c.quillEnabled);
        Log::SetDontFilterErrors(c.dontFilterErrors);
        Log::SetGroupEnabled(E_LogGroup::Quill, c.quillEnabled);
        EXPECT_EQ(Log::IsAllowed(E_LogGroup::Quill), c.quillEnabled);
        EXPECT_FALSE(Log::IsAllowed(E_LogGroup::Lintel));
        log.Clear();
        Log::Error(E_LogGroup::Quill, "e");
        Log::Warning(E_LogGroup::Quill, "w");
        Log::Info(E_LogGroup::Quill, "i");
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
        EXPECT_EQ(log.Count(LogLevel::Info), c.infos);
        // Another group is never let through by enabling Quill.
        log.Clear();
        // No error is sent here, since one would get through in the rows where dontFilterErrors is
        // set.
        Log::Warning(E_LogGroup::Lintel, "w");
        Log::Info(E_LogGroup::QuillDebug, "i");
        EXPECT_TRUE(log.Entries().empty());
    }
}

TEST_F(LogTest, InfoIsPrefixedWithSecondsSinceLevelLoad) {
    Log::SetGroupEnabled(E_LogGroup::Quill, true);
    // 50 frames of 0.25 s make 12.5 s, and both numbers are exact in binary, so the prefix shows
    // no rounding digits.
    StepFrames(50, 0.25f);
    ASSERT_FLOAT_EQ(Time::TimeSinceLevelLoad(), 12.5f);
    Log::Info(E_LogGroup::Quill, "zone entered");
    Log::Warning(E_LogGroup::Quill, "plain warning");
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Info);
    EXPECT_EQ(log.Entries()[0].text, "12.5 zone entered");
    EXPECT_EQ(log.Entries()[1].text, "plain warning");
}

TEST_F(LogTest, MessagesOfOtherTypesPrintTheirTextForm) {
    // No group is enabled, so these are sent as errors, which pass in the starting state.
    Log::Error(E_LogGroup::Quill, 42);
    Log::Error(E_LogGroup::Quill, 0.1f);
    Log::Error(E_LogGroup::Quill, true);
    Log::Error(E_LogGroup::Quill, std::string("text"));
    ASSERT_EQ(log.Entries().size(), 4u);
    EXPECT_EQ(log.Entries()[0].text, "42");
    EXPECT_EQ(log.Entries()[1].text, "0.1");
    EXPECT_EQ(log.Entries()[2].text, "True");
    EXPECT_EQ(log.Entries()[3].text, "text");
}

TEST(LogFormat, SevenSignificantDigitsWithoutTrailingZeros) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0"},   {12.5f, "12.5"},           {3.0f, "3"},
        {0.1f, "0.1"}, {123.456789f, "123.4568"}, {-2.25f, "-2.25"},
    };
    // 123.456789 keeps three digits before the point and four after it, the last one rounded up:
    // 123.4568.
    for (const auto& [value, text] : cases) EXPECT_EQ(Log::FormatFloat(value), text);
}

}  // namespace
}  // namespace game
