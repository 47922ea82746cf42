#include "game/gui/GUIBase_TextArea.h"

#include "game/foundation/DebugUtils.h"
#include "game/gui/GUIBase_FontEx.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVFontManager.h"
#include "game/gui/TextDatabase.h"

namespace game {
namespace {

const EnumType<GUIBase_TextArea::HorizontalTextAlignment> s_alignment(
    "GUIBase_TextArea.HorizontalTextAlignment",
    {{"Left", GUIBase_TextArea::Left},
     {"Center", GUIBase_TextArea::Center},
     {"Right", GUIBase_TextArea::Right},
     {"Justify", GUIBase_TextArea::Justify}});

const auto s_type = ComponentType<GUIBase_TextArea>("GUIBase_TextArea")
                        .Field("m_TextID", &GUIBase_TextArea::m_TextID)
                        .Field("m_Text", &GUIBase_TextArea::m_Text)
                        .Field("m_Alignment", &GUIBase_TextArea::m_Alignment)
                        .Field("m_LineSpace", &GUIBase_TextArea::m_LineSpace)
                        .Field("m_FontName", &GUIBase_TextArea::m_FontName)
                        .Field("m_TextScale", &GUIBase_TextArea::m_TextScale)
                        .Method("OnLanguageChanged", &GUIBase_TextArea::OnLanguageChanged);

constexpr int kSpace = ' ';
constexpr int kLineFeed = '\n';

std::string Utf8(int code) {
    std::string out;
    const auto c = static_cast<unsigned>(code);
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | ((c >> 18) & 0x07));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace

const std::string& GUIBase_TextArea::TemporaryText() {
    static const std::string text =
        "This-is-temporary-test-for-testing-TextArea-auto-wrap. This is tooooooo long line. \n\n"
        "This is temporary test for testing TextArea auto wrap. This is tooooooo long line. This is temporary test "
        "for testing TextArea auto wrap. This is tooooooo long line.";
    return text;
}

GUIBase_Widget* GUIBase_TextArea::Widget() const { return m_Widget.Get(); }

GUIBase_FontEx* GUIBase_TextArea::Font() const { return m_Font.Get(); }

GUIBase_FontEx* GUIBase_TextArea::EnsureFont() {
    if (!m_Font) m_Font = dynamic_cast<GUIBase_FontEx*>(QVFontManager::GetFont(m_FontName));
    return m_Font.Get();
}

void GUIBase_TextArea::Start() {
    GUIBase_Widget* widget = GetComponent<GUIBase_Widget>();
    if (widget == nullptr) {
        PlatformLog::Warning("GUIBase_TextArea needs a GUIBase_Widget on its object: " +
                             DebugUtils::GetFullName(&Owner()));
        return;
    }
    m_Widget = widget;
    widget->RegisterUpdateDelegate([self = Ref<GUIBase_TextArea>(this)] {
        if (GUIBase_TextArea* area = self.Get()) area->RegenerateSprites();
    });
    widget->RegisterCallback(this, E_CT_INIT);
    widget->m_TextScaleFix_HACK = true;
    if (m_TextID <= 0 && m_Text.empty()) m_Text = TemporaryText();
    EnsureFont();
}

bool GUIBase_TextArea::Callback(E_CallbackType type) {
    if (type != E_CT_INIT) return false;
    if (GUIBase_Widget* widget = Widget()) {
        widget->HACK_Label_RemoveSprite();
        GUIBase_FontEx* font = EnsureFont();
        if (font != nullptr && font->fontMaterial()) widget->ChangeMaterial(font->fontMaterial());
    }
    // The material change may add the widget's own image; the rebuild drops it again.
    m_RegenerateSprites = true;
    return true;
}

void GUIBase_TextArea::SetNewText(int id) {
    if (id == m_TextID) return;
    m_TextID = id;
    m_Text.clear();
    m_RegenerateSprites = true;
}

void GUIBase_TextArea::SetNewText(const std::string& text) {
    if (text == m_Text) return;
    m_TextID = 0;
    m_Text = text;
    m_RegenerateSprites = true;
}

void GUIBase_TextArea::Clear() {
    m_TextID = 0;
    m_Text.clear();
    m_RegenerateSprites = true;
}

void GUIBase_TextArea::OnLanguageChanged(const std::string& language) {
    GUIBase_FontBase* candidate = language == "English.Old" ? QVFontManager::GetFont(m_FontName, SystemLanguage::Korean)
                                                            : QVFontManager::GetFont(m_FontName);
    auto* font = dynamic_cast<GUIBase_FontEx*>(candidate);
    if (font == nullptr || font == Font()) return;
    m_Font = font;
    if (GUIBase_Widget* widget = Widget()) {
        widget->HACK_Label_RemoveSprite();
        if (font->fontMaterial()) widget->ChangeMaterial(font->fontMaterial());
    }
    m_RegenerateSprites = true;
}

std::vector<GUIBase_TextArea::TextLine> GUIBase_TextArea::GetLines(const std::vector<int>& text, GUIBase_FontEx& font,
                                                                   HorizontalTextAlignment alignment, float maxWidth,
                                                                   Vector2 scale, float lineSpace) {
    std::vector<TextLine> wrapped;
    if (!(maxWidth > 0.f) || text.empty() || (scale.x == 0.f && scale.y == 0.f)) return wrapped;
    const float spaceWidth = scale.x * font.GetCharWidth(kSpace);
    const float fontHeight = font.GetFontHeight();

    // First pass: break into lines.
    const int count = static_cast<int>(text.size());
    bool open = false;
    TextLine line;
    float width = 0.f;
    int lastSpace = -1;
    float widthBeforeSpace = 0.f;
    auto close = [&](int end, bool endOfParagraph) {
        line.m_EndIndex = end;
        line.m_Size.x = width;
        line.m_EndOfParagraph = endOfParagraph;
        wrapped.push_back(line);
        open = false;
    };
    for (int i = 0; i < count;) {
        const int c = text[static_cast<size_t>(i)];
        if (!open) {
            line = TextLine();
            line.m_StartIndex = i;
            line.m_SpaceWidth = spaceWidth;
            width = 0.f;
            lastSpace = -1;
            open = true;
        }
        if (c == kSpace) {
            widthBeforeSpace = width;
            width += spaceWidth;
            ++line.m_NumOfSpaces;
            lastSpace = i++;
            continue;
        }
        if (c == kLineFeed) {
            close(i++, true);
            continue;
        }
        const float advance = scale.x * font.GetCharWidth(c);
        if (width + advance > maxWidth) {
            if (lastSpace >= 0) {
                width = widthBeforeSpace;
                --line.m_NumOfSpaces;
                const int resume = lastSpace + 1;
                if (lastSpace > line.m_StartIndex) {
                    close(lastSpace, false);
                } else {
                    PlatformLog::Warning("Can't generate line for character: " + Utf8(c));
                    open = false;
                }
                i = resume;
                continue;
            }
            if (i > line.m_StartIndex) {
                close(i, false);
                continue;  // the character starts the next line
            }
            // Wider than the whole area: no line can hold it with anything else. The empty line is
            // dropped and the character stands alone on an over-wide line, so wrapping goes on.
            PlatformLog::Warning("Can't generate line for character: " + Utf8(c));
        }
        width += advance;
        ++i;
    }
    if (open) close(count, true);

    // Second pass: trim, drop empty lines, place.
    std::vector<TextLine> placed;
    float y = 0.f;
    for (TextLine& l : wrapped) {
        while (l.m_StartIndex < l.m_EndIndex && text[static_cast<size_t>(l.m_StartIndex)] == kSpace) {
            ++l.m_StartIndex;
            l.m_Size.x -= l.m_SpaceWidth;
            --l.m_NumOfSpaces;
        }
        while (l.m_EndIndex > l.m_StartIndex && text[static_cast<size_t>(l.m_EndIndex - 1)] == kSpace) {
            --l.m_EndIndex;
            l.m_Size.x -= l.m_SpaceWidth;
            --l.m_NumOfSpaces;
        }
        if (l.m_StartIndex == l.m_EndIndex) continue;
        switch (alignment) {
            case Left: l.m_Offset.x = 0.f; break;
            case Center: l.m_Offset.x = (maxWidth - l.m_Size.x) * 0.5f; break;
            case Right: l.m_Offset.x = maxWidth - l.m_Size.x; break;
            case Justify:
                l.m_Offset.x = 0.f;
                if (!l.m_EndOfParagraph && l.m_NumOfSpaces > 0)
                    l.m_SpaceWidth += (maxWidth - l.m_Size.x) / static_cast<float>(l.m_NumOfSpaces);
                break;
            default:
                PlatformLog::Error("Unknown Horizontal text alignment !!!! " + std::to_string(static_cast<int>(alignment)));
                continue;
        }
        l.m_Size.y = scale.y * fontHeight;
        l.m_Offset.y = y + scale.y * fontHeight * 0.5f;
        y += scale.y * fontHeight * (1.f + lineSpace);
        placed.push_back(l);
    }
    return placed;
}

void GUIBase_TextArea::RegenerateSprites() {
    GUIBase_Widget* widget = Widget();
    if (!m_RegenerateSprites || widget == nullptr || !widget->IsVisible()) return;
    m_RegenerateSprites = false;
    widget->HACK_Label_RemoveSprite();

    GUIBase_FontEx* font = EnsureFont();
    if (font == nullptr) {
        PlatformLog::Error(DebugUtils::GetFullName(&Owner()) + " Can't load font with name " + m_FontName);
        return;
    }
    if (m_TextID > 0) {
        if (const TextDatabase* texts = TextDatabase::GetInstance()) m_Text = texts->Item(m_TextID);
    }
    if (m_Text.empty()) return;

    const std::vector<int> codes = GUIBase_FontBase::CharacterCodes(m_Text);
    const Vector3 origin = widget->GetOrigPos();
    const Vector2 topLeft(origin.x - widget->GetWidth() * 0.5f, origin.y - widget->GetHeight() * 0.5f);
    const std::vector<TextLine> lines = GetLines(codes, *font, m_Alignment, widget->GetWidth(), m_TextScale, m_LineSpace);
    if (lines.empty()) return;

    const Vector3 scale = widget->GetTransform().LossyScale();
    for (const TextLine& line : lines) {
        float x = topLeft.x + line.m_Offset.x;
        const float y = topLeft.y + line.m_Offset.y;
        for (int i = line.m_StartIndex; i < line.m_EndIndex; ++i) {
            const int code = codes[static_cast<size_t>(i)];
            if (code == kSpace) {
                x += line.m_SpaceWidth;
                continue;
            }
            float advance = 0.f;
            Rect glyph, tex;
            if (!font->GetCharDescription(code, advance, glyph, tex, false, false, false)) continue;
            widget->AddSprite(Vector2(x + m_TextScale.x * (glyph.x + glyph.width * 0.5f), y), m_TextScale.x * glyph.width,
                              m_TextScale.y * glyph.height, scale.x, scale.y, 0.f, static_cast<int>(tex.x),
                              static_cast<int>(tex.y + tex.height), static_cast<int>(tex.width),
                              static_cast<int>(tex.height));
            x += m_TextScale.x * advance;
        }
    }
    widget->SetModify();
}

}  // namespace game
