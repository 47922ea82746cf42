/*
 * Keeps a text's glyph quads and rebuilds them when something they depend on has changed.
 * PopulateMesh records its inputs, decodes the text, picks a best-fit size, truncates if asked and
 * hands the result to TextLayout::Build; IsMeshCurrent later compares those records with the
 * present state. m_codepoints and m_lines belong together after a build, and ShownLines reads them
 * as a pair. The measuring methods work in separate buffers so that they leave that pair alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/data/EnumType.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Objects in one source file are initialised in the order they are defined, so both enum tables
// exist before s_type lists fields of those types.
const EnumType<TextAnchor> s_anchor("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                   {"UpperCenter", TextAnchor::UpperCenter},
                                                   {"UpperRight", TextAnchor::UpperRight},
                                                   {"MiddleLeft", TextAnchor::MiddleLeft},
                                                   {"MiddleCenter", TextAnchor::MiddleCenter},
                                                   {"MiddleRight", TextAnchor::MiddleRight},
                                                   {"LowerLeft", TextAnchor::LowerLeft},
                                                   {"LowerCenter", TextAnchor::LowerCenter},
                                                   {"LowerRight", TextAnchor::LowerRight}});
const EnumType<TextOverflow> s_overflow("TextOverflow", {{"Overflow", TextOverflow::Overflow},
                                                         {"Truncate", TextOverflow::Truncate}});
const auto s_type = ComponentType<Text>("Text")
                        .Field("text", &Text::text)
                        .Field("fontName", &Text::fontName)
                        .Field("fontSize", &Text::fontSize)
                        .Field("alignment", &Text::alignment)
                        .Field("wrap", &Text::wrap)
                        .Field("lineSpacing", &Text::lineSpacing)
                        .Field("overflow", &Text::overflow)
                        .Field("bestFit", &Text::bestFit)
                        .Field("minSize", &Text::minSize)
                        .Field("maxSize", &Text::maxSize);

// Truncate makes a one-character view from this constant's address, so it needs static storage.
constexpr char32_t kEllipsis = 0x2026;

// Layout groups and fitters ask for preferred sizes every frame: measured in buffers kept for
// their memory (the UI layer runs on the main thread only).
std::u32string& MeasuredText() {
    static std::u32string codepoints;
    return codepoints;
}
std::vector<TextLayout::Line>& MeasuredLines() {
    static std::vector<TextLayout::Line> lines;
    return lines;
}
constexpr float kFitSlack = 1e-3f;  // units a line may pass the width by, for rounding

// DefaultMaterial returns a reference, so its null result needs an object that outlives the call.
const std::shared_ptr<Material> kNoMaterial;

// A setting added to TextLayoutSettings that affects the layout must be compared here and copied
// in Text::Settings(), or changing it leaves the old quads in place.
bool SameSettings(const TextLayoutSettings& a, const TextLayoutSettings& b) {
    return a.fontSize == b.fontSize && a.alignment == b.alignment && a.wrap == b.wrap &&
           a.lineSpacing == b.lineSpacing && a.pixelsPerUnit == b.pixelsPerUnit;
}

}  // namespace

const std::shared_ptr<Font>& Text::GetFont() {
    // A font given through SetFont wins over fontName. Otherwise the font is loaded when there is
    // none yet or fontName differs from the name last loaded, so a direct write to the field takes
    // effect here. A load that gives null is tried again on the next call.
    if (!m_fontSet && (!m_font || m_loadedName != fontName)) {
        m_loadedName = fontName;
        m_font = fontName.empty() ? nullptr : Font::ForLanguage(fontName, "default");
    }
    return m_font;
}

void Text::SetFont(std::shared_ptr<Font> font) {
    m_font = std::move(font);
    // Setting null hands control back to fontName: the next GetFont loads by name again.
    m_fontSet = m_font != nullptr;
}

TextLayoutSettings Text::Settings() const {
    TextLayoutSettings settings;
    settings.fontSize = fontSize;
    settings.alignment = alignment;
    settings.wrap = wrap;
    settings.lineSpacing = lineSpacing;
    settings.pixelsPerUnit = m_pixelsPerUnit;
    return settings;
}

bool Text::IsMeshCurrent(const Rect& rect) const {
    // The settings are compared as asked for, not as drawn: best fit and truncation alter
    // m_builtSettings, and comparing with those would rebuild the quads on each pass. Without a
    // font the answer is false.
    return m_built && m_font.get() == m_builtFont && m_font && m_font->AtlasGeneration() == m_builtGeneration &&
           rect == m_builtRect && text == m_builtText && SameSettings(Settings(), m_askedSettings) &&
           Overflow() == m_builtOverflow;
}

void Text::SetOverflow(TextOverflow value) {
    if (value == overflow) return;
    overflow = value;
    MarkChanged();
}

void Text::SetBestFit(bool on, int min, int max) {
    if (on == bestFit && min == minSize && max == maxSize) return;
    bestFit = on;
    minSize = min;
    maxSize = max;
    MarkChanged();
}

// The overflow is part of what IsMeshCurrent compares, so a direct write shows too; the setters
// also mark the graphic dirty so its quads are filled again whatever it keeps.
void Text::MarkChanged() { SetDirty(); }

bool Text::Fits(Font& font, const TextLayoutSettings& settings, const Rect& rect) {
    // Overwrites m_lines with the lines at the size being tried; Build breaks the text once more
    // at the size chosen.
    TextLayout::BreakLines(font, m_codepoints, settings, rect.width, m_lines);
    for (const TextLayout::Line& line : m_lines)
        if (line.width > rect.width + kFitSlack) return false;
    return TextLayout::Height(font, m_lines.size(), settings) <= rect.height + kFitSlack;
}

void Text::Truncate(Font& font, const TextLayoutSettings& settings, const Rect& rect) {
    TextLayout::BreakLines(font, m_codepoints, settings, rect.width, m_lines);
    // At least one line is kept, even when the rectangle is lower than a single line.
    size_t keep = m_lines.size();
    while (keep > 1 && TextLayout::Height(font, keep, settings) > rect.height + kFitSlack) --keep;
    const bool cutShort = keep < m_lines.size();
    const std::u32string_view ellipsis = font.HasCharacter(kEllipsis) ? std::u32string_view(&kEllipsis, 1) : U"...";
    const float ellipsisWidth = TextLayout::Width(font, ellipsis, settings);
    // A view into m_codepoints, so the new text is gathered in m_cut and swapped in after the last
    // use of the view.
    const std::u32string_view all = m_codepoints;
    m_cut.clear();
    for (size_t l = 0; l < keep; ++l) {
        const TextLayout::Line& line = m_lines[l];
        std::u32string_view shown = all.substr(line.begin, line.end - line.begin);
        const bool last = l + 1 == keep;
        if (l > 0) m_cut.push_back(U'\n');
        // A line is left whole when it fits and does not stand just before dropped lines. The last
        // line of a shortened text gets the ellipsis even if it fits, to show that more follows.
        if (line.width <= rect.width + kFitSlack && !(last && cutShort)) {
            m_cut.append(shown);
            continue;
        }
        // Cut characters off the end until the rest and the ellipsis fit; spaces before the
        // ellipsis go too.
        float width = line.width;
        // Line width 95, ellipsis 10 and rectangle 100 make 105, so characters go until the line
        // measures 90 or less. In a rectangle narrower than the ellipsis the line is emptied and
        // the ellipsis stands alone.
        while (!shown.empty() && width + ellipsisWidth > rect.width + kFitSlack) {
            width -= TextLayout::Width(font, shown.substr(shown.size() - 1), settings);
            shown.remove_suffix(1);
        }
        while (!shown.empty() && (shown.back() == U' ' || shown.back() == 0x3000)) shown.remove_suffix(1);
        m_cut.append(shown);
        m_cut.append(ellipsis);
    }
    m_codepoints.swap(m_cut);
}

void Text::PopulateMesh(UiQuadList& out, const Rect& rect) {
    out.Clear();
    Font* font = GetFont().get();
    // The inputs are recorded before the return for a missing font, so the records match this call
    // in that case too.
    m_built = true;
    m_builtFont = font;
    m_builtRect = rect;
    m_builtText = text;
    m_askedSettings = Settings();
    m_builtSettings = m_askedSettings;
    m_builtOverflow = Overflow();
    if (!font) return;
    TextLayout::DecodeUtf8(text, m_codepoints);
    if (bestFit) {
        // The largest size that fits: sizes that fit come below those that do not.
        int lo = std::max(1, std::min(minSize, maxSize)), hi = std::max(lo, maxSize);
        while (lo < hi) {
            const int mid = lo + (hi - lo + 1) / 2;
            m_builtSettings.fontSize = mid;
            if (Fits(*font, m_builtSettings, rect)) {
                lo = mid;
            } else {
                hi = mid - 1;
            }
        }
        // Set again because the last size tried may be one that did not fit. If none did, lo is
        // still the lower limit.
        m_builtSettings.fontSize = lo;
    }
    if (overflow == TextOverflow::Truncate) {
        Truncate(*font, m_builtSettings, rect);
        // Wrapping again could split a line that passes the width by no more than kFitSlack, and
        // so bring back a line that was cut.
        m_builtSettings.wrap = false;  // the lines kept are broken already
    }
    TextLayout::Build(*font, m_codepoints, m_builtSettings, rect, out, m_lines);
    // Read after the layout, so that glyph requests made while fitting and building come before
    // the value IsMeshCurrent compares with.
    m_builtGeneration = font->AtlasGeneration();
}

std::vector<std::string> Text::ShownLines() const {
    std::vector<std::string> lines;
    if (!m_built) return lines;
    const std::u32string_view all = m_codepoints;
    for (const auto& line : m_lines)
        lines.push_back(TextLayout::EncodeUtf8(all.substr(line.begin, line.end - line.begin)));
    return lines;
}

const std::shared_ptr<Material>& Text::DefaultMaterial() const {
    return m_font ? m_font->GetMaterial() : kNoMaterial;
}

std::vector<std::string> Text::LaidOutLines() {
    std::vector<std::string> lines;
    Font* font = GetFont().get();
    if (!font) return lines;
    // Local buffers keep the drawn text and lines intact. The size is fontSize as asked for,
    // without best fit or truncation, so the result can differ from ShownLines.
    std::u32string codepoints;
    TextLayout::DecodeUtf8(text, codepoints);
    std::vector<TextLayout::Line> laid;
    TextLayout::BreakLines(*font, codepoints, Settings(), GetRectTransform().GetRect().width, laid);
    for (const auto& line : laid)
        lines.push_back(TextLayout::EncodeUtf8(std::u32string_view(codepoints).substr(line.begin, line.end - line.begin)));
    return lines;
}

float Text::PreferredWidth() {
    Font* font = GetFont().get();
    if (!font) return 0.f;
    std::u32string& measured = MeasuredText();
    std::vector<TextLayout::Line>& lines = MeasuredLines();
    TextLayout::DecodeUtf8(text, measured);
    TextLayoutSettings settings = Settings();
    // Without wrapping, lines end at newlines alone and the width of 0 passed below is not looked
    // at. The result is the widest of those lines.
    settings.wrap = false;
    TextLayout::BreakLines(*font, measured, settings, 0.f, lines);
    float width = 0.f;
    for (const auto& line : lines) width = std::max(width, line.width);
    return width;
}

float Text::PreferredHeight() {
    Font* font = GetFont().get();
    if (!font) return 0.f;
    const TextLayoutSettings settings = Settings();
    std::u32string& measured = MeasuredText();
    std::vector<TextLayout::Line>& lines = MeasuredLines();
    TextLayout::DecodeUtf8(text, measured);
    // Wraps at the rectangle's present width, so the width has to be settled before the height is
    // asked for. Best fit and truncation play no part: the height is that of the whole text at
    // fontSize.
    TextLayout::BreakLines(*font, measured, settings, GetRectTransform().GetRect().width, lines);
    return TextLayout::Height(*font, lines.size(), settings);
}

}  // namespace engine
