// Labels and text areas in every shipped language, with the shipped fonts and texts, drawn
// through the null renderer.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TextWidgetFixture.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GameTexts.h"

namespace test {
namespace {

using engine::LogLevel;
using engine::RenderCallType;
using engine::Vector2;
using game::GUIBase_FontBase;
using game::GUIBase_FontEx;
using game::SystemLanguage;
using game::TextDatabase;

// Runs two labels and a text area through each shipped language and checks what they draw. The
// constructor swaps the small cell font's manager for the shipped one, while the widgets still
// start with the cell font's material. For each language the test reloads the texts, announces the
// change and steps one frame, then compares fonts, materials, sprite counts and line widths with
// the font that the manager now gives.
class TextWidgetsLanguagesTest : public TextWidgetTest {
protected:
    // The base constructor has already built the cell font's manager. It is destroyed at once,
    // before the prefab brings its own, and fonts must not be used afterwards.
    TextWidgetsLanguagesTest() {
        // The shipped font set-up replaces the cell font's manager.
        engine::DestroyImmediate(fonts->Owner());
        auto prefab = engine::Resources::Load<engine::Prefab>("Fonts/FontManager");
        // A prefab that fails to load is not reported here; the test's first assertion catches the
        // lack of a manager.
        if (prefab) engine::Instantiate(*prefab);
    }

    // The font's own glyph for every character of the text (no replacement glyph, no space stand-in).
    static bool HasEveryGlyph(GUIBase_FontEx& font, const std::string& text, std::string& missing) {
        for (int code : GUIBase_FontBase::CharacterCodes(text)) {
            if (code == '\n') continue;
            const auto* glyph = font.GetCharacterInfo(code);
            if (glyph == nullptr || glyph->Char != code) missing += " U+" + std::to_string(code);
        }
        // The caller must pass an empty string, as any earlier content would count as a missing
        // glyph.
        return missing.empty();
    }
};

TEST_F(TextWidgetsLanguagesTest, EveryLanguageDrawsItsTextsWithItsOwnFont) {
    ASSERT_NE(game::QVFontManager::Instance(), nullptr) << log.Text();
    game::GUIBase_Label& objective = MakeLabel("Objective", Vector2(200, 40), "");
    objective.m_FontName = "NewFont";
    objective.m_TextID = game::GameTexts::Objective;
    game::GUIBase_Label& notice = MakeLabel("Notice", Vector2(480, 200), "");
    notice.m_FontName = "NewFont";
    notice.m_TextID = game::GameTexts::ShopUnlocked;  // two lines
    notice.m_Alignment = game::GUIBase_Label::Center;
    game::GUIBase_TextArea& story = MakeTextArea("Story", Vector2(480, 420), 420, 200, "");
    story.m_TextID = game::GameTexts::NonStoryObjective;
    story.m_Alignment = game::GUIBase_TextArea::Justify;
    ShowLayout();

    for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::French, SystemLanguage::German,
                                    SystemLanguage::Italian, SystemLanguage::Japanese, SystemLanguage::Korean,
                                    SystemLanguage::Chinese}) {
        const std::string name(TextDatabase::LanguageName(language));
        SCOPED_TRACE(name);
        log.Clear();
        ASSERT_TRUE(TextDatabase::GetInstance()->Reload(language));
        // Reload changes the texts; this call tells the GUI about it, and the Step below lets the
        // widgets rebuild and draw.
        game::QVGuiManager::OnLanguageChanged(name);
        // Leaves just the draw calls of the coming frame to be examined.
        Backend().Clear();
        Step();
        EXPECT_EQ(log.ErrorCount() + log.Count(LogLevel::Warning), 0) << log.Text();

        // Fetched again for each language, since the same name can give a different font after the
        // change.
        auto* expected = dynamic_cast<GUIBase_FontEx*>(game::QVFontManager::GetFont("NewFont"));
        ASSERT_NE(expected, nullptr);
        const std::string materialName = expected->fontMaterial()->MaterialName();
        std::set<std::string> drawnMaterials;
        for (const engine::RenderCall* call : Backend().Of(RenderCallType::DrawMesh))
            drawnMaterials.insert(call->materialName);
        // The names are in a set, so 1 means at least one draw call used the material.
        EXPECT_EQ(drawnMaterials.count(materialName), 1u) << "the frame draws with " << materialName;

        for (game::GUIBase_Label* label : {&objective, &notice}) {
            SCOPED_TRACE(label->Owner().Name());
            EXPECT_EQ(label->Font(), expected);
            EXPECT_FALSE(label->RegenerationNeeded());
            const std::string& text = label->GetText();
            std::string missing;
            EXPECT_TRUE(HasEveryGlyph(*expected, text, missing)) << missing;
            // A label reserves a sprite for each character code, spaces and line breaks included:
            // "A B" needs three.
            EXPECT_EQ(label->Widget()->ReservedSpritesSize(),
                      static_cast<int>(GUIBase_FontBase::CharacterCodes(text).size()));
            EXPECT_EQ(label->Widget()->GetMaterial()->MaterialName(), materialName);
            EXPECT_GT(label->Widget()->GetWidth(), 0.f);
        }
        EXPECT_GT(notice.Widget()->GetHeight(), objective.Widget()->GetHeight()) << "two lines";

        EXPECT_EQ(story.Font(), expected);
        std::string missing;
        EXPECT_TRUE(HasEveryGlyph(*expected, story.m_Text, missing)) << missing;
        int glyphs = 0;
        // A text area reserves sprites just for visible characters, so "A B" needs two here.
        for (int code : GUIBase_FontBase::CharacterCodes(story.m_Text)) glyphs += code != ' ' && code != '\n';
        EXPECT_EQ(story.Widget()->ReservedSpritesSize(), glyphs);
        EXPECT_EQ(story.Widget()->GetMaterial()->MaterialName(), materialName);
        // Wraps the text again with the area's width of 420 and its own scale, to look at the
        // single lines.
        const auto lines = game::GUIBase_TextArea::GetLines(GUIBase_FontBase::CharacterCodes(story.m_Text), *expected,
                                                            story.m_Alignment, 420, story.m_TextScale, 0);
        // At least two lines show that wrapping took place; a single short line would pass the
        // width check without testing it.
        EXPECT_GE(lines.size(), 2u) << "wrapped to the area";
        for (const auto& line : lines) EXPECT_LE(line.m_Size.x, 420.f);
    }
}

}  // namespace
}  // namespace test
