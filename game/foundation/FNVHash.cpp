/*
 * Hashes text to a signed 32-bit number with two FNV variants: CalcModFNVHash xors before it
 * multiplies and then mixes the bits further, while CalcFNVHash multiplies first and has no
 * mixing. Both work on UTF-16 code units. The UTF-8 overloads convert first, so well-formed text
 * gives the same number in either encoding.
 */
#include "game/foundation/FNVHash.h"

#include <string>

namespace game {
namespace {

constexpr uint32_t kOffsetBasis = 0x811C9DC5u;
constexpr uint32_t kPrime = 16777619u;

// UTF-8 to UTF-16 code units. Each ill-formed or truncated sequence (bad lead byte, missing
// continuation, overlong form, surrogate code point, above U+10FFFF) becomes one U+FFFD, so any
// byte string hashes without failing.
std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: no sequence yields more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = 0;
        uint32_t code = 0;
        uint32_t minimum = 0;
        if (lead < 0x80) {
            out.push_back(static_cast<char16_t>(lead));
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, minimum = 0x10000;
        } else {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        int taken = 1;
        while (taken < length && i + taken < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + taken]) & 0xC0) == 0x80) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + taken]) & 0x3F);
            ++taken;
        }
        // Moves past the accepted bytes only, so the byte that broke a sequence is read again as a
        // lead: E2 41 gives U+FFFD, then "A".
        i += taken;
        if (taken < length || code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(u'\uFFFD');
        } else if (code >= 0x10000) {
            // Splits into a surrogate pair: U+1F600 leaves 0xF600, which gives D83D and DE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

}  // namespace

int32_t FNVHash::CalcModFNVHash(std::u16string_view str) {
    uint32_t h = kOffsetBasis;
    // Takes a whole 16-bit unit per step, so results differ from FNV run over bytes. Unsigned
    // arithmetic wraps modulo 2^32.
    for (char16_t c : str) h = (h ^ c) * kPrime;
    h += h << 13;
    h ^= h >> 7;
    h += h << 3;
    h ^= h >> 17;
    h += h << 5;
    return static_cast<int32_t>(h);
}

int32_t FNVHash::CalcModFNVHash(std::string_view str) { return CalcModFNVHash(Utf8ToUtf16(str)); }

int32_t FNVHash::CalcFNVHash(std::u16string_view str) {
    uint32_t h = kOffsetBasis;
    for (char16_t c : str) h = (h * kPrime) ^ c;
    // Hashes with the top bit set come out negative.
    return static_cast<int32_t>(h);
}

int32_t FNVHash::CalcFNVHash(std::string_view str) { return CalcFNVHash(Utf8ToUtf16(str)); }

}  // namespace game
