/*
 * Checks how a font is chosen by name and language, and that the shipped fonts can draw the
 * shipped texts. A lookup goes from the static manager to the set-up with the given name, then to
 * that set-up's font for the language, and falls back to the manager's default font when either is
 * missing. The first tests build managers and fonts by hand, while the last loads the real prefab
 * and reloads the text database for one language after another. The manager instance, text
 * database and resources are shared state, so the shipped-font fixture clears the latter two
 * around its test.
 */
#include "game/gui/QVFontManager.h"

#include <gtest/gtest.h>

#include <exception>
#include <set>
#include <string>
#include <vector>

#include "engine/data/ContentCheck.h"
#include "engine/data/Prefab.h"
#include "game/gui/GUIBase_Font.h"
#include "game/gui/GUIBase_FontEx.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class FontManagerTest : public test::EngineTest {
protected:
    GUIBase_FontEx& MakeFont(const char* name) { return SceneObject::Create(name).AddComponent<GUIBase_FontEx>(); }
};

TEST_F(FontManagerTest, PicksTheFontOfTheLanguageElseTheManagersDefault) {
    GUIBase_FontEx& fallback = MakeFont("Fallback");
    GUIBase_FontEx& titleDefault = MakeFont("TitleDefault");
    GUIBase_FontEx& titleJapanese = MakeFont("TitleJapanese");
    GUIBase_FontEx& titleFrench = MakeFont("TitleFrench");
    log.Clear();
    // Both static calls must work before a manager exists: the font is null and the default name
    // is still "Default".
    EXPECT_EQ(QVFontManager::GetFont("Title", SystemLanguage::English), nullptr) << "no manager";
    EXPECT_EQ(QVFontManager::defaultFontName(), "Default");

    QVFontManager& manager = SceneObject::Create("Fonts").AddComponent<QVFontManager>();
    manager.m_DefaultFont = &fallback;
    QVFontManager::FontSetup title;
    title.m_FontName = "Title";
    title.m_Default = &titleDefault;
    title.m_Japanese = &titleJapanese;
    title.m_French = &titleFrench;
    manager.m_Fonts = {title};
    // The manager registers itself as soon as it is added, with no step needed.
    ASSERT_EQ(QVFontManager::Instance(), &manager);

    struct Case {
        const char* name;
        SystemLanguage language;
        GUIBase_FontBase* expected;
    };
    // English and Spanish use the set-up's m_Default. The other languages have their own entry,
    // and an empty one sends the lookup to the manager's default: Title in Korean gives the
    // fallback, not titleDefault.
    const Case cases[] = {
        {"Title", SystemLanguage::Japanese, &titleJapanese},
        {"Title", SystemLanguage::French, &titleFrench},
        {"Title", SystemLanguage::English, &titleDefault},
        {"Title", SystemLanguage::Spanish, &titleDefault},
        {"Title", SystemLanguage::Korean, &fallback},  // the setup's default does not stand in
        {"Title", SystemLanguage::German, &fallback},
        {"Nobody", SystemLanguage::Japanese, &fallback},
        {"Default", SystemLanguage::English, &fallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::string(TextDatabase::LanguageName(c.language)));
        EXPECT_EQ(QVFontManager::GetFont(c.name, c.language), c.expected);
    }
    // A set-up answers null for a language it has no font for; the manager's fallback in the cases
    // above depends on that null.
    EXPECT_EQ(title.GetFont(SystemLanguage::Korean), nullptr);
    EXPECT_EQ(title.GetFont(SystemLanguage::Italian), nullptr);
    EXPECT_EQ(title.GetFont(SystemLanguage::Spanish), &titleDefault);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(FontManagerTest, SecondManagerRemovesItsObject) {
    QVFontManager& first = SceneObject::Create("Fonts").AddComponent<QVFontManager>();
    first.m_DefaultFontName = "Base";
    SceneObject& other = SceneObject::Create("MoreFonts");
    other.AddComponent<QVFontManager>();
    // The second manager's object is gone only after a step, and the first stays the instance with
    // its own default name.
    Step();
    EXPECT_EQ(QVFontManager::Instance(), &first);
    EXPECT_EQ(SceneObject::Find("MoreFonts"), nullptr);
    EXPECT_EQ(QVFontManager::defaultFontName(), "Base");
}

TEST_F(FontManagerTest, ConsistencyCheckNamesEveryFault) {
    GUIBase_FontEx& font = MakeFont("Font");
    QVFontManager& manager = SceneObject::Create("Fonts").AddComponent<QVFontManager>();
    log.Clear();
    // A missing default font is logged and also throws. The faults further down are only logged,
    // so that one call can report them all.
    EXPECT_THROW(manager.CheckDataConsistency(), std::exception);
    EXPECT_TRUE(log.Contains("Default font is not assigned"));

    manager.m_DefaultFont = &font;
    manager.m_DefaultFontName = "Base";
    QVFontManager::FontSetup big;
    big.m_FontName = "Big";
    big.m_Default = &font;
    QVFontManager::FontSetup reserved;
    reserved.m_FontName = "Default";
    reserved.m_Default = &font;
    QVFontManager::FontSetup bare;
    bare.m_FontName = "Bare";
    // The doubled name is reported once for each of its two entries, which with the reserved name
    // and the missing font makes 2 + 1 + 1 = 4 errors. "Default" is refused for a set-up even
    // though this manager's own default is named "Base".
    manager.m_Fonts = {big, big, reserved, bare};
    log.Clear();
    manager.CheckDataConsistency();
    EXPECT_EQ(log.Count(LogLevel::Error, "Font name Big isn't unique [2]"), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, "'Default' is reserved name and can't be used for other fonts"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Font setup [Bare] doesn't have assigned default font"), 1);
    EXPECT_EQ(log.ErrorCount(), 4) << log.Text();

    manager.m_DefaultFontName = "Default";
    manager.m_Fonts = {big};
    log.Clear();
    manager.CheckDataConsistency();
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(FontManagerTest, PlainFontLooksUpItsStoredTable) {
    GUIBase_Font& font = SceneObject::Create("Old").AddComponent<GUIBase_Font>();
    font.m_FontDscr.m_CharMaxWidth = 20;
    // Two entries share code 65 and the later one wins: its 0.25 times the maximum width of 20
    // gives 5, and its size is 0.1.
    font.m_FontDscr.m_CharTable = {{65, 0.5f, 0.1f, 0.2f, 0.3f, 0.5f}, {65, 0.25f, 0.f, 0.f, 0.1f, 0.1f}};
    float width = -1.f;
    Vector2 pos, size;
    ASSERT_TRUE(font.GetCharDscr(65, width, pos, size));
    EXPECT_FLOAT_EQ(width, 5.f);
    EXPECT_FLOAT_EQ(size.x, 0.1f);
    EXPECT_FALSE(font.GetCharDscr(66, width, pos, size));
    // A failed lookup overwrites the 5 left from the call before with 0, so a caller never keeps a
    // stale width.
    EXPECT_EQ(width, 0.f);
    EXPECT_EQ(font.GetCharWidth(66), 0.f);
    EXPECT_EQ(font.GetCharWidth(32), 0.f) << "no fallback glyph";
}

// The shipped set-up: each language's font holds every character of that language's texts, and
// every glyph lies inside its atlas.
class ShippedFontsTest : public test::EngineTest {
protected:
    ShippedFontsTest() {
        DataPath::SetRoot(KORVANTH_DATA_DIR);
        Resources::Clear();
        TextDatabase::DestroyInstance();
    }
    ~ShippedFontsTest() override {
        TextDatabase::DestroyInstance();
        Resources::Clear();
    }
};

// Collects the distinct code points of a UTF-8 text and expects well-formed input. For 目, the
// bytes E7 9B AE: the lead byte means two more bytes and leaves 7, then 7 * 64 + 0x1B = 0x1DB, and
// 0x1DB * 64 + 0x2E = 0x76EE.
std::set<int> CodePoints(const std::string& utf8) {
    std::set<int> out;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // The mask keeps the payload of the lead byte: 0x1F with one byte following, 0x0F with two
        // and 0x07 with three.
        int cp = extra == 0 ? c : c & (0x3F >> extra);
        // The size check keeps a sequence cut off at the end of the text from reading past it.
        for (int k = 1; k <= extra && i + static_cast<size_t>(k) < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
        out.insert(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

TEST_F(ShippedFontsTest, EachLanguagesFontHoldsItsTexts) {
    EXPECT_EQ(engine::ContentCheck::CheckFile("Resources/Fonts/FontManager.json"), std::vector<std::string>{});
    auto prefab = Resources::Load<Prefab>("Fonts/FontManager");
    ASSERT_NE(prefab, nullptr) << log.Text();
    engine::Instantiate(*prefab);
    QVFontManager* manager = QVFontManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->CheckDataConsistency();
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    TextDatabase* db = TextDatabase::GetInstance();
    for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::French, SystemLanguage::German,
                                    SystemLanguage::Italian, SystemLanguage::Japanese, SystemLanguage::Korean,
                                    SystemLanguage::Chinese}) {
        SCOPED_TRACE(std::string(TextDatabase::LanguageName(language)));
        ASSERT_TRUE(db->Reload(language));
        // No language is passed, so the lookup follows the one just loaded; the reload has to come
        // first.
        auto* font = dynamic_cast<GUIBase_FontEx*>(QVFontManager::GetFont("NewFont"));
        ASSERT_NE(font, nullptr);
        ASSERT_NE(font->fontMaterial(), nullptr);
        auto atlas = font->fontMaterial()->MainTexture();
        ASSERT_NE(atlas, nullptr);
        const auto& set = font->CharSet();
        // Glyph rectangles are given in the pixels of the character set, so they fit the texture
        // only if both sizes agree.
        EXPECT_EQ(atlas->Width(), set.Width);
        EXPECT_EQ(atlas->Height(), set.Height);
        EXPECT_NE(font->GetCharacterInfo(-1), nullptr) << "replacement glyph";
        for (const auto& [code, c] : set.Characters) {
            EXPECT_TRUE(c.X >= 0 && c.Y >= 0 && c.X + c.Width <= set.Width && c.Y + c.Height <= set.Height) << code;
        }
        for (const auto& [id, text] : db->Texts()) {
            for (int cp : CodePoints(text.m_Text)) {
                // A line break is not drawn, so the font needs no glyph for it.
                if (cp == '\n') continue;
                EXPECT_EQ(set.Characters.count(cp), 1u) << "U+" << std::hex << cp << " of text " << std::dec << id;
            }
        }
    }
}

}  // namespace
}  // namespace game
