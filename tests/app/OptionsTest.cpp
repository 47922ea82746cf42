// The command line: values in words, conflicts refused before anything runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

// A refusal whose code and words are the command-line library's own (a missing value).
constexpr int kLibraryRefusal = -2;

struct Case {
    std::vector<std::string> args;
    int exitCode;          // -1: the run goes on
    std::string message;   // a part of the message; empty: none expected
};

TEST(Options, RefusalsSayWhatIsWrongInWords) {
    const Case cases[] = {
        {{"--frames", "abc"}, 105, "--frames: 'abc' is not a whole number (0 or more)"},
        {{"--frames", "-3"}, 105, "--frames: '-3' is not a whole number"},
        {{"--frames", "2.5"}, 105, "--frames: '2.5' is not a whole number"},
        {{"--frames", "99999999999"}, 105, "--frames: '99999999999' is not a whole number"},
        {{"--frames", "10", "--fixed-step", "0"}, 105, "--fixed-step must be greater than 0 (seconds), not 0"},
        {{"--frames", "10", "--fixed-step", "-0.5"}, 105, "--fixed-step must be greater than 0"},
        {{"--frames", "10", "--fixed-step", "fast"}, 105, "--fixed-step: 'fast' is not a number"},
        {{"--frames", "10", "--fixed-step", "1e400"}, 105, "--fixed-step: '1e400' is not a number"},
        {{"--frames", "10", "--fixed-step", "nan"}, 105, "--fixed-step: 'nan' is not a number"},
        {{"--fixed-step", "0.02"}, 105, "--fixed-step needs --frames"},
        {{"--headless", "--frames", "5", "--screenshot", "x.png"}, 105, "--screenshot needs a window"},
        {{"--device", ""}, 105, "--device: the profile name is empty"},
        {{"--data", "/no/such/folder"}, 105, "--data: '/no/such/folder' is not a folder"},
        {{"--no-such-option"}, 109, "--no-such-option"},
        {{"--frames"}, kLibraryRefusal, ""},
        {{"--help"}, 0, "--screenshot"},
        {{"--headless", "--frames", "60"}, -1, ""},
        {{"--frames", "3", "--fixed-step", "0.05", "--screenshot", "shot.png", "--frame-times"}, -1, ""},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        const app::ParsedOptions parsed = app::ParseOptions(c.args);
        if (c.exitCode == kLibraryRefusal) {
            EXPECT_GT(parsed.exitCode, 0);
            EXPECT_FALSE(parsed.message.empty());
            continue;
        }
        EXPECT_EQ(parsed.exitCode, c.exitCode);
        if (!c.message.empty()) {
            EXPECT_NE(parsed.message.find(c.message), std::string::npos) << parsed.message;
        }
    }
}

TEST(Options, ValuesAreRead) {
    const app::ParsedOptions parsed =
        app::ParseOptions({"--headless", "--frames", "300", "--fixed-step", "0.05", "--device", "LowEnd"});
    ASSERT_EQ(parsed.exitCode, -1) << parsed.message;
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.frames, 300);
    EXPECT_FLOAT_EQ(parsed.options.fixedStep, 0.05f);
    EXPECT_EQ(parsed.options.device, "LowEnd");
}

}  // namespace
