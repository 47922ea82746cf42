#include "engine/ui/Text.h"

#include "engine/core/ComponentType.h"
#include "engine/data/EnumType.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

const EnumType<TextAnchor> s_anchor("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                   {"UpperCenter", TextAnchor::UpperCenter},
                                                   {"UpperRight", TextAnchor::UpperRight},
                                                   {"MiddleLeft", TextAnchor::MiddleLeft},
                                                   {"MiddleCenter", TextAnchor::MiddleCenter},
                                                   {"MiddleRight", TextAnchor::MiddleRight},
                                                   {"LowerLeft", TextAnchor::LowerLeft},
                                                   {"LowerCenter", TextAnchor::LowerCenter},
                                                   {"LowerRight", TextAnchor::LowerRight}});
const auto s_type = ComponentType<Text>("Text")
                        .Field("text", &Text::text)
                        .Field("fontName", &Text::fontName)
                        .Field("fontSize", &Text::fontSize)
                        .Field("alignment", &Text::alignment)
                        .Field("wrap", &Text::wrap)
                        .Field("lineSpacing", &Text::lineSpacing);

const std::shared_ptr<Material> kNoMaterial;

bool SameSettings(const TextLayoutSettings& a, const TextLayoutSettings& b) {
    return a.fontSize == b.fontSize && a.alignment == b.alignment && a.wrap == b.wrap &&
           a.lineSpacing == b.lineSpacing && a.pixelsPerUnit == b.pixelsPerUnit;
}

}  // namespace

const std::shared_ptr<Font>& Text::GetFont() {
    if (!m_fontSet && (!m_font || m_loadedName != fontName)) {
        m_loadedName = fontName;
        m_font = fontName.empty() ? nullptr : Font::ForLanguage(fontName, "default");
    }
    return m_font;
}

void Text::SetFont(std::shared_ptr<Font> font) {
    m_font = std::move(font);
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
    return m_built && m_font.get() == m_builtFont && m_font && m_font->AtlasGeneration() == m_builtGeneration &&
           rect == m_builtRect && text == m_builtText && SameSettings(Settings(), m_builtSettings);
}

void Text::PopulateMesh(UiQuadList& out, const Rect& rect) {
    out.Clear();
    Font* font = GetFont().get();
    m_built = true;
    m_builtFont = font;
    m_builtRect = rect;
    m_builtText = text;
    m_builtSettings = Settings();
    if (!font) return;
    TextLayout::DecodeUtf8(text, m_codepoints);
    TextLayout::Build(*font, m_codepoints, m_builtSettings, rect, out, m_lines);
    m_builtGeneration = font->AtlasGeneration();
}

const std::shared_ptr<Material>& Text::DefaultMaterial() const {
    return m_font ? m_font->GetMaterial() : kNoMaterial;
}

std::vector<std::string> Text::LaidOutLines() {
    std::vector<std::string> lines;
    Font* font = GetFont().get();
    if (!font) return lines;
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
    std::u32string codepoints;
    TextLayout::DecodeUtf8(text, codepoints);
    TextLayoutSettings settings = Settings();
    settings.wrap = false;
    std::vector<TextLayout::Line> laid;
    TextLayout::BreakLines(*font, codepoints, settings, 0.f, laid);
    float width = 0.f;
    for (const auto& line : laid) width = std::max(width, line.width);
    return width;
}

float Text::PreferredHeight() {
    Font* font = GetFont().get();
    if (!font) return 0.f;
    const TextLayoutSettings settings = Settings();
    const int raster = TextLayout::RasterSize(settings);
    const float k = static_cast<float>(fontSize) / static_cast<float>(raster);
    const size_t count = std::max<size_t>(1, LaidOutLines().size());
    const Font::Metrics metrics = font->GetMetrics(raster);
    return metrics.lineHeight * k * lineSpacing * static_cast<float>(count - 1) + (metrics.ascender - metrics.descender) * k;
}

}  // namespace engine
