/*
 * Builds JSON values piece by piece at the end of a string the caller owns, and offers two helpers
 * for the reading side. The Append functions write a value only; commas, colons and brackets are
 * left to the caller, so the order of calls is the order of the text. Strings pass through
 * DecodeUtf8 and AppendUnit, which turn UTF-8 into UTF-16 escapes, while numbers go through
 * to_chars into a local buffer. No state is kept between calls.
 */
#include "game/core/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace game {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr char32_t kReplacement = 0xFFFD;

void AppendUnit(std::string& out, uint32_t unit) {
    const char escape[6] = {'\\',
                            'u',
                            kHexDigits[(unit >> 12) & 0xF],
                            kHexDigits[(unit >> 8) & 0xF],
                            kHexDigits[(unit >> 4) & 0xF],
                            kHexDigits[unit & 0xF]};
    out.append(escape, sizeof escape);
}

// The code point starting at `text[i]`; advances `i` past it. An ill-formed sequence (a stray
// continuation byte, a truncated or overlong sequence, a surrogate, beyond U+10FFFF) yields
// U+FFFD and consumes one byte.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    // C0 and C1 could only start overlong forms and F5 upwards only codes beyond U+10FFFF, so they
    // fall to the last branch together with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // Checked before the loop below, which would otherwise read past the end of the text.
    if (i + length > text.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so the byte that broke the sequence is looked at
            // again. For C3 41 the result is U+FFFD followed by a normal "A".
            ++i;
            return kReplacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // The minimum catches overlong forms the lead byte lets through: E0 80 80 decodes to 0, which
    // is below 0x800.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += length;
    return code;
}

}  // namespace

void JsonText::AppendString(std::string& out, std::string_view value) {
    out.push_back('"');
    // The loop header has no increment because a step may consume one to four bytes; each path
    // below must advance i itself or the loop never ends.
    for (size_t i = 0; i < value.size();) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (c >= 32 && c <= 126) {
            if (c == '"' || c == '\\') out.push_back('\\');
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        switch (c) {
            case '\b':
                out += "\\b";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\f':
                out += "\\f";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            default:
                break;
        }
        if (c < 0x80) {  // the other control characters and DEL
            AppendUnit(out, c);
            ++i;
            continue;
        }
        const char32_t code = DecodeUtf8(value, i);
        if (code > 0xFFFF) {
            // A surrogate pair carries the offset from 0x10000, ten bits in each half. For U+1F600
            // the offset is 0xF600, which gives D83D and then DE00.
            const uint32_t offset = static_cast<uint32_t>(code) - 0x10000;
            AppendUnit(out, 0xD800 + (offset >> 10));
            AppendUnit(out, 0xDC00 + (offset & 0x3FF));
        } else {
            AppendUnit(out, static_cast<uint32_t>(code));
        }
    }
    out.push_back('"');
}

void JsonText::AppendInt(std::string& out, int64_t value) {
    // The longest value, the minimum of int64_t, takes 20 characters with its sign, so to_chars
    // cannot run out of room and its error code needs no check.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void JsonText::AppendUnsigned(std::string& out, uint64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void JsonText::AppendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "0.0";
        return;
    }
    char buffer[40];
    // General form as printf's %.15G: exponent form below 1E-05 and from 1E+15 on, at least two
    // exponent digits, no trailing zeros. to_chars is independent of the C locale.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    bool pointOrExponent = false;
    // One pass both raises the exponent letter to upper case and notes whether the text already
    // reads as a floating-point number. So 2.0, which to_chars writes as "2", gets ".0" below,
    // while "1E+20" stays as it is.
    for (char* p = buffer; p != result.ptr; ++p) {
        if (*p == 'e') *p = 'E';
        if (*p == '.' || *p == 'E') pointOrExponent = true;
    }
    out.append(buffer, result.ptr);
    if (!pointOrExponent) out += ".0";
}

bool JsonText::NestingWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // If the backslash is the last character, i moves past the end and the loop simply
                // stops.
                ++i;  // the escaped character cannot end the string
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Counts the bracket before comparing, so a depth equal to maxDepth passes: with a
            // limit of 1, "[1]" is accepted and "[[1]]" fails at its second bracket.
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;  // unbalanced text is the parser's to reject
        }
    }
    return true;
}

std::string JsonText::ErrorMessage(const std::exception& error) {
    std::string message = error.what();
    const size_t quoted = message.find("; last read:");
    // A message without the marker is returned whole; otherwise everything from the marker to the
    // end goes.
    if (quoted != std::string::npos) message.erase(quoted);
    return message;
}

}  // namespace game
