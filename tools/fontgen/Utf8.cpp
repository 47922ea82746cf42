/*
 * Decodes UTF-8 strictly in one pass: the lead byte gives the length and top bits, and each
 * further byte adds six bits. One bad sequence discards the whole result, while empty text gives
 * an empty vector.
 */
#include "tools/fontgen/Utf8.h"

namespace fontgen {

std::optional<std::vector<uint32_t>> DecodeUtf8(std::string_view text, size_t* errorOffset) {
    std::vector<uint32_t> out;
    size_t i = 0;
    auto fail = [&]() -> std::optional<std::vector<uint32_t>> {
        // `i` advances only past accepted sequences, so this is the lead byte's offset even when a
        // later byte is bad.
        if (errorOffset != nullptr) *errorOffset = i;
        return std::nullopt;
    };
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        uint32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            return fail();
        }
        // The loop keeps `i` below the size, so the subtraction cannot wrap.
        if (static_cast<size_t>(extra) >= text.size() - i) return fail();  // truncated sequence
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) return fail();
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are malformed.
        static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        // Indexed by `extra`: C0 80 decodes to 0, below 0x80, and fails.
        if (cp < kMinimum[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return fail();
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace fontgen
