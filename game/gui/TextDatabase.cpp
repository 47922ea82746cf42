/*
 * Loads the text resources of one language into a table from integer id to string and hands out
 * entries by id. The first GetInstance() creates the object and calls Reload(), which picks the
 * language for Reload(language); that runs LoadTextFile once per prefix, and LoadTextFile passes
 * its lines to ProcessLine. Both files fill a local table that replaces the live one only when
 * both have loaded, so a failed load leaves the old texts in place.
 */
#include "game/gui/TextDatabase.h"

#include "game/gui/IntText.h"

#include <charconv>
#include <limits>
#include <memory>
#include <new>

#include "engine/data/TextAsset.h"
#include "game/gui/LanguageAndFontManager.h"

namespace game {
namespace {

const EnumType<SystemLanguage> s_systemLanguage(
    "SystemLanguage",
    {{"Afrikaans", SystemLanguage::Afrikaans},   {"Arabic", SystemLanguage::Arabic},
     {"Basque", SystemLanguage::Basque},         {"Belarusian", SystemLanguage::Belarusian},
     {"Bulgarian", SystemLanguage::Bulgarian},   {"Catalan", SystemLanguage::Catalan},
     {"Chinese", SystemLanguage::Chinese},       {"Czech", SystemLanguage::Czech},
     {"Danish", SystemLanguage::Danish},         {"Dutch", SystemLanguage::Dutch},
     {"English", SystemLanguage::English},       {"Estonian", SystemLanguage::Estonian},
     {"Faroese", SystemLanguage::Faroese},       {"Finnish", SystemLanguage::Finnish},
     {"French", SystemLanguage::French},         {"German", SystemLanguage::German},
     {"Greek", SystemLanguage::Greek},           {"Hebrew", SystemLanguage::Hebrew},
     {"Hungarian", SystemLanguage::Hungarian},   {"Icelandic", SystemLanguage::Icelandic},
     {"Indonesian", SystemLanguage::Indonesian}, {"Italian", SystemLanguage::Italian},
     {"Japanese", SystemLanguage::Japanese},     {"Korean", SystemLanguage::Korean},
     {"Latvian", SystemLanguage::Latvian},       {"Lithuanian", SystemLanguage::Lithuanian},
     {"Norwegian", SystemLanguage::Norwegian},   {"Polish", SystemLanguage::Polish},
     {"Portuguese", SystemLanguage::Portuguese}, {"Romanian", SystemLanguage::Romanian},
     {"Russian", SystemLanguage::Russian},       {"SerboCroatian", SystemLanguage::SerboCroatian},
     {"Slovak", SystemLanguage::Slovak},         {"Slovenian", SystemLanguage::Slovenian},
     {"Spanish", SystemLanguage::Spanish},       {"Swedish", SystemLanguage::Swedish},
     {"Thai", SystemLanguage::Thai},             {"Turkish", SystemLanguage::Turkish},
     {"Ukrainian", SystemLanguage::Ukrainian},   {"Vietnamese", SystemLanguage::Vietnamese},
     {"Unknown", SystemLanguage::Unknown}});

constexpr std::string_view kPrefixes[] = {"Texts/Texts.", "Texts/Texts_CityMap."};
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

std::unique_ptr<TextDatabase>& Slot() {
    static std::unique_ptr<TextDatabase> instance;
    return instance;
}

// The UTF-8 length of the Unicode white space character at the start of `s` (0 when none): the
// ASCII set, the next-line and no-break spaces, the ogham space, the en quad to hair space, the
// line and paragraph separators, the narrow no-break, medium mathematical and ideographic spaces.
size_t LeadingSpaceLength(std::string_view s) {
    if (s.empty()) return 0;
    if (kWhiteSpace.find(s[0]) != std::string_view::npos) return 1;
    // Bytes past the end read as 0, which matches no test below, so a sequence cut short counts as
    // no space. The cast matters where char is signed: the byte 0xC2 would otherwise be negative
    // and never compare equal.
    const auto byte = [&](size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
    if (byte(0) == 0xC2 && (byte(1) == 0x85 || byte(1) == 0xA0)) return 2;
    if (byte(0) == 0xE1 && byte(1) == 0x9A && byte(2) == 0x80) return 3;  // U+1680
    if (byte(0) == 0xE2 && byte(1) == 0x80 &&
        ((byte(2) >= 0x80 && byte(2) <= 0x8A) || byte(2) == 0xA8 || byte(2) == 0xA9 || byte(2) == 0xAF))
        return 3;                                                           // U+2000..200A, 2028, 2029, 202F
    if (byte(0) == 0xE2 && byte(1) == 0x81 && byte(2) == 0x9F) return 3;  // U+205F
    if (byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return 3;  // U+3000
    return 0;
}

// The same at the end of `s`.
size_t TrailingSpaceLength(std::string_view s) {
    // Tries the last one, two and three bytes and accepts a tail only if one space character fills
    // it exactly. For a closing ideographic space, E3 80 80, the tails 80 and 80 80 fail and the
    // third gives 3.
    for (size_t length = 1; length <= 3 && length <= s.size(); ++length) {
        const std::string_view tail = s.substr(s.size() - length);
        if (LeadingSpaceLength(tail) == length) return length;
    }
    return 0;
}

// Drops Unicode white space at both ends (the CJK texts pad with ideographic spaces).
std::string_view Trim(std::string_view s) {
    while (const size_t n = LeadingSpaceLength(s)) s.remove_prefix(n);
    while (const size_t n = TrailingSpaceLength(s)) s.remove_suffix(n);
    return s;
}

// The trim matters when a wide space and then a plain one follow the id: the token is cut at the
// plain space and still ends in the wide one.
std::optional<int> ParseId(std::string_view s) { return ParseInt32(Trim(s)); }

}  // namespace

TextDatabase* TextDatabase::GetInstance() {
    std::unique_ptr<TextDatabase>& slot = Slot();
    if (!slot) {
        try {
            slot.reset(new TextDatabase());
        } catch (const std::bad_alloc&) {
            PlatformLog::Error("Can't create TextDatabase");
            return nullptr;
        }
        // Lives in this slot for the whole run, across scene loads.
        slot->Reload();
    }
    return slot.get();
}

void TextDatabase::DestroyInstance() { Slot().reset(); }

// The reference points into the table, so it dangles after a successful reload or
// DestroyInstance(); copy the string to keep it. An id listed without a text yields an empty
// string, not the fallback.
const std::string& TextDatabase::Item(int id) const {
    static const std::string unknown(UnknownText);
    auto it = _DataBase.find(id);
    return it != _DataBase.end() ? it->second.m_Text : unknown;
}

bool TextDatabase::Exists(int id) const { return _DataBase.count(id) != 0; }

bool TextDatabase::Reload() {
    const LanguageAndFontManager* manager = LanguageAndFontManager::Instance();
    const SystemLanguage language = manager != nullptr ? manager->language : SystemLanguage::Unknown;
    if (Reload(language)) return true;
    return Reload(SystemLanguage::English);
}

bool TextDatabase::Reload(SystemLanguage language) {
    std::string code;
    // Switching to English here, and not just taking the code "eng", skips the localised attempt
    // below; otherwise a missing English file would be tried and reported twice.
    if (!GetLanguageFilePostfix(language, code)) language = SystemLanguage::English;
    const bool english = language == SystemLanguage::English;

    Table table;
    for (std::string_view prefix : kPrefixes) {
        if (!english) {
            const std::string path = std::string(prefix) + code;
            // A file that loads is taken as a whole, even with bad lines in it: ids it lacks are
            // not filled in from the English file.
            if (LoadTextFile(path, table)) continue;
            PlatformLog::Error("Can't process text file : " + path +
                               ".\n   So now we try to process default language text file.");
        }
        const std::string path = std::string(prefix) + "eng";
        if (!LoadTextFile(path, table)) {
            PlatformLog::Error("Can't process text file : " + path);
            return false;
        }
    }
    // Reached only with both files read. The language stored is the one asked for, even if one or
    // both files fell back to English.
    _DataBase = std::move(table);
    _DatabaseLangugae = language;
    ++_ReloadCount;
    return true;
}

bool TextDatabase::GetLanguageFilePostfix(SystemLanguage language, std::string& code) {
    switch (language) {
        case SystemLanguage::Chinese: code = "chi"; return true;
        case SystemLanguage::English: code = "eng"; return true;
        case SystemLanguage::French: code = "fre"; return true;
        case SystemLanguage::German: code = "ger"; return true;
        case SystemLanguage::Italian: code = "ita"; return true;
        case SystemLanguage::Japanese: code = "jpn"; return true;
        case SystemLanguage::Korean: code = "kor"; return true;
        default: code = "eng"; return false;
    }
}

bool TextDatabase::LoadTextFile(std::string_view path, Table& table) {
    // Looked up first so that a missing localised file is reported once, as this database's own
    // message, and not also as a resource error.
    const std::string file = "Resources/" + std::string(path);
    std::shared_ptr<TextAsset> asset;
    if (DataPath::Exists(file + ".txt") || DataPath::Exists(file + ".bytes")) asset = Resources::Load<TextAsset>(path);
    if (!asset) {
        PlatformLog::Info(std::string(path) + " -- was not found");
        return false;
    }

    std::string_view text = asset->Text();
    // Trim does not count these bytes as white space, so left in place they would become part of
    // the first id.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark is no part of line 1
    int lineNumber = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        // Steps over one line end: \r\n counts once, while two \n in a row give an empty line that
        // still raises lineNumber. For "1 A\r\n2 B" the first line is bytes 0 to 2 and pos moves
        // from 3 to 5.
        pos = end;
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n') ++pos;
        ++lineNumber;

        int id = -1;
        std::string entry;
        if (!ProcessLine(line, id, entry)) {
            PlatformLog::Error("Parse error in file " + std::string(path) + " on line [" + std::to_string(lineNumber) +
                               "] line is: " + std::string(line));
            continue;
        }
        // Covers blank and comment lines, for which ProcessLine leaves -1, as well as negative
        // ids; 0 is a usable id.
        if (id < 0) continue;
        auto it = table.find(id);
        if (it != table.end()) {
            // The message has to be built before the assignment below, which overwrites the old
            // text and moves entry away. Overlaps between the main and city-map files are reported
            // here too, because both share the table.
            PlatformLog::Warning("Text with ID [" + std::to_string(id) + "] already exist in text database. Content \"" +
                                 it->second.m_Text + "\" will be replaced by \"" + entry + "\"");
            it->second.m_Text = std::move(entry);
        } else {
            table.emplace(id, GameText{id, std::move(entry)});
        }
    }
    return true;
}

bool TextDatabase::ProcessLine(std::string_view line, int& id, std::string& text) {
    id = -1;
    text.clear();
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = Trim(line);
    if (line.empty()) return true;

    // The line is trimmed and not empty, so the id token has at least one character. Without a
    // separator, substr takes the whole line and the text stays empty.
    const size_t separator = line.find_first_of(" \t\r\n");
    const std::optional<int> parsed = ParseId(line.substr(0, separator));
    if (!parsed) return false;
    id = *parsed;
    if (separator == std::string_view::npos) return true;

    // Trimmed before the line breaks are decoded, so a break written at the start or end of a text
    // survives.
    const std::string_view rest = Trim(line.substr(separator));
    text.reserve(rest.size());
    for (size_t i = 0; i < rest.size(); ++i) {
        // The backslash itself has no escape: in two backslashes followed by n, the first is
        // copied and the second still makes a line break.
        if (rest[i] == '\\' && i + 1 < rest.size() && rest[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += rest[i];
        }
    }
    text = RemoveSpacesAroundNewLine(std::move(text));
    return true;
}

std::string TextDatabase::RemoveSpacesAroundNewLine(std::string text) {
    // One pass drops every space of a run next to a line break, which is where repeating the two
    // pair replacements until nothing changes ends.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // With two spaces on each side of a break between a and b, the break removes the two
        // already copied, and the two after it are skipped because out then ends in the break.
        // Tabs are kept.
        if (c == '\n') {
            while (!out.empty() && out.back() == ' ') out.pop_back();
        } else if (c == ' ' && !out.empty() && out.back() == '\n') {
            continue;
        }
        out += c;
    }
    return out;
}

std::string_view TextDatabase::LanguageName(SystemLanguage language) {
    if (const EnumInfo* info = ValueTypeRegistry::FindEnum(typeid(SystemLanguage))) {
        for (const auto& [name, value] : info->values)
            if (value == static_cast<int64_t>(language)) return name;
    }
    return "Unknown";
}

std::optional<SystemLanguage> TextDatabase::LanguageFromName(std::string_view name) {
    if (const EnumInfo* info = ValueTypeRegistry::FindEnum(typeid(SystemLanguage))) {
        // The match is exact, case included, and the registered name "Unknown" gives
        // SystemLanguage::Unknown, not nullopt.
        for (const auto& [entry, value] : info->values)
            if (entry == name) return static_cast<SystemLanguage>(value);
    }
    return std::nullopt;
}

}  // namespace game
