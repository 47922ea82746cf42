// Texts that run long: wrapping, truncation with an ellipsis and best fit, over the exit question
// in the seven languages the game ships.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "UiFixture.h"

using namespace engine;

namespace {

// The text of `key` in data/Resources/Texts/Texts.<language>.txt ("key   text" lines).
std::string ShippedText(const std::string& language, const std::string& key) {
    std::ifstream in(std::string(KORVANTH_DATA_DIR) + "/Resources/Texts/Texts." + language + ".txt");
    std::string line;
    while (std::getline(in, line)) {
        // rfind with position 0 tests only the start of the line. The first line that begins with
        // the key wins.
        if (line.rfind(key, 0) != 0) continue;
        // A key with nothing but blanks after it counts as found and gives an empty text.
        const size_t text = line.find_first_not_of(" \t", key.size());
        return text == std::string::npos ? std::string() : line.substr(text);
    }
    // A file that cannot be opened ends up here too, since the first getline fails. ADD_FAILURE
    // marks the test as failed but lets it run on with an empty text.
    ADD_FAILURE() << "no " << key << " in the " << language << " texts";
    return {};
}

// Builds the question in one language and measures the shown lines again through TextLayout, so
// the limits are checked apart from what the component reports about itself.
class TextOverflowTest : public test::UiTest {
protected:
    // The language picks both the text and the font, which must match for the glyphs to exist.
    // Wrapping, overflow and best fit are left to the caller, to be set before the Step that lays
    // the text out.
    Text& MakeText(Canvas& canvas, const std::string& language, Vector2 size) {
        Text& text = MakeGraphic<Text>(canvas, "Text " + language, {0, 0}, size);
        text.SetText(ShippedText(language, "1020030"));
        text.SetFont(Font::ForLanguage("Default", language));
        text.SetFontSize(20);
        return text;
    }
    // Shown lines are UTF-8, so they are decoded before measuring. The size is a parameter because
    // best fit may show the text at another size than the one set on it.
    static float WidthOf(Text& text, const std::string& line, int size) {
        std::u32string codepoints;
        TextLayout::DecodeUtf8(line, codepoints);
        TextLayoutSettings settings;
        settings.fontSize = size;
        return TextLayout::Width(*text.GetFont(), codepoints, settings);
    }
    static float HeightOf(Text& text, size_t lines, int size) {
        TextLayoutSettings settings;
        settings.fontSize = size;
        return TextLayout::Height(*text.GetFont(), lines, settings);
    }
    // A font without the single ellipsis character gets three full stops instead, so the expected
    // ending depends on the language's font.
    static std::string Ellipsis(Text& text) { return text.GetFont()->HasCharacter(0x2026) ? "…" : "..."; }
    // The length test comes first because the unsigned subtraction would wrap round for a string
    // shorter than the ending.
    static bool EndsWith(const std::string& s, const std::string& end) {
        return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    }
};

// Each code serves both as the suffix of a text file and as the language given to
// Font::ForLanguage.
const char* const kLanguages[] = {"eng", "fre", "ger", "ita", "jpn", "kor", "chi"};

TEST_F(TextOverflowTest, WrappedLinesStayInsideTheWidth) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        Canvas& canvas = MakeCanvas();
        Text& text = MakeText(canvas, language, {130, 200});
        Step();
        const auto lines = text.ShownLines();
        // Two lines or more prove that the text is too long for 130 units, so the width check
        // below tests real wrapping.
        EXPECT_GE(lines.size(), 2u);
        for (const std::string& line : lines) EXPECT_LE(WidthOf(text, line, 20), 130.f + 1e-3f) << line;
        Destroy(canvas.Owner());
        Step();
    }
}

TEST_F(TextOverflowTest, TruncatedTextsEndInAnEllipsisInsideTheirRectangle) {
    struct Case {
        const char* name;
        Vector2 size;
        bool wrap;
        size_t lines;
    };
    // Each size leaves room for the stated number of lines at font size 20 but not for the whole
    // question. In the last case wrapping is off, so the width alone forces the cut.
    const Case cases[] = {{"one line of a wrapped text", {150, 30}, true, 1},
                          {"two lines of a wrapped text", {110, 55}, true, 2},
                          {"a single line cut", {120, 30}, false, 1}};
    for (const Case& c : cases)
        for (const char* language : kLanguages) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << language);
            Canvas& canvas = MakeCanvas();
            Text& text = MakeText(canvas, language, c.size);
            text.wrap = c.wrap;
            text.SetOverflow(TextOverflow::Truncate);
            Step();
            const auto lines = text.ShownLines();
            ASSERT_EQ(lines.size(), c.lines);
            EXPECT_TRUE(EndsWith(lines.back(), Ellipsis(text))) << lines.back();
            // Both sizes are in bytes, and either form of the ellipsis takes three, so a last line
            // of four bytes or more has kept some text.
            EXPECT_GT(lines.back().size(), Ellipsis(text).size())
                << "some of the text is left before the ellipsis";
            // The last line includes its ellipsis here, so truncation has to reserve room for it
            // and not just append it to a full line.
            for (const std::string& line : lines)
                EXPECT_LE(WidthOf(text, line, 20), c.size.x + 1e-3f) << line;
            EXPECT_LE(HeightOf(text, lines.size(), 20), c.size.y + 1e-3f);
            Destroy(canvas.Owner());
            Step();
        }
}

TEST_F(TextOverflowTest, ATextThatFitsIsNotTruncated) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        Canvas& canvas = MakeCanvas();
        Text& text = MakeText(canvas, language, {600, 40});
        text.SetOverflow(TextOverflow::Truncate);
        Step();
        ASSERT_EQ(text.ShownLines().size(), 1u);
        // Truncate mode must leave a fitting text exactly as it was, with no ellipsis and no lost
        // characters.
        EXPECT_EQ(text.ShownLines()[0], ShippedText(language, "1020030"));
        Destroy(canvas.Owner());
        Step();
    }
}

TEST_F(TextOverflowTest, BestFitTakesTheLargestSizeThatFits) {
    struct Case {
        const char* name;
        Vector2 size;
        bool wrap;
    };
    const Case cases[] = {{"wrapped in a box", {200, 70}, true}, {"on one line", {260, 60}, false}};
    for (const Case& c : cases)
        for (const char* language : kLanguages) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << language);
            Canvas& canvas = MakeCanvas();
            Text& text = MakeText(canvas, language, c.size);
            text.wrap = c.wrap;
            text.SetBestFit(true, 8, 40);
            Step();
            const int size = text.ShownFontSize();
            EXPECT_GE(size, 8);
            // A result of 40 would mean the upper limit stopped the search, and then the check of
            // the next size would prove nothing about the fit.
            EXPECT_LT(size, 40) << "the question is too long for the largest size";
            const auto lines = text.ShownLines();
            for (const std::string& line : lines)
                EXPECT_LE(WidthOf(text, line, size), c.size.x + 1e-3f) << line;
            EXPECT_LE(HeightOf(text, lines.size(), size), c.size.y + 1e-3f);
            // One size larger does not fit.
            text.SetBestFit(true, size + 1, size + 1);
            // Equal limits pin the size, so a result of 19 is retried at exactly 20. Overflow mode
            // keeps the excess in the shown lines, where truncation would cut it away and make the
            // larger size seem to fit.
            text.SetOverflow(TextOverflow::Overflow);
            Step();
            const auto larger = text.ShownLines();
            // Too much in either direction is enough. A wrapped text usually fails by height, as
            // larger glyphs need more lines, while an unwrapped one can fail by width alone.
            bool overflows = HeightOf(text, larger.size(), size + 1) > c.size.y;
            for (const std::string& line : larger)
                overflows = overflows || WidthOf(text, line, size + 1) > c.size.x;
            EXPECT_TRUE(overflows);
            Destroy(canvas.Owner());
            Step();
        }
}

TEST_F(TextOverflowTest, BestFitThatNeverFitsTakesTheMinimumAndTruncates) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        Canvas& canvas = MakeCanvas();
        Text& text = MakeText(canvas, language, {60, 20});
        // Even the minimum of 14 is too large for the question in a 60 x 20 box, so the size stops
        // there and the overflow mode decides the rest. The order matters: fit first, then
        // truncate at the fitted size.
        text.SetBestFit(true, 14, 30);
        text.SetOverflow(TextOverflow::Truncate);
        Step();
        EXPECT_EQ(text.ShownFontSize(), 14);
        ASSERT_EQ(text.ShownLines().size(), 1u);
        EXPECT_TRUE(EndsWith(text.ShownLines()[0], Ellipsis(text)));
        EXPECT_LE(WidthOf(text, text.ShownLines()[0], 14), 60.f + 1e-3f);
        Destroy(canvas.Owner());
        Step();
    }
}

}  // namespace
