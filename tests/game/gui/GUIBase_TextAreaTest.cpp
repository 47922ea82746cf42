/*
 * Checks how a text area breaks text into lines and turns them into quads. GetLines is tested
 * first, as a function of character codes, font, alignment, width, scale and line space, with no
 * widget involved. The later tests show a whole area and read its sprite slots, which hold one
 * quad per drawn glyph and none for spaces or line feeds. Empty text and a missing font are
 * covered at the end.
 */
#include "game/gui/GUIBase_TextArea.h"

#include <gtest/gtest.h>

#include "TextWidgetFixture.h"
#include "game/gui/GUIBase_Widget.h"

namespace test {
namespace {

using engine::LogLevel;
using engine::Vector2;
using game::GUIBase_FontBase;
using game::GUIBase_TextArea;
using Align = game::GUIBase_TextArea::HorizontalTextAlignment;

struct Expected {
    // Positions in the character codes, with end exclusive: "AA AB" on one line is 0 to 5.
    int start, end;
    float x;           // offset from the block's left edge
    float y;           // the line centre's offset from the block's top
    // Larger than the font's space only on justified lines or under a horizontal scale.
    float spaceWidth;  // per space when drawn
    bool endOfParagraph;
};

// Cell font: space 6, 'A' 10, 'B' 12, 'W' 60, glyphs 20 tall.
TEST_F(TextWidgetTest, TextAreaWrapsAlignsAndJustifies) {
    struct Case {
        const char* name;
        std::string text;
        Align alignment;
        float maxWidth;
        Vector2 scale;
        float lineSpace;
        std::vector<Expected> lines;
        int warnings;
    };
    // "AAA AAA" is 66 wide and breaks at 40. The space at index 3 belongs to neither line, so they
    // are 0 to 3 and 4 to 7, each 30 wide and 5 from the left when centred. With glyphs 20 tall
    // the line centres are at 10 and 30. A line space of 0.5 adds half a line, 10, which puts the
    // second centre at 40. Under scale 2 a space is 12 and "AA" 40, so "AA AA" no longer fits into
    // 50.
    const Case cases[] = {
        {"fits", "AA AB", Align::Left, 100, {1, 1}, 0, {{0, 5, 0, 10, 6, true}}, 0},
        {"breaks at the last space", "AAA AAA", Align::Left, 40, {1, 1}, 0,
         {{0, 3, 0, 10, 6, false}, {4, 7, 0, 30, 6, true}}, 0},
        {"centre", "AAA AAA", Align::Center, 40, {1, 1}, 0, {{0, 3, 5, 10, 6, false}, {4, 7, 5, 30, 6, true}}, 0},
        {"right", "AAA AA", Align::Right, 40, {1, 1}, 0, {{0, 3, 10, 10, 6, false}, {4, 6, 20, 30, 6, true}}, 0},
        // "AA AA" is 46 wide: its one space takes the 4 pixels left; the paragraph's last line stays.
        {"justify", "AA AA AA AA", Align::Justify, 50, {1, 1}, 0,
         {{0, 5, 0, 10, 10, false}, {6, 11, 0, 30, 6, true}}, 0},
        {"justify paragraphs", "AA AA AA\nAA", Align::Justify, 50, {1, 1}, 0,
         {{0, 5, 0, 10, 10, false}, {6, 8, 0, 30, 6, true}, {9, 11, 0, 50, 6, true}}, 0},
        {"no space: breaks before the character", "AAAAA", Align::Left, 30, {1, 1}, 0,
         {{0, 3, 0, 10, 6, false}, {3, 5, 0, 30, 6, true}}, 0},
        {"two line feeds make no blank line", "A\n\nA", Align::Left, 100, {1, 1}, 0,
         {{0, 1, 0, 10, 6, true}, {3, 4, 0, 30, 6, true}}, 0},
        {"spaces at both ends are trimmed", "  AA  ", Align::Right, 100, {1, 1}, 0, {{2, 4, 80, 10, 6, true}}, 0},
        {"line space", "A\nA", Align::Left, 100, {1, 1}, 0.5f, {{0, 1, 0, 10, 6, true}, {2, 3, 0, 40, 6, true}}, 0},
        {"scale", "AA AA", Align::Left, 50, {2, 1}, 0, {{0, 2, 0, 10, 12, false}, {3, 5, 0, 30, 12, true}}, 0},
        // A glyph wider than the area stands alone on its line, and wrapping ends.
        {"glyph wider than the area", "AWA", Align::Left, 30, {1, 1}, 0,
         {{0, 1, 0, 10, 6, false}, {1, 2, 0, 30, 6, false}, {2, 3, 0, 50, 6, true}}, 1},
        {"only wide glyphs", "WW W", Align::Left, 30, {1, 1}, 0,
         {{0, 1, 0, 10, 6, false}, {1, 2, 0, 30, 6, false}, {3, 4, 0, 50, 6, true}}, 3},
        {"only spaces", "    ", Align::Left, 100, {1, 1}, 0, {}, 0},
        {"empty", "", Align::Left, 100, {1, 1}, 0, {}, 0},
        {"no width", "AA", Align::Left, 0, {1, 1}, 0, {}, 0},
        {"zero scale", "AA", Align::Left, 100, {0, 0}, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // The text is turned into character codes first, since line indices refer to codes.
        const auto lines = GUIBase_TextArea::GetLines(GUIBase_FontBase::CharacterCodes(c.text), *font, c.alignment,
                                                      c.maxWidth, c.scale, c.lineSpace);
        // Asserted, because the loop indexes the expected lines by the same number.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lines[i].m_StartIndex, c.lines[i].start);
            EXPECT_EQ(lines[i].m_EndIndex, c.lines[i].end);
            EXPECT_FLOAT_EQ(lines[i].m_Offset.x, c.lines[i].x);
            EXPECT_FLOAT_EQ(lines[i].m_Offset.y, c.lines[i].y);
            EXPECT_FLOAT_EQ(lines[i].m_SpaceWidth, c.lines[i].spaceWidth);
            EXPECT_EQ(lines[i].m_EndOfParagraph, c.lines[i].endOfParagraph);
        }
        EXPECT_EQ(log.Count(LogLevel::Warning, "Can't generate line for character: W"), c.warnings) << log.Text();
    }

    log.Clear();
    // 7 is no value of the enumeration: the result is empty even for text that would fit, and the
    // value appears in the log.
    EXPECT_TRUE(GUIBase_TextArea::GetLines(GUIBase_FontBase::CharacterCodes("AA"), *font, static_cast<Align>(7), 100,
                                           {1, 1}, 0)
                    .empty());
    EXPECT_TRUE(log.Contains("Unknown Horizontal text alignment !!!! 7"));
}

TEST_F(TextWidgetTest, TextAreaDrawsOneQuadPerGlyphInItsBlock) {
    // The position is the centre of the block, so its top-left corner is (200 - 50, 100 - 30) =
    // (150, 70).
    GUIBase_TextArea& area = MakeTextArea("Area", Vector2(200, 100), 100, 60, "AB\nB A");
    area.m_Alignment = Align::Center;
    ShowLayout();
    const game::GUIBase_Widget& widget = *area.Widget();
    EXPECT_FALSE(area.RegenerationNeeded());
    // A, B, then B and A: spaces move the pen without a quad.
    ASSERT_EQ(widget.ReservedSpritesSize(), 4);
    // Block top-left (150, 70); line 1 "AB" is 22 wide, centred at offset 39.
    EXPECT_FLOAT_EQ(SlotCentre(widget, 0).x, 150.f + 39.f + 5.f);
    // The first line's centre is 10 below the top edge at 70; the second line's, checked below, is
    // 20 further down, at 100.
    EXPECT_FLOAT_EQ(SlotCentre(widget, 0).y, 80.f);
    EXPECT_FLOAT_EQ(SlotCentre(widget, 1).x, 150.f + 39.f + 10.f + 6.f);
    // Line 2 "B A" is 28 wide at offset 36; 'A' follows B (12) and the space (6).
    EXPECT_FLOAT_EQ(SlotCentre(widget, 3).x, 150.f + 36.f + 18.f + 5.f);
    EXPECT_FLOAT_EQ(SlotCentre(widget, 3).y, 100.f);
    EXPECT_EQ(widget.GetSpriteSlot(1)->m_Width, 12.f);
    EXPECT_EQ(widget.GetSpriteSlot(1)->m_Height, 20.f);

    // Set twice to show that repeating a text does no harm. Two quads remain for three characters,
    // as the space gets none.
    area.SetNewText(std::string("B A"));
    area.SetNewText(std::string("B A"));
    Step();
    EXPECT_EQ(widget.ReservedSpritesSize(), 2);
    area.Clear();
    Step();
    // Clearing a shown area leaves it empty; the temporary text does not come back.
    EXPECT_EQ(widget.ReservedSpritesSize(), 0);
    EXPECT_EQ(log.ErrorCount() + log.Count(LogLevel::Warning), 0) << log.Text();
}

TEST_F(TextWidgetTest, TextAreaWithoutTextShowsTheTemporaryText) {
    GUIBase_TextArea& area = MakeTextArea("Area", Vector2(300, 300), 400, 300, "");
    ShowLayout();
    // An area shown with an empty text takes the temporary text into m_Text itself, so the field
    // no longer reads as empty afterwards.
    EXPECT_EQ(area.m_Text, GUIBase_TextArea::TemporaryText());
    EXPECT_GT(area.Widget()->ReservedSpritesSize(), 0);
}

TEST_F(TextWidgetTest, TextAreaWithoutExtendedFontReportsAndDrawsNothing) {
    // With no default font and no setup named "Missing", the lookup has nothing to fall back on.
    // The area reports its full path and the font's name, and reserves no quads.
    fonts->m_DefaultFont = nullptr;
    GUIBase_TextArea& area = MakeTextArea("Area", Vector2(300, 300), 400, 300, "AB");
    area.m_FontName = "Missing";
    ShowLayout();
    EXPECT_TRUE(log.Contains("Platform/Pivot/Layout/Area Can't load font with name Missing")) << log.Text();
    EXPECT_EQ(area.Widget()->ReservedSpritesSize(), 0);
}

}  // namespace
}  // namespace test
