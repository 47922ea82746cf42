#pragma once
// Every text the player reads, by integer id, in the language loaded. The texts live in two text
// resources per language, "Texts/Texts.<code>" and "Texts/Texts_CityMap.<code>" (files
// data/Resources/Texts/Texts.<code>.txt ...), merged into one table, the city-map file last so
// that its ids replace the same ids of the main file. The database is made and loaded on first use
// and lives for the whole run; only Reload changes it afterwards.
//
// Line form of the text files (UTF-8; lines end at a line feed, a carriage return or both):
//   1010060   Objective:        # everything from '#' on is a comment; a text cannot hold '#'
// After dropping the comment the line is trimmed; a blank line is skipped. The id is the part
// before the first space or tab, a decimal 32-bit integer with optional sign; the text is the rest,
// trimmed, with every backslash + 'n' turned into a line break and no spaces kept next to a line
// break. A negative id is skipped silently; an id that does not parse is reported with the file
// and line number, and the rest of the file still loads. A repeated id replaces the earlier text
// with a warning.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/foundation/Engine.h"

namespace game {

// The platform's language values. Only the seven with a file code have texts of their own; the
// others, Unknown included, are loaded as English.
enum class SystemLanguage : int32_t {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, Unknown,
};

class TextDatabase {
public:
    struct GameText {
        int m_Index = 0;
        std::string m_Text;
    };
    using Table = std::unordered_map<int32_t, GameText>;

    static constexpr std::string_view UnknownText = "<UNKNOWN TEXT>";

    // The database, made and loaded (Reload()) on first use; the result of that load is not
    // checked, so a failed first load leaves an empty table. Null only when it cannot be made.
    static TextDatabase* GetInstance();
    static TextDatabase* instance() { return GetInstance(); }
    // Drops the database; the next GetInstance() makes and loads a new one (a new run, tests).
    static void DestroyInstance();

    // The text of the id; "<UNKNOWN TEXT>" when the table has none (no message).
    const std::string& Item(int id) const;
    const std::string& operator[](int id) const { return Item(id); }
    bool Exists(int id) const;

    // Loads the language of the LanguageAndFontManager instance (undetermined without one); when
    // that fails, English. Whether a load succeeded.
    bool Reload();
    // Builds a new table from the language's two files (each missing localised file falls back to
    // its English one with an error) and replaces the table with it. False, with the table,
    // language and reload count kept, when an English file is missing. A language without a code
    // of its own loads as English and is stored as English.
    bool Reload(SystemLanguage language);

    SystemLanguage databaseLangugae() const { return _DatabaseLangugae; }
    int ReloadCount() const { return _ReloadCount; }
    const Table& Texts() const { return _DataBase; }

    // The file code of a language ("eng", "fre", ...): true for the seven languages with texts,
    // otherwise false and "eng".
    static bool GetLanguageFilePostfix(SystemLanguage language, std::string& code);
    // Parses the text resource at `path` (e.g. "Texts/Texts.eng") into `table`; false, with an
    // information message, when there is no such resource. Bad lines are reported and skipped.
    static bool LoadTextFile(std::string_view path, Table& table);
    // Parses one line. False only when the id does not parse; a comment or blank line gives true
    // with id -1 and an empty text.
    static bool ProcessLine(std::string_view line, int& id, std::string& text);
    // No space directly before or after any line break.
    static std::string RemoveSpacesAroundNewLine(std::string text);

    // The platform's name of a language ("English", "Korean"); "Unknown" for values outside the set.
    static std::string_view LanguageName(SystemLanguage language);
    // The language of a platform name, nullopt for a name that is none ("English.Old" included).
    static std::optional<SystemLanguage> LanguageFromName(std::string_view name);

    static constexpr SystemLanguage _DefaultLangugae = SystemLanguage::English;

private:
    TextDatabase() = default;

    Table _DataBase;
    SystemLanguage _DatabaseLangugae = SystemLanguage::Unknown;
    int _ReloadCount = 0;
};

}  // namespace game
