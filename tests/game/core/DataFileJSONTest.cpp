/*
 * Exercises the JSON document class and the text helpers beneath it: building a document with
 * setters, turning it into text, parsing text back and reading typed values. Most checks compare
 * exact text, because member order, number form and escapes are fixed. The helper that writes
 * strings and numbers is also tested directly, so a wrong character can be traced to it or to the
 * document. Failures are read from a log captured for the scope, together with the empty document
 * they leave.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/PlatformLog.h"
#include "game/core/DataFileJSON.h"
#include "game/core/JsonText.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using game::DataFileJSON;
using game::JsonText;

TEST(DataFileJSONTest, WritesMembersInFirstSetOrderWithoutWhiteSpace) {
    DataFileJSON document;
    document.SetInt("a", 5);
    document.SetString("b", "x");
    EXPECT_EQ(document.ToString(), R"({"a":5,"b":"x"})");

    // Replacing a value, even by one of another type, keeps the key's place.
    document.SetString("a", "five");
    // The fraction is written even for a whole float, which keeps 2.0 apart from the int 2 in the
    // text.
    document.SetFloat("c", 2.f);
    EXPECT_EQ(document.ToString(), R"({"a":"five","b":"x","c":2.0})");
    EXPECT_EQ(DataFileJSON().ToString(), "{}");
    EXPECT_EQ(DataFileJSON("").ToString(), "{}");
}

TEST(DataFileJSONTest, GettersGiveOnlyValuesOfTheirOwnKind) {
    // One member per parsed kind. 3000000000 lies above the 32-bit maximum of 2147483647, while
    // -2147483648 is exactly the 32-bit minimum and so still counts as an int.
    DataFileJSON parsed(R"({"a":5,"b":"x","f":2.0,"big":3000000000,"min":-2147483648,"n":null,"t":true})");
    ASSERT_FALSE(parsed.ParseFailed());
    EXPECT_EQ(parsed.GetInt("a", -1), 5);
    EXPECT_EQ(parsed.GetFloat("a", -1.f), -1.f);
    EXPECT_EQ(parsed.GetString("a", "d"), "d");
    EXPECT_EQ(parsed.GetString("b", "d"), "x");
    EXPECT_EQ(parsed.GetInt("b", -1), -1);
    // A number with a point comes back as a 64-bit float, which neither number getter reads.
    EXPECT_EQ(parsed.GetFloat("f", -1.f), -1.f);
    EXPECT_EQ(parsed.GetInt("f", -1), -1);
    // A whole number beyond 32 bits is a 64-bit int.
    EXPECT_EQ(parsed.GetInt("big", -1), -1);
    EXPECT_EQ(parsed.GetInt("min", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(parsed.GetInt("n", 7), 7);
    EXPECT_EQ(parsed.GetInt("t", 7), 7);
    EXPECT_EQ(parsed.GetInt("missing", 7), 7);
    // A getter returning its default does not mean the key is absent: even the null member exists.
    for (const char* key : {"a", "b", "f", "big", "n", "t"}) EXPECT_TRUE(parsed.KeyExists(key)) << key;
    EXPECT_FALSE(parsed.KeyExists("missing"));

    DataFileJSON set;
    // Without a trip through text the value is still a 32-bit float, so GetFloat reads it here
    // although it refuses the parsed 2.0 above.
    set.SetFloat("f", 0.25f);
    EXPECT_EQ(set.GetFloat("f", -1.f), 0.25f);
    EXPECT_EQ(set.GetInt("f", -1), -1);
}

TEST(DataFileJSONTest, FloatRoundTripComesBackAsDoubleAndKeepsItsText) {
    DataFileJSON document;
    document.SetFloat("x", 2.f);
    document.SetFloat("y", 0.1f);
    const std::string text = document.ToString();
    // 0.1f widened to double is about 0.10000000149011612, cut here to 15 significant digits.
    // Parsing that text and writing it with 15 digits again gives the same characters.
    EXPECT_EQ(text, R"({"x":2.0,"y":0.100000001490116})");
    DataFileJSON back(text);
    EXPECT_EQ(back.GetFloat("x", 9.f), 9.f);
    EXPECT_EQ(back.ToString(), text);
}

TEST(DataFileJSONTest, StringEscapes) {
    struct Case {
        std::string value;
        std::string written;
    };
    const Case cases[] = {
        {"plain ~ text", R"("plain ~ text")"},
        {"quote \" backslash \\ slash /", R"("quote \" backslash \\ slash /")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("\x01\x1f\x7f", 3), R"("\u0001\u001F\u007F")"},
        {std::string(1, '\0'), R"("\u0000")"},
        {"\xC3\xA9", R"("\u00E9")"},                  // U+00E9
        {"\xE2\x82\xAC", R"("\u20AC")"},              // U+20AC
        {"\xF0\x9F\x98\x80", R"("\uD83D\uDE00")"},    // U+1F600, two UTF-16 units
        {"a\xFFz", R"("a\uFFFDz")"},                  // not UTF-8
        {"\xC3", R"("\uFFFD")"},                      // truncated sequence
        {"\xED\xA0\x80", R"("\uFFFD\uFFFD\uFFFD")"},  // an encoded surrogate
    };
    for (const Case& c : cases) {
        std::string out;
        JsonText::AppendString(out, c.value);
        EXPECT_EQ(out, c.written) << c.written;
    }
    // Keys are escaped the same way, and the text reads back to the same characters.
    DataFileJSON document;
    document.SetString("k\"\xC3\xA9", "v\n\xE2\x82\xAC");
    EXPECT_EQ(document.ToString(), R"({"k\"\u00E9":"v\n\u20AC"})");
    DataFileJSON back(document.ToString());
    EXPECT_EQ(back.GetString("k\"\xC3\xA9", ""), "v\n\xE2\x82\xAC");
}

TEST(DataFileJSONTest, NumberForms) {
    struct Case {
        double value;
        const char* written;
    };
    // Up to 15 significant digits are kept, with ".0" added to whole values. The exponent form
    // starts at 1E+15 and is used for 0.00001 but not for 0.0001. Infinity and NaN have no JSON
    // form and are written as 0.0.
    const Case cases[] = {
        {2.0, "2.0"},
        {-3.5, "-3.5"},
        {0.0, "0.0"},
        {static_cast<double>(0.1f), "0.100000001490116"},
        {0.1, "0.1"},
        {static_cast<double>(123456789.f), "123456792.0"},
        {123456789012345.0, "123456789012345.0"},
        {1e15, "1E+15"},
        {static_cast<double>(1e20f), "1.00000002004088E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {static_cast<double>(1.5e-7f), "1.50000005305628E-07"},
        {1e300, "1E+300"},
        {std::numeric_limits<double>::infinity(), "0.0"},
        {std::nan(""), "0.0"},
    };
    for (const Case& c : cases) {
        std::string out;
        JsonText::AppendDouble(out, c.value);
        EXPECT_EQ(out, c.written) << c.written;
    }
    std::string ints;
    // The lowest 32-bit int and the highest unsigned 64-bit value show that neither sign nor upper
    // range is lost.
    JsonText::AppendInt(ints, -2147483648LL);
    ints.push_back(' ');
    JsonText::AppendUnsigned(ints, 18446744073709551615ULL);
    EXPECT_EQ(ints, "-2147483648 18446744073709551615");
}

TEST(DataFileJSONTest, ParsedValuesOfEveryKindAreWrittenBack) {
    const std::string text =
        R"({"n":[1,-2.5,{"k":null,"e":"\u00E9"}],"t":true,"f":false,"big":3000000000,"huge":18446744073709551615,"s":"x"})";
    DataFileJSON document(text);
    ASSERT_FALSE(document.ParseFailed());
    EXPECT_EQ(document.ToString(), text);
    // Only top-level members count; the array's elements and the object inside it do not.
    EXPECT_EQ(document.Count(), 6);
}

TEST(DataFileJSONTest, BadTextLogsWithoutContentAndLeavesEmptyDocument) {
    // The last three are valid JSON but not objects, and they are refused like the broken ones.
    const char* const bad[] = {
        "secret-not-json", R"({"secret": )", R"([1, 2, 3])", R"("just a string")", "42",
    };
    for (const char* text : bad) {
        LogCapture log;
        DataFileJSON document;
        // A member set beforehand shows that a failed parse clears the old content rather than
        // keeping it.
        document.SetInt("kept", 1);
        EXPECT_FALSE(document.InitFromString(text)) << text;
        EXPECT_TRUE(document.ParseFailed());
        EXPECT_EQ(document.ToString(), "{}");
        EXPECT_EQ(log.Count(LogLevel::Error, "JSON exception caught: "), 1) << log.Text();
        EXPECT_FALSE(log.Contains("secret")) << log.Text();
    }
    // The constructor treats bad text the same way.
    LogCapture log;
    DataFileJSON constructed("{oops");
    EXPECT_TRUE(constructed.ParseFailed());
    EXPECT_EQ(constructed.ToString(), "{}");
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(DataFileJSONTest, NestingIsBounded) {
    const int limit = JsonText::kMaxNestingDepth;
    // The outer object is one level, so depth - 1 arrays go inside it: nested(3) is {"a":[[]]}.
    const auto nested = [](int depth) {
        return R"({"a":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    EXPECT_TRUE(DataFileJSON(nested(limit)).KeyExists("a"));
    LogCapture log;
    DataFileJSON deep(nested(limit + 1));
    EXPECT_TRUE(deep.ParseFailed());
    EXPECT_TRUE(log.Contains("deeper than")) << log.Text();
    // Brackets inside strings do not count.
    EXPECT_TRUE(JsonText::NestingWithin(R"({"a":"[[[[[[[[\"[[[["})", 1));
    // Object, array and inner object make three levels, one more than the two allowed.
    EXPECT_FALSE(JsonText::NestingWithin(R"({"a":[{}]})", 2));
}

}  // namespace
