// Texts: fonts per language, wrapping Latin and CJK texts in a width, glyph quads.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/TextLayout.h"

using namespace engine;

namespace {

// Checks the path from a language code to drawn glyphs: which font a language gets, how a text is
// split into lines and which quads it produces. The wrapping tests ask LaidOutLines for the result
// directly, without a frame, and rejoin the lines to prove that nothing was lost. The drawing test
// steps frames instead, because the cached quads, the canvas statistics and the glyph atlas are
// brought up to date there. A last test exercises the UTF-8 conversion alone and needs no fixture.
class TextTest : public test::UiTest {
protected:
    // Only the width varies between tests; the height of 200 is fixed. No font is set, so tests in
    // another script must call SetFont themselves.
    Text& MakeText(Canvas& canvas, std::string content, float width, int size = 20) {
        Text& text = MakeGraphic<Text>(canvas, "Text", {0, 0}, {width, 200});
        text.SetText(std::move(content));
        text.SetFontSize(size);
        return text;
    }
};

TEST_F(TextTest, EachLanguageGetsAFontThatHoldsItsWriting) {
    auto latin = Font::ForLanguage("Default", "eng");
    auto japanese = Font::ForLanguage("Default", "jpn");
    auto korean = Font::ForLanguage("Default", "kor");
    auto chinese = Font::ForLanguage("Default", "chi");
    ASSERT_TRUE(latin && japanese && korean && chinese) << log.Text();
    EXPECT_NE(latin, japanese);
    EXPECT_EQ(japanese, Font::ForLanguage("Default", "jpn")) << "fonts are cached";
    EXPECT_TRUE(latin->HasCharacter(U'é'));
    EXPECT_TRUE(japanese->HasCharacter(U'ゾ'));
    EXPECT_TRUE(korean->HasCharacter(U'가'));
    EXPECT_TRUE(chinese->HasCharacter(U'任'));
    // The Latin font lacks this character, so the languages really need separate fonts and the
    // checks above do not pass through one font that covers everything.
    EXPECT_FALSE(latin->HasCharacter(U'任'));
    EXPECT_EQ(Font::ForLanguage("Default", "fre"), latin) << "languages without an entry take the default";

    // An unknown name and unreadable bytes both give null and log exactly one error that names the
    // font.
    EXPECT_EQ(Font::Load("NoSuchFont"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "NoSuchFont"), 1);
    EXPECT_EQ(Font::FromBytes("Broken", "not a font"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "Broken"), 1);
}

TEST_F(TextTest, TheFontOfEveryLanguageHoldsEveryCharacterOfItsShippedTexts) {
    for (const char* code : {"eng", "fre", "ger", "ita", "jpn", "kor", "chi"}) {
        auto font = Font::ForLanguage("Default", code);
        ASSERT_TRUE(font) << code;
        for (const char* prefix : {"Texts.", "Texts_CityMap."}) {
            const std::string path = std::string(KORVANTH_DATA_DIR) + "/Resources/Texts/" + prefix + code + ".txt";
            // Binary mode keeps the bytes as they are in the file on every platform, so the
            // decoder sees the real UTF-8.
            std::ifstream in(path, std::ios::binary);
            ASSERT_TRUE(in) << path;
            std::stringstream bytes;
            bytes << in.rdbuf();
            std::u32string characters;
            TextLayout::DecodeUtf8(bytes.str(), characters);
            std::u32string missing;
            // Line breaks, tabs and other control characters lie below the space and need no
            // glyph. The find keeps each missing character once, so the failure message stays
            // short.
            for (char32_t c : characters)
                if (c >= U' ' && !font->HasCharacter(c) && missing.find(c) == std::u32string::npos) missing += c;
            EXPECT_TRUE(missing.empty()) << path << " has characters its font lacks: " << TextLayout::EncodeUtf8(missing);
        }
    }
}

TEST_F(TextTest, LatinTextWrapsAtSpacesInsideItsWidth) {
    Canvas& canvas = MakeCanvas();
    Text& text = MakeText(canvas, "The quick brown fox jumps over the lazy dog", 120.f);
    const std::vector<std::string> lines = text.LaidOutLines();
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.empty());
        EXPECT_NE(line.front(), ' ');
        EXPECT_NE(line.back(), ' ');
        // Wrapping drops the space at a break, so putting one back between lines must restore the
        // original sentence.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, "The quick brown fox jumps over the lazy dog") << "no word is cut or lost";
    // Breaking is greedy: "The quick" fits in 120 units, and "brown" moves down because it would
    // no longer fit.
    EXPECT_EQ(lines.front(), "The quick");

    // Each line fits: its words' advance at this size is at most the width.
    std::u32string codepoints;
    Font& font = *text.GetFont();
    for (const std::string& line : lines) {
        TextLayout::DecodeUtf8(line, codepoints);
        float width = 0.f;
        // Summing the advances of single glyphs measures the line without using the layout code
        // under test.
        for (char32_t c : codepoints) width += font.GetGlyph(c, 20).advance;
        EXPECT_LE(width, 120.f) << line;
    }
    text.wrap = false;
    EXPECT_EQ(text.LaidOutLines().size(), 1u);
    // Turning wrapping off stops only the automatic breaks; a newline in the text still starts a
    // new line.
    text.SetText("One\nTwo");
    EXPECT_EQ(text.LaidOutLines(), (std::vector<std::string>{"One", "Two"}));
}

TEST_F(TextTest, JapaneseAndChineseBreakBetweenCharactersButNotBeforeClosingPunctuation) {
    Canvas& canvas = MakeCanvas();
    Text& text = MakeText(canvas, "任務を開始する。ゾンビが街にあふれている、急げ！", 100.f);
    text.SetFont(Font::ForLanguage("Default", "jpn"));
    const std::vector<std::string> lines = text.LaidOutLines();
    // The 24 characters need at least five lines at five per line, so this lower bound leaves some
    // slack.
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    std::u32string codepoints;
    for (const std::string& line : lines) {
        // No space is added here, unlike for Latin and Korean, because breaks between these
        // characters consume nothing.
        joined += line;
        TextLayout::DecodeUtf8(line, codepoints);
        ASSERT_FALSE(codepoints.empty());
        // Closing punctuation must stay with the character before it, so a line may end early to
        // carry that character down along with the mark.
        for (char32_t closing : {U'。', U'、', U'！'}) EXPECT_NE(codepoints.front(), closing) << line;
        EXPECT_LE(codepoints.size(), 5u) << line;  // 20 px characters in 100 px
    }
    EXPECT_EQ(joined, "任務を開始する。ゾンビが街にあふれている、急げ！");

    // Korean, like Latin, breaks at its spaces.
    text.SetFont(Font::ForLanguage("Default", "kor"));
    text.SetText("임무 시작 좀비 도시");
    const std::vector<std::string> korean = text.LaidOutLines();
    EXPECT_GE(korean.size(), 2u);
    std::string words;
    for (const std::string& line : korean) words += (words.empty() ? "" : " ") + line;
    EXPECT_EQ(words, "임무 시작 좀비 도시") << "no word is cut";
}

TEST_F(TextTest, ATextDrawsOneQuadPerVisibleGlyphAlignedInItsRectangleAndKeepsThemWhileUnchanged) {
    Canvas& canvas = MakeCanvas();
    Text& text = MakeText(canvas, "Hi there", 300.f, 30);
    text.alignment = TextAnchor::MiddleCenter;
    Step();
    EXPECT_EQ(text.CachedQuads().QuadCount(), 7u);  // the space has no ink
    // The bounds start inside out, so the first vertex replaces all four.
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const UiVertex& v : text.CachedQuads().Vertices()) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    // The rectangle is centred on the origin, so the middle of the ink should be near 0. The
    // tolerance is needed because the ink does not fill the advances and line height that
    // alignment works with, and it is wider down than across.
    EXPECT_NEAR((x0 + x1) * 0.5f, 0.f, 3.f) << "centred across";
    EXPECT_NEAR((y0 + y1) * 0.5f, 0.f, 6.f) << "centred down";
    EXPECT_TRUE(text.IsMeshCurrent(text.GetRectTransform().GetRect()));
    Step();
    // A frame without changes must reuse the cached quads; the next step shows that a new text
    // does rebuild them.
    EXPECT_FALSE(canvas.LastStats().meshChanged);
    text.SetText("Hi there!");
    Step();
    EXPECT_TRUE(canvas.LastStats().meshChanged);
    EXPECT_EQ(text.CachedQuads().QuadCount(), 8u);
    // Glyphs rendered after the first frame (a new character, a new size) reach the renderer.
    EXPECT_FALSE(text.GetFont()->Atlas()->HasPendingChanges()) << "the new '!'";
    // A new size needs new glyph images even though the characters stay the same, so the atlas
    // changes again and must be uploaded within the same frame.
    text.SetFontSize(44);
    Step();
    EXPECT_FALSE(text.GetFont()->Atlas()->HasPendingChanges()) << "the glyphs at the new size";
}

TEST(TextLayoutTest, Utf8RoundTripsAndBadBytesBecomeReplacementCharacters) {
    std::u32string decoded;
    // The four characters take one, two, three and four bytes, which covers every length UTF-8
    // has.
    TextLayout::DecodeUtf8("a\xC3\xA9\xE4\xBB\xBB\xF0\x9F\x98\x80", decoded);
    EXPECT_EQ(decoded, U"aé任😀");
    EXPECT_EQ(TextLayout::EncodeUtf8(decoded), "a\xC3\xA9\xE4\xBB\xBB\xF0\x9F\x98\x80");
    // E4 announces three bytes but only two are there. Each of the two becomes its own replacement
    // character, hence two of them after the x.
    TextLayout::DecodeUtf8("x\xE4\xBB", decoded);  // cut short
    EXPECT_EQ(decoded, U"x\uFFFD\uFFFD");
    // FF can never occur in UTF-8. It costs one replacement character, and decoding resumes at the
    // very next byte, so the y survives.
    TextLayout::DecodeUtf8("\xFFy", decoded);
    EXPECT_EQ(decoded, U"\uFFFDy");
}

}  // namespace
