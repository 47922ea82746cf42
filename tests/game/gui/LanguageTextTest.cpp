// LanguageText fills engine-UI texts from the text database, in the font of the loaded language.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "game/gui/LanguageAndFontManager.h"
#include "game/gui/LanguageText.h"
#include "game/gui/TextDatabase.h"

using namespace game;

namespace {

constexpr int kObjective = 1010060;  // "Objective:" in the shipped texts

// The text database and the font cache outlive a single test, so both are cleared before and
// after. Otherwise a language loaded by one test would still be there in the next.
class LanguageTextTest : public test::EngineTest {
protected:
    LanguageTextTest() {
        DataPath::SetRoot(KORVANTH_DATA_DIR);
        TextDatabase::DestroyInstance();
        Font::ClearCache();
        SceneObject& object = SceneObject::Create("LanguageAndFontManager");
        manager = &object.AddComponent<LanguageAndFontManager>();
        manager->language = SystemLanguage::English;
        manager->font = "Default";
    }
    ~LanguageTextTest() override {
        TextDatabase::DestroyInstance();
        Font::ClearCache();
        Resources::Clear();
    }

    // Adds no Text component. The id is set before the first step, when the component starts and
    // reads it.
    LanguageText& MakeLanguageText(int id) {
        SceneObject& object = SceneObject::Create("Caption");
        LanguageText& text = object.AddComponent<LanguageText>();
        text.TextID = id;
        return text;
    }

    LanguageAndFontManager* manager = nullptr;
};

TEST_F(LanguageTextTest, ItAddsATextWithTheManagersFontAndSizeAndFollowsTheLanguage) {
    LanguageText& caption = MakeLanguageText(kObjective);
    Step();
    Text* text = caption.GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "Objective:");
    EXPECT_EQ(text->FontSize(), 30);
    EXPECT_EQ(text->GetFont(), Font::ForLanguage("Default", "eng"));

    // The test leaves manager->language at English; the caption and its font follow the language
    // loaded in the database. The same Text object is refilled on the next step, so the pointer
    // stays good.
    ASSERT_TRUE(TextDatabase::GetInstance()->Reload(SystemLanguage::Japanese));
    Step();
    EXPECT_EQ(text->GetText(), "目標：");
    EXPECT_EQ(text->GetFont(), Font::ForLanguage("Default", "jpn"));
    EXPECT_TRUE(text->GetFont()->HasCharacter(U'目'));

    ASSERT_TRUE(TextDatabase::GetInstance()->Reload(SystemLanguage::Korean));
    Step();
    EXPECT_EQ(text->GetText(), "목표:");
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(LanguageTextTest, AnExistingTextKeepsItsSizeAndAZeroIdLeavesItAlone) {
    LanguageText& sized = MakeLanguageText(kObjective);
    // Added before the first step, so the LanguageText finds this Text when it starts and fills
    // it, keeping size 18 instead of the manager's 30.
    Text& own = sized.Owner().AddComponent<Text>();
    own.SetFontSize(18);
    LanguageText& untouched = MakeLanguageText(0);
    Text& kept = untouched.Owner().AddComponent<Text>();
    kept.SetText("as set in the scene");
    manager->font.clear();  // no font: texts keep their own
    // Taken before the step so that the comparison shows the font was left alone.
    const auto before = own.GetFont();
    Step();
    EXPECT_EQ(own.GetText(), "Objective:");
    EXPECT_EQ(own.FontSize(), 18);
    EXPECT_EQ(own.GetFont(), before);
    EXPECT_EQ(kept.GetText(), "as set in the scene");
    EXPECT_EQ(manager->GetFont(), nullptr);
}

}  // namespace
