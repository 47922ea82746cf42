#pragma once
// The exact JSON text forms of the saved data (documents and the player's record), written by hand
// so that the text is the same on every platform and library version: no white space, members in
// the order the writer gives them, and pure ASCII.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace game {

class JsonText {
public:
    // Deepest nesting of arrays and objects accepted in saved or downloaded text. The saved forms
    // nest at most four levels; the margin lets a newer writer add levels a reader skips.
    static constexpr int kMaxNestingDepth = 32;

    // A JSON string: in double quotes; the quotation mark and the backslash after a backslash;
    // backspace, tab, line feed, form feed and carriage return as \b \t \n \f \r; every other
    // character outside the codes 32..126 as \u and four upper-case hexadecimal digits of its
    // UTF-16 code unit (two escapes for a character beyond U+FFFF). `value` is UTF-8; a byte that
    // does not start a well-formed sequence is written as U+FFFD.
    static void AppendString(std::string& out, std::string_view value);
    // Decimal digits with a leading minus sign when negative.
    static void AppendInt(std::string& out, int64_t value);
    static void AppendUnsigned(std::string& out, uint64_t value);
    // General decimal form with up to 15 significant digits ("0.100000001490116", "1E+20",
    // "1.5E-07"), with ".0" appended when the text has neither a point nor an "E" ("2.0"). JSON has
    // no infinities or NaN: a non-finite value is written as 0.0 so the text stays readable.
    static void AppendDouble(std::string& out, double value);
    // The float widened to double, then as AppendDouble.
    static void AppendFloat(std::string& out, float value) { AppendDouble(out, static_cast<double>(value)); }

    // True when no array or object in `text` nests deeper than `maxDepth` (brackets inside
    // strings do not count). Checked before parsing, so hostile text cannot make the reader's
    // tree arbitrarily deep.
    static bool NestingWithin(std::string_view text, int maxDepth = kMaxNestingDepth);

    // The JSON reader's message for `error` without the fragment of the text it quotes, so saved
    // content never reaches the log.
    static std::string ErrorMessage(const std::exception& error);
};

}  // namespace game
