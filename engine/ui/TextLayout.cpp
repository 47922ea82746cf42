/*
 * Turns UTF-8 text into positioned glyph quads. Text is decoded to code points, BreakLines splits
 * these into index ranges with widths, and Build aligns the ranges in the rectangle and emits a
 * quad for each visible glyph. Glyphs are measured at a whole pixel size from RasterSize and
 * scaled back to canvas units, and each function derives that scale in the same way so that
 * measured and drawn sizes agree. Lines hold indices into the text, so they are meaningful with
 * that same text alone.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// A newline is not a space here: BreakLines handles it first as a forced break. 0x3000 is the
// ideographic space, which also lies in the range of IsCjkBreakable, hence the separate space
// tests in the break rule.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Characters a line must not begin with: closing punctuation, small kana, prolonged sound mark.
bool IsNoLineStart(char32_t c) {
    static constexpr std::u32string_view kNoStart =
        U"、。，．・：；？！ー）」』】〕〉》〙〗｝］”’ゝゞ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.!?:;)]}%";
    return kNoStart.find(c) != std::u32string_view::npos;
}

// Characters a line must not end with: opening brackets and quotes.
bool IsNoLineEnd(char32_t c) {
    static constexpr std::u32string_view kNoEnd = U"（「『【〔〈《〘〖｛［“‘([{";
    return kNoEnd.find(c) != std::u32string_view::npos;
}

float Advance(Font& font, char32_t c, int rasterSize, float unitsPerPixel) {
    return font.GetGlyph(c, rasterSize).advance * unitsPerPixel;
}

}  // namespace

void TextLayout::DecodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The replacement character stands unless a valid sequence overwrites it, which covers
        // stray continuation bytes and impossible lead bytes.
        char32_t c = 0xFFFD;
        size_t length = 1;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead >> 5) == 0x6) {
            length = 2;
        } else if ((lead >> 4) == 0xE) {
            length = 3;
        } else if ((lead >> 3) == 0x1E) {
            length = 4;
        }
        if (length > 1) {
            if (i + length > text.size()) {
                length = 1;  // cut short: one replacement character
            } else {
                // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F and 0x07 for
                // lengths 2, 3 and 4. The bytes E2 80 A6 give 0x2, then 0x80, then 0x2026.
                char32_t value = lead & (0x7F >> length);
                bool good = true;
                for (size_t k = 1; k < length; ++k) {
                    const unsigned char next = static_cast<unsigned char>(text[i + k]);
                    if ((next & 0xC0) != 0x80) {
                        good = false;
                        break;
                    }
                    value = (value << 6) | (next & 0x3F);
                }
                if (good) {
                    c = value;
                } else {
                    // Steps over the lead byte alone, so the byte that broke the sequence is read
                    // afresh: C3 41 gives a replacement character and then 'A'.
                    length = 1;
                }
            }
        }
        // Dropping carriage returns makes "\r\n" a single line break and keeps them from being
        // measured as glyphs.
        if (c != U'\r') out.push_back(c);
        i += length;
    }
}

std::string TextLayout::EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: 0x2026 becomes E2 80 A6, the reverse of
            // DecodeUtf8.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool TextLayout::IsCjkBreakable(char32_t c) {
    // Hangul syllables are in none of these ranges, so Korean breaks at spaces like Latin text.
    return (c >= 0x3000 && c <= 0x30FF) ||   // CJK punctuation, kana
           (c >= 0x3400 && c <= 0x4DBF) ||   // ideographs, extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||   // unified ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF);     // full-width forms
}

int TextLayout::RasterSize(const TextLayoutSettings& settings) {
    // Size 14 at 1.25 pixels per unit is 17.5 and is rasterised at 18, if the font's limits allow
    // it. Callers divide fontSize by this result, so rounding and clamping change the sharpness of
    // the glyphs and not the nominal size of the text. The lower bound of 0.01 keeps a zero or
    // negative scale from reaching the product.
    const float pixels = static_cast<float>(settings.fontSize) * std::max(0.01f, settings.pixelsPerUnit);
    return std::clamp(static_cast<int>(pixels + 0.5f), Font::kMinPixelSize, Font::kMaxPixelSize);
}

void TextLayout::BreakLines(Font& font, std::u32string_view text, const TextLayoutSettings& settings, float width,
                            std::vector<Line>& out) {
    out.clear();
    const int fontSize = RasterSize(settings);
    const float unitsPerPixel = static_cast<float>(settings.fontSize) / static_cast<float>(fontSize);
    const bool wrap = settings.wrap;
    // Spaces at the end of a line count neither in its range nor in its width, so right-aligned
    // and centred lines are placed by their visible characters.
    auto widthOf = [&](size_t begin, size_t end) {
        while (end > begin && IsSpace(text[end - 1])) --end;
        float w = 0.f;
        for (size_t i = begin; i < end; ++i) w += Advance(font, text[i], fontSize, unitsPerPixel);
        return std::make_pair(end, w);
    };
    auto push = [&](size_t begin, size_t end) {
        const auto [trimmed, w] = widthOf(begin, end);
        out.push_back({begin, trimmed, w});
    };
    size_t lineStart = 0;
    float x = 0.f;
    // With advances of 10 and a width of 40, "ab cd" records breakEnd 2 and breakNext 3 at the
    // space. The 'd' would reach 50, so "ab" is pushed, the next line starts at 'c' and x is
    // counted again as 10 before 'd' is added.
    size_t breakEnd = 0, breakNext = 0;  // the last place to break: the line ends at breakEnd, the next begins at breakNext
    bool canBreak = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n') {
            push(lineStart, i);
            lineStart = i + 1;
            x = 0.f;
            canBreak = false;
            continue;
        }
        // Between two characters of Chinese or Japanese writing.
        if (i > lineStart && (IsCjkBreakable(c) || IsCjkBreakable(text[i - 1])) && !IsSpace(c) &&
            !IsSpace(text[i - 1]) && !IsNoLineStart(c) && !IsNoLineEnd(text[i - 1])) {
            // No character is dropped at such a break, so both positions are the same; at a space
            // they differ by one, which swallows the space.
            breakEnd = breakNext = i;
            canBreak = true;
        }
        const float advance = Advance(font, c, fontSize, unitsPerPixel);
        // Spaces may pass the edge, as they are trimmed from the line. Requiring i > lineStart
        // gives each line at least one character, so a width smaller than a glyph still moves
        // forward.
        if (wrap && !IsSpace(c) && i > lineStart && x + advance > width) {
            // Without an earlier place to break, a long word is split right before this character.
            size_t end = i, next = i;
            if (canBreak && breakNext > lineStart) {
                // Goes back to the last allowed place. With room for two characters, "日本。" may not
                // break before "。", so it becomes "日" and "本。".
                end = breakEnd;
                next = breakNext;
            } else if (IsNoLineStart(c)) {
                x += advance;  // closing punctuation hangs past the edge rather than begin a line
                continue;
            }
            push(lineStart, end);
            lineStart = next;
            canBreak = false;
            x = 0.f;
            // The characters between the break and i now belong to the new line, so their advances
            // are added up again.
            for (size_t k = lineStart; k < i; ++k) x += Advance(font, text[k], fontSize, unitsPerPixel);
        }
        if (IsSpace(c)) {
            breakEnd = i;
            breakNext = i + 1;
            canBreak = true;
        }
        x += advance;
    }
    // Empty text still gives one empty line, and "a\n" gives two, the second empty. Height and
    // Build count on there being at least one line.
    if (lineStart < text.size() || out.empty() || (!text.empty() && text.back() == U'\n')) push(lineStart, text.size());
}

float TextLayout::Width(Font& font, std::u32string_view text, const TextLayoutSettings& settings) {
    const int rasterSize = RasterSize(settings);
    const float unitsPerPixel = static_cast<float>(settings.fontSize) / static_cast<float>(rasterSize);
    float w = 0.f;
    // Unlike the widths from BreakLines, this one includes spaces at the end. Truncate relies on
    // that when it takes characters off one by one.
    for (char32_t c : text) w += Advance(font, c, rasterSize, unitsPerPixel);
    return w;
}

float TextLayout::Height(Font& font, size_t lines, const TextLayoutSettings& settings) {
    const int rasterSize = RasterSize(settings);
    const float k = static_cast<float>(settings.fontSize) / static_cast<float>(rasterSize);
    const Font::Metrics metrics = font.GetMetrics(rasterSize);
    // No lines are as high as one, and the subtraction below cannot wrap around.
    const size_t count = std::max<size_t>(1, lines);
    // Line spacing applies between baselines and not to the outer edges. Three lines with line
    // height 20, ascender 15 and descender -5 take 2 * 20 + 20 = 60.
    return metrics.lineHeight * k * settings.lineSpacing * static_cast<float>(count - 1) +
           (metrics.ascender - metrics.descender) * k;
}

void TextLayout::Build(Font& font, std::u32string_view text, const TextLayoutSettings& settings, const Rect& rect,
                       UiQuadList& out, std::vector<Line>& lines) {
    out.Clear();
    BreakLines(font, text, settings, rect.width, lines);
    const int rasterSize = RasterSize(settings);
    const float k = static_cast<float>(settings.fontSize) / static_cast<float>(rasterSize);  // units per pixel
    const Font::Metrics metrics = font.GetMetrics(rasterSize);
    const float ascender = metrics.ascender * k, descender = metrics.descender * k;
    const float lineHeight = metrics.lineHeight * k * settings.lineSpacing;
    const float total = lineHeight * static_cast<float>(lines.size() - 1) + (ascender - descender);
    // Requires the TextAnchor values to run from 0 to 8, left to right and then from the upper row
    // to the lower: MiddleRight is 5, which gives column 2 and row 1.
    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    // y grows upwards, so `top` is the upper edge of the text block and baselines go down from it.
    // In a rectangle from 0 to 100 a block 60 high starts at 100, 80 or 60 for the three rows.
    // Nothing is clipped: a block that is too high runs past the rectangle.
    float top = rect.YMax();
    if (row == 1) top = rect.y + rect.height * 0.5f + total * 0.5f;
    if (row == 2) top = rect.YMin() + total;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float pen = rect.XMin();
        if (column == 1) pen = rect.x + (rect.width - line.width) * 0.5f;
        if (column == 2) pen = rect.XMax() - line.width;
        const float baseline = top - ascender - lineHeight * static_cast<float>(l);
        for (size_t i = line.begin; i < line.end; ++i) {
            const Font::Glyph& glyph = font.GetGlyph(text[i], rasterSize);
            // Glyphs without a bitmap, such as a space, add no quad but still move the pen.
            if (glyph.width > 0 && glyph.height > 0) {
                // left and top are pixel offsets of the bitmap from the pen and the baseline. The
                // quad hangs down from y1, its upper edge, by the bitmap's height.
                const float x0 = pen + static_cast<float>(glyph.left) * k;
                const float y1 = baseline + static_cast<float>(glyph.top) * k;
                out.AddQuad({x0, y1 - static_cast<float>(glyph.height) * k},
                            {x0 + static_cast<float>(glyph.width) * k, y1}, glyph.uvMin, glyph.uvMax);
            }
            pen += glyph.advance * k;
        }
    }
}

}  // namespace engine
