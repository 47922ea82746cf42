/*
 * Decodes UTF-8 text into the code points that fonts look up, and registers the abstract font
 * type.
 */
#include "game/gui/GUIBase_FontBase.h"

namespace game {
namespace {

// Abstract: registered so that scene references may name any font as "GUIBase_FontBase".
const auto s_type = ComponentType<GUIBase_FontBase>("GUIBase_FontBase");

}  // namespace

std::vector<int> GUIBase_FontBase::CharacterCodes(std::string_view utf8) {
    std::vector<int> codes;
    CharacterCodes(utf8, codes);
    return codes;
}

void GUIBase_FontBase::CharacterCodes(std::string_view utf8, std::vector<int>& codes) {
    constexpr int kMalformed = 0xFFFD;
    codes.clear();
    // Every code consumes at least one byte, so the byte count is an upper bound and the loop
    // never reallocates.
    codes.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        size_t extra = 0;
        int code = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            codes.push_back(kMalformed);
            ++i;
            continue;
        }
        // The lead byte counts among the remaining bytes, hence the strict comparison; it keeps
        // the reads below within the text.
        bool ok = extra < utf8.size() - i;
        for (size_t k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            ok = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: C3 A9 gives 0x03, then 0xC0 | 0x29 = 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr int kMinimum[] = {0, 0x80, 0x800, 0x10000};
        // The minimum rejects overlong forms, such as C0 80, which would decode to 0. Surrogates
        // and codes above 0x10FFFF are refused too.
        if (!ok || code < kMinimum[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            codes.push_back(kMalformed);
            // Skipping a single byte lets a valid character right after a truncated sequence still
            // be decoded.
            ++i;
            continue;
        }
        codes.push_back(code);
        i += extra + 1;
    }
}

}  // namespace game
