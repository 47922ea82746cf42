/*
 * Checks how a bitmap font turns its text description into a character set and answers questions
 * about glyphs from it. Most tests create a font through MakeFont, which hands over description
 * and material before activation, and then read the parsed set or ask for widths, rectangles and
 * heights. The damaged inputs go straight to ParseFNTFile on a font with an empty description, so
 * the counts come from that text alone. The captured log is part of the result: sound input must
 * add no warnings, and bad lines are counted by theirs.
 */
#include "game/gui/GUIBase_FontEx.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace game {
namespace {

// Reads in binary mode, so line endings reach the parser as they are stored. A file that cannot be
// opened yields an empty string, not an error, and then shows up as failed expectations about the
// parsed values.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(KORVANTH_TEST_DATA_DIR) + "/gui/fonts/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class FontExTest : public test::EngineTest {
protected:
    // A font on an inactive object, so that the test sets its fields before it is created.
    GUIBase_FontEx& MakeFont(const std::string& description, bool withMaterial = true) {
        SceneObject& object = SceneObject::Create("Font");
        object.SetActive(false);
        GUIBase_FontEx& font = object.AddComponent<GUIBase_FontEx>();
        font.m_FontDescriptionFile = std::make_shared<TextAsset>(description);
        if (withMaterial) {
            font.m_Material = Material::Create("GUI/Text Shader");
            // The texture has the 256 x 128 size that the descriptions state as scaleW and scaleH.
            font.m_Material->SetMainTexture(Texture2D::Create(256, 128));
        }
        // Activation is what creates the font, so it must come after the last field is set.
        object.SetActive(true);
        return font;
    }
};

TEST_F(FontExTest, ReadsTheDescriptionWithKerningAndFillsTheTable) {
    GUIBase_FontEx& font = MakeFont(ReadFixture("Sample.fnt.txt"));
    const GUIBase_FontEx::BitmapCharacterSet& set = font.CharSet();
    EXPECT_EQ(set.RenderedSize, 32);
    EXPECT_EQ(set.LineHeight, 32);
    EXPECT_EQ(set.Base, 26);
    EXPECT_EQ(set.Width, 256);
    EXPECT_EQ(set.Height, 128);
    EXPECT_EQ(set.MaxCharHeight, 24);
    // ASCII codes are used as ids, so 'A' is looked up as 65 and 'V' as 86.
    EXPECT_EQ(set.Characters.size(), 5u);
    EXPECT_TRUE(set.isReady());

    const GUIBase_FontEx::BitmapCharacter* a = font.GetCharacterInfo('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Char, 65);
    EXPECT_EQ(a->X, 10);
    EXPECT_EQ(a->Y, 20);
    EXPECT_EQ(a->Width, 12);
    EXPECT_EQ(a->Height, 15);
    EXPECT_EQ(a->XOffset, 1);
    EXPECT_EQ(a->YOffset, 3);
    EXPECT_EQ(a->XAdvance, 13);
    ASSERT_EQ(a->KerningList.size(), 1u);
    // A kerning pair is stored with its first character: "A then V" sits in the list of 'A' with
    // 86 as Second, and the pair that starts with 'V' in the list of 'V'.
    EXPECT_EQ(a->KerningList[0].Second, 86);
    EXPECT_EQ(a->KerningList[0].Amount, -2);
    EXPECT_EQ(font.GetCharacterInfo('V')->KerningList.at(0).Amount, -1);
    // The font height is the tallest glyph, MaxCharHeight, and not the line height of 32.
    EXPECT_EQ(font.GetFontHeight(), 24.f);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.ErrorCount(), 0) << log.Text();
}

TEST_F(FontExTest, CommonAndCharLinesSetOnlyTheirKeys) {
    GUIBase_FontEx& font = MakeFont(
        "common lineHeight=32 base=26 scaleW=256 scaleH=128 pages=1 packed=0\n"
        "char id=65 x=10 y=20 width=12 height=15 xoffset=1 yoffset=3 xadvance=13 page=0 chnl=15\n");
    const auto& set = font.CharSet();
    EXPECT_EQ(set.LineHeight, 32);
    EXPECT_EQ(set.Base, 26);
    EXPECT_EQ(set.Width, 256);
    EXPECT_EQ(set.Height, 128);
    // Neither line carries the rendered size, so it keeps its zero, while keys the set has no
    // field for, such as packed or chnl, do no harm to the others.
    EXPECT_EQ(set.RenderedSize, 0);
    EXPECT_GE(set.MaxCharHeight, 15);
    // The parsed character also lands in the stored table, from which the lookup map can be
    // rebuilt.
    ASSERT_EQ(set._CharTable.size(), 1u);
    EXPECT_EQ(set._CharTable[0].Char, 65);
}

TEST_F(FontExTest, CharDescriptionInPixelsFlippedAndNormalised) {
    GUIBase_FontEx& font = MakeFont(ReadFixture("Sample.fnt.txt"));
    float width = 0.f;
    Rect sprite, uv;
    // The last three arguments ask for normalised uv, for uv flipped to count from the bottom, and
    // for label measuring. Flipped, the glyph's y becomes 128 - 20 - 15 = 93, and the sprite
    // rectangle is simply the offsets and size in pixels.
    ASSERT_TRUE(font.GetCharDescription('A', width, sprite, uv, false, true, false));
    EXPECT_EQ(width, 13.f);
    EXPECT_EQ(sprite, Rect(1, 3, 12, 15));
    EXPECT_EQ(uv, Rect(10, 93, 12, 15));

    // Normalised and not flipped: x and width are divided by the atlas width 256, y and height by
    // its height 128.
    ASSERT_TRUE(font.GetCharDescription('A', width, sprite, uv, true, false, false));
    EXPECT_EQ(uv, Rect(10.f / 256, 20.f / 128, 12.f / 256, 15.f / 128));

    // Label measuring: heights as fractions of the atlas height; the scale applies to all but that.
    font.m_CorrectionFontSizeScale = 2.f;
    // With scale 2 the advance goes from 13 to 26, the x offset from 1 to 2 and the width from 12
    // to 24. The vertical values are scaled and then divided by 128: 3 * 2 / 128 and 15 * 2 / 128.
    // The uv rectangle stays in unscaled atlas pixels.
    ASSERT_TRUE(font.GetCharDescription('A', width, sprite, uv, false, false, true));
    EXPECT_EQ(width, 26.f);
    EXPECT_FLOAT_EQ(sprite.x, 2.f);
    EXPECT_FLOAT_EQ(sprite.y, 6.f / 128);
    EXPECT_FLOAT_EQ(sprite.width, 24.f);
    EXPECT_FLOAT_EQ(sprite.height, 30.f / 128);
    EXPECT_EQ(uv, Rect(10, 20, 12, 15));
    EXPECT_EQ(font.GetCharWidth('A'), 26.f);
    // GetFontHeight ignores the correction scale, while GetCharWidth applies it.
    EXPECT_EQ(font.GetFontHeight(), 24.f);
}

TEST_F(FontExTest, MissingGlyphFallsBackToReplacementThenSpaceThenNothing) {
    struct Case {
        const char* name;
        std::string description;
        float width;  // advance reported for a code the font lacks
        bool found;
    };
    const std::string space = "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=8\n";
    // Id -1 marks the replacement glyph. It is preferred to the space, so the first case expects
    // the advance 11 although a space of 8 is present too.
    const std::string replacement = "char id=-1 x=100 y=0 width=10 height=20 xoffset=0 yoffset=4 xadvance=11\n";
    // The last font does have a glyph, 'A' with advance 4, but an arbitrary character is no
    // fallback, so a missing code gets width 0.
    const Case cases[] = {
        {"replacement glyph", "common scaleW=256 scaleH=128\n" + space + replacement, 11.f, true},
        {"space only", "common scaleW=256 scaleH=128\n" + space, 8.f, true},
        {"neither", "common scaleW=256 scaleH=128\nchar id=65 width=3 height=3 xadvance=4\n", 0.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GUIBase_FontEx& font = MakeFont(c.description);
        EXPECT_EQ(font.GetCharWidth(0x4E00), c.width);
        // The outputs start with values other than zero, so the checks below prove that a failed
        // lookup clears them and does not merely leave them alone.
        float width = -1.f;
        Rect sprite(1, 1, 1, 1), uv(1, 1, 1, 1);
        EXPECT_EQ(font.GetCharDescription(0x4E00, width, sprite, uv, true, false, true), c.found);
        if (!c.found) {
            EXPECT_EQ(width, 0.f);
            EXPECT_EQ(sprite, Rect());
            EXPECT_EQ(uv, Rect());
        }
    }
}

// Every damaged input parses to the end without reading past it (the sanitizer build checks the
// reads), keeps what is sound and names the bad line.
TEST_F(FontExTest, DamagedDescriptionsNeverReadPastTheirEnd) {
    struct Case {
        const char* name;
        std::string text;
        size_t characters;
        int lineHeight;
        int warnings;  // lines reported
    };
    const std::string full = ReadFixture("Sample.fnt.txt");
    // The literal holds a NUL in the middle, so its length has to come from sizeof, less one for
    // the terminator; building a string from the bare pointer would stop after "id=6". The NUL
    // spoils that id, so only character 7 is kept.
    static constexpr char kWithNul[] = "common lineHeight=30\nchar id=6\0 x=1\nchar id=7";
    // Warnings count lines, not fields, and a bad field does not discard its whole line unless the
    // id is lost. The truncated cases cut inside "xadvance=13": 10 characters leave "xadvance=1",
    // still a valid integer and no warning, 9 leave an empty value, and 8 leave a bare key. The
    // character on the cut line is kept in all three.
    const Case cases[] = {
        {"empty", "", 0, 0, 0},
        {"only separators", " = == \n\n=", 0, 0, 0},
        {"kind without fields", "char\ncommon\nkerning\ninfo", 0, 0, 1},
        {"key as the last field", "common lineHeight", 0, 0, 1},
        {"key with an empty value", "common lineHeight= base=3", 0, 0, 1},
        {"value that is no integer", "common lineHeight=3x base=4", 0, 0, 1},
        {"value out of range", "common lineHeight=99999999999", 0, 0, 1},
        {"doubled sign", "common lineHeight=+-3", 0, 0, 1},
        {"plus sign", "common lineHeight=+30", 0, 30, 0},
        {"char without id", "char x=1 y=2 width=3", 0, 0, 1},
        {"char with a bad id", "char id=abc x=1 width=3", 0, 0, 1},
        {"keys before id", "char x=5 id=3 width=4", 1, 0, 1},
        {"kerning before its character", "kerning first=65 second=86 amount=-2\nchar id=65", 1, 0, 1},
        {"kerning without second", "char id=65\nkerning first=65 amount=-2", 1, 0, 1},
        {"carriage returns", "common lineHeight=30\r\nchar id=65 x=1\r\rchar id=66 x=2\r", 2, 30, 0},
        {"embedded NUL", std::string(kWithNul, sizeof(kWithNul) - 1), 1, 30, 1},
        {"truncated in a value", full.substr(0, full.find("xadvance=13") + 10), 3, 32, 0},
        {"truncated after the equals sign", full.substr(0, full.find("xadvance=13") + 9), 3, 32, 1},
        {"truncated after a key", full.substr(0, full.find("xadvance=13") + 8), 3, 32, 1},
        {"upper-case kinds are other kinds", "COMMON lineHeight=30\nChar id=65", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that warnings from earlier rows are not counted again.
        log.Clear();
        // An exact-size copy: a read past the end is a heap overflow the sanitizer reports.
        std::unique_ptr<char[]> exact(new char[c.text.size() + 1]);
        std::copy(c.text.begin(), c.text.end(), exact.get());
        GUIBase_FontEx& font = MakeFont("");
        // The view carries its own length, so an embedded NUL is ordinary input and does not end
        // the text.
        font.ParseFNTFile(std::string_view(exact.get(), c.text.size()));
        EXPECT_EQ(font.CharSet().Characters.size(), c.characters);
        EXPECT_EQ(font.CharSet().LineHeight, c.lineHeight);
        EXPECT_EQ(log.Count(LogLevel::Warning, "Font description"), c.warnings) << log.Text();
        EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    }
}

TEST_F(FontExTest, CreationCopiesTheMaterialAndReportsWhatIsMissing) {
    // Built by hand here, since the test needs its own pointer to the material to compare with the
    // font's.
    auto shared = Material::Create("GUI/Text Shader");
    shared->SetMainTexture(Texture2D::Create(256, 128));
    SceneObject& object = SceneObject::Create("Font");
    object.SetActive(false);
    GUIBase_FontEx& font = object.AddComponent<GUIBase_FontEx>();
    font.m_Material = shared;
    font.m_FontDescriptionFile = std::make_shared<TextAsset>(ReadFixture("Sample.fnt.txt"));
    object.SetActive(true);
    ASSERT_NE(font.fontMaterial(), nullptr);
    // The font works on its own copy of the material, but both still share one texture.
    EXPECT_NE(font.fontMaterial(), shared);
    EXPECT_EQ(font.fontMaterial()->MainTexture(), shared->MainTexture());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    // This object is active from the start, so the font is created inside AddComponent, before a
    // field could be set. It therefore finds neither material nor description, and must still
    // answer lookups.
    SceneObject& bare = SceneObject::Create("Bare");
    GUIBase_FontEx& empty = bare.AddComponent<GUIBase_FontEx>();
    EXPECT_TRUE(log.Contains("Can not load or instatiate material for font..."));
    EXPECT_EQ(log.Count(LogLevel::Info, "FontDescriptionFile -- was not found"), 1);
    EXPECT_TRUE(empty.CharSet().Characters.empty());
    EXPECT_EQ(empty.GetCharacterInfo('A'), nullptr);
    EXPECT_EQ(empty.GetCharWidth('A'), 0.f);
    // Without a character set the height falls back to 50 and the log says so, while lookups give
    // null and widths zero.
    EXPECT_EQ(empty.GetFontHeight(), 50.f);
    EXPECT_TRUE(log.Contains("FontEx - GetFontHeight : No charset !!!"));
}

TEST_F(FontExTest, StoredTableRebuildsTheMapWithLaterDuplicatesWinning) {
    GUIBase_FontEx& font = MakeFont("");
    // Replaces the table behind an empty font, so the lookup has to build its map from it. Both
    // rows are for character 65 with advances 5 and 9, and the later one must win.
    font.m_CharSet._CharTable = {{65, 1, 1, 1, 1, 0, 0, 5, {}}, {65, 2, 2, 2, 2, 0, 0, 9, {}}};
    EXPECT_EQ(font.GetCharWidth('A'), 9.f);
}

}  // namespace
}  // namespace game
