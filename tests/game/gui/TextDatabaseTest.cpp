/*
 * Tests how TextDatabase parses lines, loads files and picks a language. Most tests write small
 * text files into a temporary data folder, then let GetInstance or Reload read them and compare
 * the texts, the log and the reload count. Both fixtures drop the database and clear the resources
 * around each test, because that state is shared by the process. The last test reads the shipped
 * texts instead and compares each language with English.
 */
#include "game/gui/TextDatabase.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "game/gui/GameTexts.h"
#include "game/gui/LanguageAndFontManager.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A data folder of its own per test, holding the text files the test writes.
class TextDatabaseTest : public test::EngineTest {
protected:
    TextDatabaseTest() {
        static int counter = 0;
        // The process id keeps parallel test runs apart, the counter keeps the tests of one
        // process apart.
        m_root = fs::temp_directory_path() /
                 ("korvanth-texts-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(m_root / "Resources/Texts");
        m_previousRoot = DataPath::Root();
        // The root is switched before the database is dropped, so the next GetInstance reads from
        // this test's folder.
        DataPath::SetRoot(m_root);
        Resources::Clear();
        TextDatabase::DestroyInstance();
    }
    ~TextDatabaseTest() override {
        TextDatabase::DestroyInstance();
        Resources::Clear();
        if (!m_previousRoot.empty()) DataPath::SetRoot(m_previousRoot);
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing, which matters inside
        // a destructor.
        fs::remove_all(m_root, ignored);
    }

    // Writes data/Resources/Texts/<name>.txt ("Texts.eng", "Texts_CityMap.fre", ...).
    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps "\r\n" and "\n" exactly as given. The temporary stream closes at the
        // end of the statement, so the file is complete when the test loads it.
        std::ofstream(m_root / "Resources/Texts" / (name + ".txt"), std::ios::binary) << text;
    }
    // Both English files with one text each.
    void WriteEnglish() {
        // The ids show where a text came from: 100 is in both files, 200 just in the main file,
        // 300 just in the city file.
        Write("Texts.eng", "100 main english\n200 main only\n");
        Write("Texts_CityMap.eng", "100 city english\n300 city only\n");
    }

    fs::path m_root;
    fs::path m_previousRoot;
};

TEST_F(TextDatabaseTest, LineGrammar) {
    struct Case {
        const char* name;
        std::string line;
        bool ok;
        int id;
        std::string text;
    };
    // A line without a text, such as a blank or a comment, still counts as ok and gives id -1 with
    // an empty text; ok is false for a malformed id. A negative id such as -5 is parsed here, and
    // it is the file loader that leaves it out.
    const Case cases[] = {
        {"spaces around a line break and a comment", "  1010060   Word \\n  two words  # comment", true, 1010060,
         "Word\ntwo words"},
        {"id only", "1010145", true, 1010145, ""},
        {"id and trailing blanks", "1010145 \t ", true, 1010145, ""},
        {"tab separator", "42\tTabbed text", true, 42, "Tabbed text"},
        {"comment line", "# 100 not a text", true, -1, ""},
        {"comment after the id", "100 visible # hidden", true, 100, "visible"},
        {"blank line", "   \t  ", true, -1, ""},
        {"empty line", "", true, -1, ""},
        {"negative id", "-5 skipped", true, -5, "skipped"},
        {"plus sign", "+7 seven", true, 7, "seven"},
        {"letters", "abc 123", false, -1, ""},
        {"id with letters", "12ab text", false, -1, ""},
        {"id beyond 32 bits", "4294967296 big", false, -1, ""},
        {"doubled sign", "--5 x", false, -1, ""},
        {"several breaks", "1 a \\n \\n b\\n", true, 1, "a\n\nb\n"},
        {"backslash without n", "2 C:\\\\path\\t", true, 2, "C:\\\\path\\t"},
        {"UTF-8 text", "3 Équipement débloqué !", true, 3, "Équipement débloqué !"},
        {"ideographic spaces around the text", "\u3000 6 \u3000決定\u3000\u3000", true, 6, "決定"},
        {"ideographic space inside the text stays", "7 左\u3000右", true, 7, "左\u3000右"},
        {"no-break and thin spaces at the end", "8 Prix\u00A0\u2009", true, 8, "Prix"},
        {"only Unicode blanks", "\u3000\u00A0", true, -1, ""},
        {"a lead byte alone is not a space", "9 x\xE3", true, 9, "x\xE3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Start values that no case expects: a blank line must overwrite them with -1 and "", so
        // an output left untouched shows up.
        int id = 99;
        std::string text = "stale";
        EXPECT_EQ(TextDatabase::ProcessLine(c.line, id, text), c.ok);
        // After a failed parse the outputs are not checked, so callers should not rely on them.
        if (c.ok) {
            EXPECT_EQ(id, c.id);
            EXPECT_EQ(text, c.text);
        }
    }
    // Blanks beside a break go, but the breaks stay: the two in a row after "b" still give an
    // empty line.
    EXPECT_EQ(TextDatabase::RemoveSpacesAroundNewLine("a  \n  b \n\n c"), "a\nb\n\nc");
}

TEST_F(TextDatabaseTest, FileLoadingReportsBadLinesAndDuplicatesAndGoesOn) {
    Write("Texts.eng",
          "\xEF\xBB\xBF"  // byte-order mark
          "# header\r\n"
          "100 first\r\n"
          "oops 1\r"
          "-5 negative\n"
          "\n"
          "100 second\n"
          "200 last without line end");
    TextDatabase::Table table;
    ASSERT_TRUE(TextDatabase::LoadTextFile("Texts/Texts.eng", table));
    // Two entries remain: id 100, stored twice with the later text winning, and id 200. The line
    // with -5 is dropped without an error.
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at(100).m_Text, "second");
    EXPECT_EQ(table.at(100).m_Index, 100);
    EXPECT_EQ(table.at(200).m_Text, "last without line end");
    EXPECT_EQ(table.count(-5), 0u);
    // The one error is the "oops" line; replacing a duplicate is not logged as an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Text();
    EXPECT_TRUE(log.Contains("Parse error in file Texts/Texts.eng on line [3] line is: oops 1")) << log.Text();
    EXPECT_TRUE(log.Contains(
        "Text with ID [100] already exist in text database. Content \"first\" will be replaced by \"second\""));

    TextDatabase::Table none;
    EXPECT_FALSE(TextDatabase::LoadTextFile("Texts/Texts.xyz", none));
    // A missing file returns false and logs at info level, so the error count is still the 1 from
    // the first file.
    EXPECT_EQ(log.Count(LogLevel::Info, "Texts/Texts.xyz -- was not found"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a missing file is no resource error: " << log.Text();

    // An empty file, unlike a missing one, loads successfully and adds nothing.
    Write("Texts.empty", "");
    EXPECT_TRUE(TextDatabase::LoadTextFile("Texts/Texts.empty", none));
    EXPECT_TRUE(none.empty());
}

TEST_F(TextDatabaseTest, CityFileOverridesTheMainFile) {
    WriteEnglish();
    TextDatabase* db = TextDatabase::GetInstance();
    ASSERT_NE(db, nullptr);
    // Id 100 is in both files and the city text wins, which shows that the city file is applied
    // after the main one.
    EXPECT_EQ(db->Item(100), "city english");
    EXPECT_EQ(db->Item(200), "main only");
    EXPECT_EQ((*db)[300], "city only");
    EXPECT_EQ(db->Item(999), "<UNKNOWN TEXT>");
    EXPECT_TRUE(db->Exists(300));
    EXPECT_FALSE(db->Exists(999));
    EXPECT_EQ(db->databaseLangugae(), SystemLanguage::English);
    // The first GetInstance counts as one reload.
    EXPECT_EQ(db->ReloadCount(), 1);
    // The override of id 100 by the city file is logged as a warning, once.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Text with ID [100]"), 1);
    EXPECT_EQ(TextDatabase::GetInstance(), db) << "loaded once";
    EXPECT_EQ(db->ReloadCount(), 1);
}

TEST_F(TextDatabaseTest, LanguagesWithoutTextsLoadEnglish) {
    WriteEnglish();
    // French files are present, yet none of the languages below may pick them up: the fallback is
    // English.
    Write("Texts.fre", "100 français\n");
    Write("Texts_CityMap.fre", "300 ville\n");
    TextDatabase* db = TextDatabase::GetInstance();
    for (SystemLanguage language : {SystemLanguage::Spanish, SystemLanguage::Unknown, SystemLanguage::Russian}) {
        SCOPED_TRACE(std::string(TextDatabase::LanguageName(language)));
        log.Clear();
        // Loading English in place of the requested language is a success, and databaseLangugae
        // then names English, not the language asked for.
        ASSERT_TRUE(db->Reload(language));
        EXPECT_EQ(db->databaseLangugae(), SystemLanguage::English);
        EXPECT_EQ(db->Item(100), "city english");
        EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    }
}

TEST_F(TextDatabaseTest, MissingLocalisedFileFallsBackToItsEnglishFile) {
    WriteEnglish();
    // There is no French city file, so the French main file is combined with the English city
    // file. The fallback works per file, not for the language as a whole.
    Write("Texts.fre", "100 principal français\n200 seulement principal\n");
    TextDatabase* db = TextDatabase::GetInstance();
    log.Clear();
    ASSERT_TRUE(db->Reload(SystemLanguage::French));
    EXPECT_EQ(db->databaseLangugae(), SystemLanguage::French);
    EXPECT_EQ(db->Item(200), "seulement principal");
    // The French text for 100 is loaded first, then replaced by the English city file's entry with
    // the same id.
    EXPECT_EQ(db->Item(100), "city english") << "the English city file still replaces the main file's id";
    EXPECT_EQ(db->Item(300), "city only");
    EXPECT_TRUE(log.Contains("Can't process text file : Texts/Texts_CityMap.fre.\n   So now we try to process "
                             "default language text file."))
        << log.Text();
    // One for the first GetInstance and one for the French reload.
    EXPECT_EQ(db->ReloadCount(), 2);
}

TEST_F(TextDatabaseTest, FailedReloadKeepsThePreviousTable) {
    WriteEnglish();
    Write("Texts.ger", "100 deutsch\n");
    Write("Texts_CityMap.ger", "300 stadt\n");
    TextDatabase* db = TextDatabase::GetInstance();
    ASSERT_TRUE(db->Reload(SystemLanguage::German));
    // With both city files gone, Italian, which has no files here, cannot fall back to a complete
    // English set.
    fs::remove(m_root / "Resources/Texts/Texts_CityMap.eng.txt");
    fs::remove(m_root / "Resources/Texts/Texts_CityMap.ger.txt");
    // Drops loaded resources, so the deleted files cannot still be served from memory.
    Resources::Clear();
    log.Clear();
    EXPECT_FALSE(db->Reload(SystemLanguage::Italian));
    EXPECT_TRUE(log.Contains("Can't process text file : Texts/Texts_CityMap.eng")) << log.Text();
    // The failed reload leaves everything as German set it: the language, the table with "stadt",
    // and the count of 2 from first use and German.
    EXPECT_EQ(db->databaseLangugae(), SystemLanguage::German);
    EXPECT_EQ(db->ReloadCount(), 2);
    EXPECT_EQ(db->Item(300), "stadt");
}

TEST_F(TextDatabaseTest, WithoutEnglishTheFirstUseGivesAnEmptyTable) {
    // The main file alone is not enough. Without a city file the whole load fails, and id 100
    // stays unknown although its line is valid.
    Write("Texts.eng", "100 main\n");
    TextDatabase* db = TextDatabase::GetInstance();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->Item(100), "<UNKNOWN TEXT>");
    // A failed first load is not counted, but GetInstance still returns a usable object.
    EXPECT_EQ(db->ReloadCount(), 0);
    EXPECT_EQ(db->databaseLangugae(), SystemLanguage::Unknown);
}

TEST_F(TextDatabaseTest, FirstUseLoadsTheLanguageOfTheSceneManager) {
    WriteEnglish();
    Write("Texts.ita", "100 italiano\n");
    Write("Texts_CityMap.ita", "300 città\n");
    SceneObject& object = SceneObject::Create("Language");
    LanguageAndFontManager& first = object.AddComponent<LanguageAndFontManager>();
    first.language = SystemLanguage::Italian;
    // The second manager must not take over from the first. If it did, the database would be asked
    // for German instead of Italian.
    LanguageAndFontManager& second = object.AddComponent<LanguageAndFontManager>();
    second.language = SystemLanguage::German;
    EXPECT_EQ(LanguageAndFontManager::Instance(), &first);
    EXPECT_EQ(first.defaultFontSize, 30);

    TextDatabase* db = TextDatabase::GetInstance();
    EXPECT_EQ(db->databaseLangugae(), SystemLanguage::Italian);
    EXPECT_EQ(db->Item(300), "città");
    // Id 200 exists just in the English main file. English steps in for a missing file, not for an
    // id missing from a file that was found.
    EXPECT_EQ(db->Item(200), "<UNKNOWN TEXT>");
}

TEST_F(TextDatabaseTest, LanguageCodes) {
    const std::map<SystemLanguage, std::string> codes = {
        {SystemLanguage::Chinese, "chi"}, {SystemLanguage::English, "eng"}, {SystemLanguage::French, "fre"},
        {SystemLanguage::German, "ger"},  {SystemLanguage::Italian, "ita"}, {SystemLanguage::Japanese, "jpn"},
        {SystemLanguage::Korean, "kor"},
    };
    // Walks the enum by number, which relies on Unknown being its last value and on no gaps before
    // it.
    for (int value = 0; value <= static_cast<int>(SystemLanguage::Unknown); ++value) {
        const auto language = static_cast<SystemLanguage>(value);
        std::string code;
        const bool own = TextDatabase::GetLanguageFilePostfix(language, code);
        auto it = codes.find(language);
        EXPECT_EQ(own, it != codes.end()) << TextDatabase::LanguageName(language);
        // A language without its own files returns false but still fills in "eng": Spanish, for
        // example, gives false and "eng".
        EXPECT_EQ(code, it != codes.end() ? it->second : "eng");
        // Each name must lead back to its language.
        EXPECT_EQ(TextDatabase::LanguageFromName(TextDatabase::LanguageName(language)), language);
    }
    EXPECT_EQ(TextDatabase::LanguageFromName("English.Old"), std::nullopt);
}

// The shipped texts: every id the code names, in every language, loads cleanly.
class ShippedTextsTest : public test::EngineTest {
protected:
    ShippedTextsTest() {
        DataPath::SetRoot(KORVANTH_DATA_DIR);
        // Resources loaded under another data root must not answer for the shipped files.
        Resources::Clear();
        TextDatabase::DestroyInstance();
    }
    ~ShippedTextsTest() override {
        TextDatabase::DestroyInstance();
        Resources::Clear();
    }
};

TEST_F(ShippedTextsTest, EveryLanguageHasEveryTextOfTheCode) {
    const int ids[] = {GameTexts::Objective,      GameTexts::NonStoryObjective, GameTexts::Gold,
                       GameTexts::StoryDlgPage,   GameTexts::Day,               GameTexts::SafeHavenUnlocked,
                       GameTexts::EquipUnlocked,  GameTexts::ShopUnlocked,      GameTexts::BankUnlocked,
                       GameTexts::PostUnlocked,   GameTexts::ArenaUnlocked,     GameTexts::CasinoUnlocked,
                       GameTexts::SupplyChopper,  GameTexts::RadarLowRange,     GameTexts::RadarHighRange,
                       GameTexts::AmmoBoxPicked,  GameTexts::Money_Briefcase,   GameTexts::Money_Pickup,
                       GameTexts::PopupOk,        GameTexts::PopupCancel,       GameTexts::ExitCaption,
                       GameTexts::ExitQuestion,   GameTexts::InfoCaption};
    TextDatabase* db = TextDatabase::GetInstance();
    ASSERT_TRUE(db->Reload(SystemLanguage::English));
    // A copy, not a reference, since the reloads below replace the database's table.
    const TextDatabase::Table english = db->Texts();
    for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::French, SystemLanguage::German,
                                    SystemLanguage::Italian, SystemLanguage::Japanese, SystemLanguage::Korean,
                                    SystemLanguage::Chinese}) {
        SCOPED_TRACE(std::string(TextDatabase::LanguageName(language)));
        log.Clear();
        ASSERT_TRUE(db->Reload(language));
        EXPECT_EQ(db->databaseLangugae(), language);
        // Stricter than an error check: no entry of any level is allowed, so a duplicate id or a
        // fallback to an English file fails here as well.
        EXPECT_EQ(log.Entries().size(), 0u) << log.Text();
        EXPECT_EQ(db->Texts().size(), english.size()) << "the same ids as English";
        int translated = 0;
        for (int id : ids) {
            // Must come before Item, because an unknown id yields "<UNKNOWN TEXT>", which would
            // pass the check for a non-empty text.
            ASSERT_TRUE(db->Exists(id)) << id;
            const std::string& text = db->Item(id);
            EXPECT_FALSE(text.empty()) << id;
            const std::string& source = english.at(id).m_Text;
            // Compares presence, not number. "%d" is also found inside "%d1", so a text with just
            // "%d1" matches both searches, in the source and in the translation alike.
            for (const char* placeholder : {"%d1", "%d2", "%d"}) {
                EXPECT_EQ(text.find(placeholder) != std::string::npos, source.find(placeholder) != std::string::npos)
                    << id << " keeps " << placeholder;
            }
            if (text != source) ++translated;
        }
        if (language != SystemLanguage::English) {
            // Some texts may equal the English ones, so 15 of the 23 ids are enough. A file that
            // merely repeats English fails.
            EXPECT_GE(translated, 15);
        }
    }
}

}  // namespace
}  // namespace game
