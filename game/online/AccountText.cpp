/*
 * Measures, cleans and checks typed UTF-8 text, and fills numbers into database texts. The
 * functions keep no state, and each returns a new value instead of changing the caller's string.
 */
#include "game/online/AccountText.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/TextLayout.h"
#include "game/gui/TextDatabase.h"

namespace game {
namespace {

bool IsSign(char32_t c) {
    // 0xD7 and 0xF7 are the multiplication and division signs, which stand among the Latin-1
    // letters. The gaps in the full-width ranges let full-width digits and letters pass.
    return (c >= 0x80 && c <= 0xBF) || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x2BFF) ||
           (c >= 0x3000 && c <= 0x303F) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF0F) ||
           (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65);
}

void Replace(std::string& text, const std::string& mark, const std::string& by) {
    // The search resumes behind the inserted text, so a replacement that contains the mark is not
    // replaced again. The mark must not be empty, since an empty string is found at every
    // position.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
}

}  // namespace

int AccountText::Length(std::string_view text) {
    int n = 0;
    // Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx): "é" is C3 A9, so
    // only C3 counts and the length is 1.
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
    return n;
}

std::string AccountText::Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        // Bytes from 0x80 up belong to multi-byte characters; changing one would corrupt the
        // character.
        return c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c);
    });
    return text;
}

std::string AccountText::Trim(std::string_view text) {
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// An empty text passes, so a caller that needs at least one character must check the length as
// well.
bool AccountText::LettersAndDigitsOnly(std::string_view text) {
    std::u32string chars;
    engine::TextLayout::DecodeUtf8(text, chars);
    for (const char32_t c : chars) {
        if (c < 0x80) {
            if (std::isalnum(static_cast<int>(c)) == 0) return false;
        } else if (IsSign(c)) {
            return false;
        }
    }
    return true;
}

std::string AccountText::Format(const std::string& text, int arg0, int arg1) {
    std::string out = text;
    Replace(out, "{0}", std::to_string(arg0));
    Replace(out, "{1}", std::to_string(arg1));
    return out;
}

std::string AccountText::Text(int id) {
    const TextDatabase* texts = TextDatabase::GetInstance();
    return texts != nullptr ? texts->Item(id) : std::string(TextDatabase::UnknownText);
}

}  // namespace game
