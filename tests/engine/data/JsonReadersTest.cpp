// Damaged JSON in every engine reader ends in that reader's ordinary error: number overflow,
// nesting beyond JsonFile::kMaxDepth, truncation and values of the wrong type, each with a short
// message that names the file and quotes at most an excerpt of the text.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/PlatformLog.h"
#include "engine/data/JsonFile.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneDocument.h"
#include "engine/device/DeviceProfile.h"

using namespace engine;

namespace {

// Longest message a reader may log for one bad file: the file name, the place and the excerpt.
constexpr std::size_t kMaxMessageLength = 400;

// Repeats the opening and closing text depth times around the inner text: Nested(2, "[", "1", "]")
// gives "[[1]]". It loops instead of recursing, so a depth of 100000 costs no stack.
std::string Nested(int depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// One damaged input shared by the tests below. The text is an owning string because several are
// built at run time; the name and message point to literals.
struct BadText {
    const char* name;
    std::string text;
    const char* message;  // fragment every reader's error holds
};

std::vector<BadText> BadTexts() {
    // Unterminated in its case below, this string would make the message huge if the parser's
    // error quoted what it had read.
    const std::string longString(100000, 'x');
    return {
        {"overflow", R"({"screenDpi": 1e400})", "number too large at line 1, column 15: '1e400'"},
        {"overflow in a nested object", "{\"physics\":\n {\"fixedTimestep\": -1e400}}",
         "number too large at line 2, column 20: '-1e400'"},
        {"overflow of a long number", "[1" + std::string(5000, '0') + "e999]", "number too large at line 1"},
        {"deep arrays", Nested(100000, "[", "", "]"), "nest deeper than 64 levels"},
        {"deep objects", Nested(100000, "{\"a\":", "1", "}"), "nest deeper than 64 levels"},
        {"truncated", R"({"modelName": "Pho)", "syntax error"},
        {"truncated after a long string", "{\"modelName\": \"" + longString, "syntax error"},
        {"not JSON", "\x01\x02garbage", "syntax error"},
    };
}

TEST(JsonFile, ParseReportsEachFaultWithAShortMessage) {
    for (const BadText& c : BadTexts()) {
        // Starting from 5 shows that a failed parse resets the output to null; a value left
        // untouched would fail the check below.
        nlohmann::json out = 5;
        std::string error;
        EXPECT_FALSE(JsonFile::Parse(c.text, out, error)) << c.name;
        EXPECT_TRUE(out.is_null()) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
        // The failure output is cut as well, so a message that grew to the size of its input would
        // not flood the test log.
        EXPECT_LT(error.size(), kMaxMessageLength) << c.name << ": " << error.substr(0, 500);
        // The JSON library starts its exception texts with this tag, so finding it would mean that
        // its raw message was passed on.
        EXPECT_EQ(error.find("[json.exception"), std::string::npos) << c.name << ": " << error;
    }
}

// The limit is tested from both sides: kMaxDepth arrays are accepted and one more is refused.
TEST(JsonFile, AcceptsNestingUpToTheLimitAndCommentsOnlyWhenAsked) {
    nlohmann::json out;
    std::string error;
    ASSERT_TRUE(JsonFile::Parse(Nested(JsonFile::kMaxDepth, "[", "1", "]"), out, error)) << error;
    EXPECT_FALSE(JsonFile::Parse(Nested(JsonFile::kMaxDepth + 1, "[", "1", "]"), out, error));

    // The same text goes through the library's own parser, so the depth check must not change what
    // ordinary values become.
    ASSERT_TRUE(JsonFile::Parse(R"({"a": [1, 2.5, "x", null, true], "b": {"c": {}}, "a2": -3})", out, error));
    EXPECT_EQ(out, nlohmann::json::parse(R"({"a": [1, 2.5, "x", null, true], "b": {"c": {}}, "a2": -3})"));

    // The brackets inside the block comment open nothing: with comments allowed the text is a
    // plain object with two keys.
    const std::string commented = "{\"a\": 1 // note\n, /* [[[ */ \"b\": 2}";
    EXPECT_FALSE(JsonFile::Parse(commented, out, error));
    ASSERT_TRUE(JsonFile::Parse(commented, out, error, {.allowComments = true})) << error;
    EXPECT_EQ(out["b"], 2);
}

// The two overloads treat control characters differently. A JSON value is written out as JSON, so
// its tab becomes a backslash and a t inside quotes, while raw text has its newline replaced by a
// question mark.
TEST(JsonFile, ExcerptCutsLongValuesAndHidesControlCharacters) {
    EXPECT_EQ(JsonFile::Excerpt(nlohmann::json("a\tb")), "\"a\\tb\"");
    EXPECT_EQ(JsonFile::Excerpt(std::string_view("a\nb")), "a?b");
    const std::string excerpt = JsonFile::Excerpt(nlohmann::json(std::vector<int>(100000, 7)));
    // The three extra characters are the dots that mark the cut.
    EXPECT_EQ(excerpt.size(), JsonFile::kExcerptLength + 3);
    EXPECT_TRUE(excerpt.ends_with("..."));
    // A multi-byte character at the cut is dropped whole.
    const std::string accented = std::string(JsonFile::kExcerptLength - 1, 'a') + "\xC3\xA9" + "zz";
    // The accented letter takes two bytes, and the limit falls between them. Keeping the first
    // alone would leave invalid UTF-8, so the excerpt ends one byte short of the limit before its
    // dots.
    EXPECT_EQ(JsonFile::Excerpt(std::string_view(accented)),
              std::string(JsonFile::kExcerptLength - 1, 'a') + "...");
}

// Each reader turns every bad text into its own error, logged or returned, never an exception.
TEST(JsonReaders, EveryReaderRefusesDamagedTextWithItsOrdinaryError) {
    for (const BadText& c : BadTexts()) {
        SCOPED_TRACE(c.name);
        {
            // Each reader gets a capture in a scope of its own, so the count of exactly one error
            // cannot include another reader's.
            LogCapture log;
            EXPECT_FALSE(ProjectSettings::LoadFromText(c.text, "ProjectSettings.json"));
            EXPECT_EQ(log.Count(LogLevel::Error, "ProjectSettings.json: not valid JSON"), 1) << log.Text();
            EXPECT_TRUE(log.Contains(c.message)) << log.Text();
            for (const LogEntry& e : log.Entries()) EXPECT_LT(e.text.size(), kMaxMessageLength);
        }
        {
            LogCapture log;
            EXPECT_FALSE(DeviceProfile::FromText(c.text, "Device/Bad.json").has_value());
            EXPECT_EQ(log.Count(LogLevel::Error, "Device/Bad.json: not valid JSON"), 1) << log.Text();
            EXPECT_TRUE(log.Contains(c.message)) << log.Text();
            for (const LogEntry& e : log.Entries()) EXPECT_LT(e.text.size(), kMaxMessageLength);
        }
        {
            // This reader hands its error back through a string, where the three others log
            // theirs.
            std::string error;
            EXPECT_EQ(SceneDocument::Parse(c.text, "Scenes/Bad.json", SceneDocument::Form::Scene, error),
                      nullptr);
            EXPECT_NE(error.find("Scenes/Bad.json: invalid JSON"), std::string::npos) << error;
            EXPECT_NE(error.find(c.message), std::string::npos) << error;
            EXPECT_LT(error.size(), kMaxMessageLength);
        }
        {
            LogCapture log;
            EXPECT_EQ(AnimationClip::FromJson("Anim/Bad.anim.json", c.text), nullptr);
            EXPECT_EQ(log.Count(LogLevel::Error, "'Anim/Bad.anim.json': not valid JSON"), 1) << log.Text();
            EXPECT_TRUE(log.Contains(c.message)) << log.Text();
            for (const LogEntry& e : log.Entries()) EXPECT_LT(e.text.size(), kMaxMessageLength);
        }
    }
    // LoadFromText works on settings shared by the whole process, so the defaults are put back for
    // later tests.
    ProjectSettings::Current() = ProjectSettings();
}

TEST(JsonReaders, ScenesNestedTooDeepAreRefusedBeforeTheyAreWalked) {
    // Each generation of objects costs two levels: the object and its "children" array.
    const std::string deep = "{\"objects\": [" + Nested(10000, "{\"children\": [", "{}", "]}") + "]}";
    // Ten thousand generations are 20000 levels, far past the limit, so the refusal has to come
    // from the depth check on the text.
    std::string error;
    EXPECT_EQ(SceneDocument::Parse(deep, "Scenes/Deep.json", SceneDocument::Form::Scene, error), nullptr);
    EXPECT_NE(error.find("nest deeper than 64 levels"), std::string::npos) << error.substr(0, 300);

    // Twenty generations make 40 levels; with the outer object, the "objects" array and the
    // innermost object that is 43, below 64. The object count is 20 parents plus that innermost
    // one, 21.
    const std::string fine = "{\"objects\": [" + Nested(20, "{\"children\": [", "{}", "]}") + "]}";
    const auto document = SceneDocument::Parse(fine, "Scenes/Fine.json", SceneDocument::Form::Scene, error);
    ASSERT_NE(document, nullptr) << error;
    EXPECT_EQ(document->ObjectCount(), 21);
}

// Names taken from a file (keys, object names, layers, classes) are quoted as excerpts, so a
// hostile file cannot make a message as large as itself.
TEST(JsonReaders, LongNamesFromTheFileAreQuotedShort) {
    const std::string huge(100000, 'n');
    // Twenty nested objects with names of 100000 characters each make a path of about two million
    // characters. The faulty layer sits at the very bottom, so the error has to quote that path;
    // it keeps the end and puts dots in front.
    const std::string deepName =
        Nested(20, "{\"name\": \"" + huge + "\", \"children\": [", "{\"layer\": 1.5}", "]}");
    // The expected fragment includes the start of the quoted name, so a message that dropped the
    // name altogether would fail too.
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const Case scenes[] = {
        {"unknown layer", R"({"objects": [{"layer": ")" + huge + R"("}]})", "unknown layer 'nnn"},
        {"unknown tag", R"({"objects": [{"tag": ")" + huge + R"("}]})", "unknown tag 'nnn"},
        {"unknown class", R"({"objects": [{"components": [{"type": ")" + huge + R"("}]}]})",
         "component 'nnn"},
        {"long path", "{\"objects\": [" + deepName + "]}", "object '...nnn"},
        {"unknown object key", R"({"objects": [{")" + huge + R"(": 1}]})", "unknown key 'nnn"},
    };
    for (const Case& c : scenes) {
        std::string error;
        EXPECT_EQ(SceneDocument::Parse(c.text, "Scenes/Long.json", SceneDocument::Form::Scene, error),
                  nullptr)
            << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error.substr(0, 300);
        EXPECT_LT(error.size(), kMaxMessageLength) << c.name << ": " << error.substr(0, 300);
    }
    {
        LogCapture log;
        // An unknown key is only a warning here, so a profile is still returned.
        ASSERT_TRUE(DeviceProfile::FromText(R"({")" + huge + R"(": 1})", "Device/Long.json").has_value());
        EXPECT_EQ(log.Count(LogLevel::Warning, "unknown key 'nnn"), 1) << log.Text().substr(0, 300);
        // The result is not checked: this call is here for the messages about its two long names.
        ProjectSettings::LoadFromText(R"({")" + huge + R"(": 1, "layers": {")" + huge + R"(": "L"}})",
                                      "P.json");
        ProjectSettings::Current() = ProjectSettings();
        // Without this, the loop below would pass on an empty log.
        ASSERT_FALSE(log.Entries().empty());
        for (const auto& entry : log.Entries()) EXPECT_LT(entry.text.size(), kMaxMessageLength);
    }
}

TEST(JsonReaders, ValuesOutsideFloatRangeAreRefusedWithTheirKey) {
    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so the text parses
    // and the range check has to catch it.
    const Case profiles[] = {
        {"dpi beyond float", R"({"screenDpi": 1e39})",
         "key 'screenDpi' must be a number 0..1000000 (above 0), got 1e+39"},
        {"dpi of the wrong type", R"({"screenDpi": "wide"})", "key 'screenDpi' must be a number"},
        {"count of the wrong type", R"({"processorCount": 2.5})",
         "key 'processorCount' must be a whole number 1..1024"},
    };
    for (const Case& c : profiles) {
        LogCapture log;
        const auto profile = DeviceProfile::FromText(c.text, "Device/Bad.json");
        ASSERT_TRUE(profile.has_value()) << c.name;
        // Holds for all three cases: the first two refuse the given value, and the last does not
        // mention the key, so the default remains.
        EXPECT_EQ(profile->screenDpi, DeviceProfile{}.screenDpi) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error, c.message), 1) << c.name << "\n" << log.Text();
    }
    {
        LogCapture log;
        EXPECT_FALSE(ProjectSettings::LoadFromText(R"({"physics": {"gravity": [0, -1e39, 0]}})", "P.json"));
        EXPECT_EQ(log.Count(LogLevel::Error, "physics.gravity"), 1) << log.Text();
        // The refused value must not reach the current settings, so the y component still equals
        // that of freshly made ones.
        EXPECT_EQ(ProjectSettings::Current().Physics().gravity[1], ProjectSettings().Physics().gravity[1]);
        ProjectSettings::Current() = ProjectSettings();
    }
    {
        LogCapture log;
        // Of the three position keys the first has a time of 1e39 and the third a value of 3e39,
        // so two are skipped; 3e38 alone would have fitted. One event has a time out of range. The
        // other's integer 3000000000 is above the 32-bit maximum of 2147483647, which gives the
        // argument error.
        const auto clip = AnimationClip::FromJson(
            "Anim/Huge.anim.json",
            R"({"curves": [{"path": "Hips", "position": [[1e39, 0, 0, 0], [0.5, 1, 2, 3], [1, 3e38, 3e39, 0]]}],
                "events": [{"time": -1e39, "function": "F"}, {"time": 0.25, "function": "G", "int": 3000000000}],
                "length": 1e39})");
        ASSERT_NE(clip, nullptr);
        const TransformCurve* curve = clip->FindCurve("Hips");
        ASSERT_NE(curve, nullptr);
        ASSERT_EQ(curve->position.size(), 1u);
        EXPECT_EQ(curve->position[0].time, 0.5f);
        EXPECT_EQ(log.Count(LogLevel::Error, "numbers in float range; skipped"), 2) << log.Text();
        EXPECT_EQ(log.Count(LogLevel::Error, "\"time\" must be a number in float range"), 1) << log.Text();
        EXPECT_EQ(log.Count(LogLevel::Error, "\"length\" must be a number >= 0"), 1) << log.Text();
        EXPECT_EQ(log.Count(LogLevel::Error, "give at most one argument"), 1) << log.Text();
        // The length of 1e39 is refused, so the clip ends at its one remaining key, 0.5.
        EXPECT_EQ(clip->Length(), 0.5f);
        for (const AnimationEvent& e : clip->Events()) EXPECT_TRUE(std::isfinite(e.time));
    }
}

}  // namespace
