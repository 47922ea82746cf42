/*
 * Checks where labels put their glyphs and when they rebuild them. A test makes labels in a hidden
 * layout, shows it, and reads the quads back from the label's widget, one sprite slot per
 * character. Changing the text only marks a label for regeneration; the quads follow in the next
 * frame while the layout is visible. In the test font 'A' is 10 wide, 'B' 12 and a space 6, and a
 * glyph is 20 tall, so the expected positions can be worked out by hand. Font lookup by name and
 * language is checked at the end.
 */
#include "game/gui/GUIBase_Label.h"

#include <gtest/gtest.h>

#include "TextWidgetFixture.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GameTexts.h"

namespace test {
namespace {

using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;
using game::GUIBase_Label;

TEST_F(TextWidgetTest, LabelAnchorPlacesTheTopLeftCorner) {
    struct Case {
        GUIBase_Label::E_AnchorPoint anchor;
        Vector2 topLeft;  // of a 40 x 20 text at (100, 50)
    };
    // y grows downwards. The anchor names the point of the text that lies at (100, 50), so
    // MiddleCenter moves the corner by half the size, to (100 - 20, 50 - 10) = (80, 40), and
    // LowerRight by the full size, to (60, 30).
    const Case cases[] = {
        {GUIBase_Label::UpperLeft, {100, 50}},  {GUIBase_Label::UpperCenter, {80, 50}},
        {GUIBase_Label::UpperRight, {60, 50}},  {GUIBase_Label::MiddleLeft, {100, 40}},
        {GUIBase_Label::MiddleCenter, {80, 40}}, {GUIBase_Label::MiddleRight, {60, 40}},
        {GUIBase_Label::LowerLeft, {100, 30}},  {GUIBase_Label::LowerCenter, {80, 30}},
        {GUIBase_Label::LowerRight, {60, 30}},
    };
    std::vector<GUIBase_Label*> labels;
    for (const Case& c : cases) labels.push_back(&MakeLabel("Label", Vector2(100, 50), "AAAA", c.anchor));
    ShowLayout();
    for (size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(static_cast<int>(cases[i].anchor));
        const game::GUIBase_Widget& widget = *labels[i]->Widget();
        EXPECT_FALSE(labels[i]->RegenerationNeeded());
        EXPECT_FLOAT_EQ(widget.GetWidth(), 40.f);
        EXPECT_FLOAT_EQ(widget.GetHeight(), 20.f);
        // Asserted, because the loop below reads slots 0 to 3.
        ASSERT_EQ(widget.ReservedSpritesSize(), 4);
        for (int g = 0; g < 4; ++g) {
            const Vector3 centre = SlotCentre(widget, g);
            // A glyph's centre is half its width past its left edge: for UpperRight, glyph 3 lies
            // at 60 + 5 + 30 = 95.
            EXPECT_FLOAT_EQ(centre.x, cases[i].topLeft.x + 5.f + 10.f * static_cast<float>(g));
            EXPECT_FLOAT_EQ(centre.y, cases[i].topLeft.y + 10.f);
        }
    }
    // The glyph's atlas rectangle (10, 20, 10, 20), y from the top of the 256 x 128 atlas.
    const game::QVGuiSprite& quad = *labels[0]->Widget()->GetSprite(0);
    EXPECT_FLOAT_EQ(quad.LowerLeftUV().x, 10.f / 256.f);
    // v counts from the bottom, so the lower edge of the rectangle, 20 + 20 = 40 pixels from the
    // top, becomes 1 - 40 / 128 = 0.6875.
    EXPECT_FLOAT_EQ(quad.LowerLeftUV().y, 1.f - 40.f / 128.f);
    EXPECT_EQ(log.ErrorCount() + log.Count(LogLevel::Warning), 0) << log.Text();
}

TEST_F(TextWidgetTest, LabelLinesAlignAndKeepTheirSpacing) {
    struct Case {
        GUIBase_Label::E_TextAlignment alignment;
        float secondLineStart;  // from the left edge; the first line "AB" is 22 wide, the second "A" 10
    };
    // The second line is 22 - 10 = 12 narrower than the first, so it starts 0, 6 or 12 to the
    // right, as the alignment is left, centre or right.
    const Case cases[] = {{GUIBase_Label::Left, 0.f}, {GUIBase_Label::Center, 6.f}, {GUIBase_Label::Right, 12.f}};
    std::vector<GUIBase_Label*> labels;
    for (const Case& c : cases) {
        GUIBase_Label& label = MakeLabel("Lines", Vector2(100, 50), "AB\nA", GUIBase_Label::UpperLeft);
        label.m_Alignment = c.alignment;
        label.m_LineSpace2 = 10.f;  // 10 % of the 128-pixel atlas
        labels.push_back(&label);
    }
    ShowLayout();
    for (size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(static_cast<int>(cases[i].alignment));
        const game::GUIBase_Widget& widget = *labels[i]->Widget();
        EXPECT_FLOAT_EQ(widget.GetWidth(), 22.f);
        // Two lines of 20 plus the extra space of 10 % of 128, which is 12.8. The space comes
        // between the lines and not after the last.
        EXPECT_FLOAT_EQ(widget.GetHeight(), 52.8f);
        // A, B, the line feed's empty quad, A.
        ASSERT_EQ(widget.ReservedSpritesSize(), 4);
        EXPECT_FLOAT_EQ(SlotCentre(widget, 1).x, 100.f + 10.f + 6.f);
        // The line feed keeps a slot of zero width, so slot numbers match positions in the text
        // and the second 'A' is slot 3.
        EXPECT_EQ(widget.GetSpriteSlot(2)->m_Width, 0.f);
        EXPECT_FLOAT_EQ(SlotCentre(widget, 3).x, 100.f + cases[i].secondLineStart + 5.f);
        EXPECT_FLOAT_EQ(SlotCentre(widget, 3).y, 50.f + 10.f + 20.f + 12.8f);
    }
}

TEST_F(TextWidgetTest, LabelRebuildsLazilyFromIdsAndLiterals) {
    GUIBase_Label& label = MakeLabel("Caption", Vector2(200, 100), "AB");
    // Frames pass while the layout is still hidden, and the label must stay marked without
    // building a quad.
    Step();
    Step();
    EXPECT_TRUE(label.RegenerationNeeded()) << "hidden: nothing is built yet";
    EXPECT_EQ(label.Widget()->ReservedSpritesSize(), 0);
    ShowLayout();
    EXPECT_EQ(label.Widget()->ReservedSpritesSize(), 2);

    label.SetNewText(std::string("AB"));
    EXPECT_FALSE(label.RegenerationNeeded()) << "the same literal changes nothing";
    label.SetNewText(std::string("ABA"));
    // SetNewText only sets the mark; the third quad appears after the next Step().
    EXPECT_TRUE(label.RegenerationNeeded());
    Step();
    EXPECT_EQ(label.Widget()->ReservedSpritesSize(), 3);
    // "ABA" is 10 + 12 + 10 wide.
    EXPECT_FLOAT_EQ(label.Widget()->GetWidth(), 32.f);

    // A text id: the English text of the radar caption, "Range 10 m"; letters the font lacks draw
    // the replacement glyph (8 wide), the spaces 6.
    label.SetNewText(game::GameTexts::RadarLowRange);
    // Setting an id empties the literal, so the text comes from the database alone.
    EXPECT_EQ(label.m_Text, "");
    Step();
    EXPECT_EQ(label.GetText(), "Range 10 m");
    EXPECT_EQ(label.Widget()->ReservedSpritesSize(), 10);
    // Eight letters and digits at 8 plus two spaces at 6 make 76. The spaces count among the ten
    // quads, since a label reserves a slot for them too.
    EXPECT_FLOAT_EQ(label.Widget()->GetWidth(), 8.f * 8.f + 2.f * 6.f);
    // Setting the id already in use does not mark the label, just as with an equal literal.
    label.SetNewText(game::GameTexts::RadarLowRange);
    EXPECT_FALSE(label.RegenerationNeeded());

    // Clearing also goes through a rebuild: the id is 0 at once, the quads are gone after the
    // frame.
    label.Clear();
    EXPECT_EQ(label.m_TextID, 0);
    Step();
    EXPECT_EQ(label.Widget()->ReservedSpritesSize(), 0);
    EXPECT_FALSE(label.RegenerationNeeded());
    EXPECT_EQ(log.ErrorCount() + log.Count(LogLevel::Warning), 0) << log.Text();
}

// A label keeps its measuring lists between texts: a new text must be laid out exactly as a fresh
// label lays it out, whatever the previous text left in them (more lines, more glyphs, none).
TEST_F(TextWidgetTest, LabelLaysOutANewTextAsAFreshLabelDoes) {
    struct Case {
        const char* before;
        const char* after;
    };
    // The pairs go from more lines to fewer, from one line to two, from more glyphs to fewer, to
    // an empty text and from an empty one.
    const Case cases[] = {{"AB\nA\nAB", "AAAA"}, {"AAAA", "A\nAB"}, {"ABABAB", "B"}, {"AB", ""}, {"", "BA\nA"}};
    struct Pair {
        GUIBase_Label* reused;
        GUIBase_Label* fresh;
    };
    std::vector<Pair> pairs;
    for (const Case& c : cases) {
        GUIBase_Label& reused = MakeLabel("Reused", Vector2(100, 50), c.before, GUIBase_Label::UpperLeft);
        reused.m_Alignment = GUIBase_Label::Center;
        // The fresh label has the same x and alignment but sits 100 lower, the difference added
        // back when the y positions are compared.
        GUIBase_Label& fresh = MakeLabel("Fresh", Vector2(100, 150), c.after, GUIBase_Label::UpperLeft);
        fresh.m_Alignment = GUIBase_Label::Center;
        pairs.push_back({&reused, &fresh});
    }
    ShowLayout();
    for (const Pair& p : pairs) {
        // Must run before the text changes, so that the lists hold the old text's measurements
        // right up to the switch.
        p.reused->MeasureText();  // measures through the same lists
        p.reused->SetNewText(std::string(p.fresh->m_Text));
    }
    Step();
    for (size_t i = 0; i < pairs.size(); ++i) {
        SCOPED_TRACE(std::string(cases[i].before) + " -> " + cases[i].after);
        const game::GUIBase_Widget& reused = *pairs[i].reused->Widget();
        const game::GUIBase_Widget& fresh = *pairs[i].fresh->Widget();
        EXPECT_FALSE(pairs[i].reused->RegenerationNeeded());
        EXPECT_FLOAT_EQ(reused.GetWidth(), fresh.GetWidth());
        EXPECT_FLOAT_EQ(reused.GetHeight(), fresh.GetHeight());
        EXPECT_EQ(pairs[i].reused->LineSize(), pairs[i].fresh->LineSize());
        // Asserted, because the loop reads the same slot numbers from both widgets.
        ASSERT_EQ(reused.ReservedSpritesSize(), fresh.ReservedSpritesSize());
        for (int g = 0; g < reused.ReservedSpritesSize(); ++g) {
            EXPECT_FLOAT_EQ(SlotCentre(reused, g).x, SlotCentre(fresh, g).x) << "glyph " << g;
            EXPECT_FLOAT_EQ(SlotCentre(reused, g).y + 100.f, SlotCentre(fresh, g).y) << "glyph " << g;
            EXPECT_FLOAT_EQ(reused.GetSpriteSlot(g)->m_Width, fresh.GetSpriteSlot(g)->m_Width) << "glyph " << g;
        }
    }
    EXPECT_EQ(log.ErrorCount() + log.Count(LogLevel::Warning), 0) << log.Text();
}

TEST_F(TextWidgetTest, LabelWithoutFontWarnsOnceAndDrawsNothing) {
    // Removed before the label exists, so no font can be found for it.
    fonts->m_DefaultFont = nullptr;
    GUIBase_Label& label = MakeLabel("Orphan", Vector2(10, 10), "AB");
    ShowLayout();
    // A further frame gives the label another chance to warn, yet the count must stay at one. The
    // message names the widget by its full path.
    Step();
    EXPECT_EQ(log.Count(LogLevel::Warning, "GUIBase_Label have not a font assigned Platform/Pivot/Layout/Orphan"), 1)
        << log.Text();
    EXPECT_EQ(label.Widget()->ReservedSpritesSize(), 0);
}

TEST_F(TextWidgetTest, LanguageSwitchTakesTheFontOfTheLanguage) {
    // Uses the same cells as the default font, so the quad count stays at 2 after the switch and
    // only the font and its material tell the two apart.
    game::GUIBase_FontEx& korean = MakeFont("KoreanCells", kCellFont);
    game::QVFontManager::FontSetup setup;
    setup.m_FontName = "Title";
    setup.m_Default = font;
    setup.m_Korean = &korean;
    fonts->m_Fonts = {setup};
    GUIBase_Label& label = MakeLabel("Title", Vector2(100, 100), "AB");
    // Set before the layout is shown, so that the label looks up its font under this name.
    label.m_FontName = "Title";
    ShowLayout();
    EXPECT_EQ(label.Font(), font);

    // The texts are reloaded in the new language before the change is announced.
    ASSERT_TRUE(game::TextDatabase::GetInstance()->Reload(game::SystemLanguage::Korean));
    game::QVGuiManager::OnLanguageChanged("Korean");
    // The announcement replaces the font at once; the widget's material and quads are checked only
    // after the next frame.
    EXPECT_EQ(label.Font(), &korean);
    Step();
    EXPECT_EQ(label.Widget()->GetMaterial()->MaterialName(), "KoreanCells");
    EXPECT_EQ(label.Widget()->ReservedSpritesSize(), 2);

    // The old debug switch asks for the font named "default": no setup, the manager's default.
    game::QVGuiManager::OnLanguageChanged("English.Old");
    EXPECT_EQ(label.Font(), font);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
}  // namespace test
