#pragma once
// Text helpers of the account screens: what the player types is UTF-8.

#include <string>
#include <string_view>

namespace game {

struct AccountText {
    // Characters (code points), not bytes.
    static int Length(std::string_view text);
    // ASCII letters lower-cased; other characters kept.
    static std::string Lower(std::string text);
    // Without the white space (ASCII) around it.
    static std::string Trim(std::string_view text);
    // Every character a letter or a digit. Beyond ASCII a character counts as a letter unless it
    // lies in the Latin-1 signs, the punctuation and symbol blocks, the CJK punctuation or the
    // full-width ASCII signs: names in any script pass, signs and spaces of any script do not.
    static bool LettersAndDigitsOnly(std::string_view text);
    // The text database's text with "{0}" and "{1}" replaced by the two numbers.
    static std::string Format(const std::string& text, int arg0, int arg1 = 0);
    // The database text of `id` (the unknown-text mark without a database).
    static std::string Text(int id);
};

}  // namespace game
