/*
 * Turns a label's text into glyph quads on the GUIBase_Widget of the same object. Start hooks the
 * label to the widget's update and init callbacks; after that, changes of text, id or font only
 * set m_RegenerationNeeded, and RegenerateSprites does the work in the next update in which the
 * widget is visible. It first has GenerateRunTimeData measure the text and size the widget, then
 * walks the same character codes again to place the quads. m_Codes, m_LineWidths and m_LineSize
 * carry the result of the measuring into the placing, so measuring must come first.
 */
#include "game/gui/GUIBase_Label.h"

#include <algorithm>

#include "game/foundation/DebugUtils.h"
#include "game/gui/GUIBase_Font.h"
#include "game/gui/GUIBase_FontEx.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVFontManager.h"
#include "game/gui/TextDatabase.h"

namespace game {
namespace {

const EnumType<GUIBase_Label::E_AnchorPoint> s_anchor(
    "GUIBase_Label.E_AnchorPoint",
    {{"UpperLeft", GUIBase_Label::UpperLeft},
     {"UpperCenter", GUIBase_Label::UpperCenter},
     {"UpperRight", GUIBase_Label::UpperRight},
     {"MiddleLeft", GUIBase_Label::MiddleLeft},
     {"MiddleCenter", GUIBase_Label::MiddleCenter},
     {"MiddleRight", GUIBase_Label::MiddleRight},
     {"LowerLeft", GUIBase_Label::LowerLeft},
     {"LowerCenter", GUIBase_Label::LowerCenter},
     {"LowerRight", GUIBase_Label::LowerRight}});
const EnumType<GUIBase_Label::E_TextAlignment> s_alignment(
    "GUIBase_Label.E_TextAlignment",
    {{"Left", GUIBase_Label::Left}, {"Center", GUIBase_Label::Center}, {"Right", GUIBase_Label::Right}});

const auto s_type = ComponentType<GUIBase_Label>("GUIBase_Label")
                        .Field("m_TextID", &GUIBase_Label::m_TextID)
                        .Field("m_Text", &GUIBase_Label::m_Text)
                        .Field("m_FontName", &GUIBase_Label::m_FontName)
                        .Field("m_AnchorPoint", &GUIBase_Label::m_AnchorPoint)
                        .Field("m_Alignment", &GUIBase_Label::m_Alignment)
                        .Field("m_LineSpace2", &GUIBase_Label::m_LineSpace2)
                        .Method("OnLanguageChanged", &GUIBase_Label::OnLanguageChanged);

// Texts are handled as lists of integer codes, so the line break is compared as an integer too.
constexpr int kLineFeed = '\n';

// The pixel size of the font's atlas; 1 x 1 without one.
Vector2 TextureSize(const GUIBase_FontBase& font) {
    const std::shared_ptr<Material> material = font.fontMaterial();
    const std::shared_ptr<Texture> texture = material ? material->MainTexture() : nullptr;
    // Multiplying or dividing by 1 leaves a value as it is, so the layout can go on without a
    // texture.
    if (!texture) return Vector2(1.f, 1.f);
    return Vector2(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
}

}  // namespace

GUIBase_Widget* GUIBase_Label::Widget() const { return m_Widget.Get(); }

GUIBase_FontBase* GUIBase_Label::Font() const { return m_FontXXX.Get(); }

// The name is looked up only while m_FontXXX is empty. Changing m_FontName later has no effect
// here as long as a font is held; OnLanguageChanged looks the name up again.
GUIBase_FontBase* GUIBase_Label::EnsureFont() {
    if (!m_FontXXX) m_FontXXX = QVFontManager::GetFont(m_FontName);
    return m_FontXXX.Get();
}

const std::string& GUIBase_Label::GetText() const {
    // Without a text database even a positive id falls through to m_Text, which SetNewText(int)
    // has emptied.
    if (m_TextID > 0) {
        if (const TextDatabase* texts = TextDatabase::GetInstance()) return texts->Item(m_TextID);
    }
    return m_Text;
}

// Sets the record of the last build to values that no build leaves for anchor and alignment: -1 is
// none of their enum values.
void GUIBase_Label::ResetGenerated() {
    m_TextIDGenerated = -1;
    m_TextGenerated.clear();
    m_LineSpaceGenerated = -1.f;
    m_AnchorPointGen = -1;
    m_AlignmentGen = -1;
    m_UseFontExGen = false;
}

void GUIBase_Label::Start() {
    GUIBase_Widget* widget = GetComponent<GUIBase_Widget>();
    // Without a widget nothing is registered and m_Widget stays empty, so RegenerateSprites
    // returns at once and the label draws nothing.
    if (widget == nullptr) {
        PlatformLog::Warning("GUIBase_Label needs a GUIBase_Widget on its object: " + DebugUtils::GetFullName(&Owner()));
        return;
    }
    m_Widget = widget;
    widget->m_TextScaleFix_HACK = true;
    // The delegate holds a Ref instead of the bare pointer, because the widget may still call it
    // when the label is gone.
    widget->RegisterUpdateDelegate([self = Ref<GUIBase_Label>(this)] {
        if (GUIBase_Label* label = self.Get()) label->RegenerateSprites();
    });
    widget->RegisterCallback(this, E_CT_INIT);
    ResetGenerated();
    m_RegenerationNeeded = true;
    if (m_TextID != 0) {
        if (const TextDatabase* texts = TextDatabase::GetInstance()) m_TextDyn = texts->Item(m_TextID);
    }
}

bool GUIBase_Label::Callback(E_CallbackType type) {
    if (type != E_CT_INIT) return false;
    if (GUIBase_Widget* widget = Widget()) {
        widget->HACK_Label_RemoveSprite();
        GUIBase_FontBase* font = EnsureFont();
        // A missing font leaves the widget's material as it was; the warning comes later, from
        // GenerateRunTimeData.
        if (font != nullptr && font->fontMaterial()) widget->ChangeMaterial(font->fontMaterial());
    }
    m_RegenerationNeeded = true;
    return true;
}

void GUIBase_Label::SetNewText(int id) {
    if (id == m_TextID) return;
    // Clear sets m_TextID to 0, so the new id must be stored after it.
    Clear();
    m_TextID = id;
    m_RegenerationNeeded = true;
}

void GUIBase_Label::SetNewText(const std::string& text) {
    // While an id is set, even a text equal to m_Text goes on, since the label has to switch from
    // the database text to the literal one.
    if (m_TextID == 0 && text == m_Text) return;
    Clear();
    m_TextID = 0;
    m_Text = text;
    m_RegenerationNeeded = true;
}

// The old quads stay on the widget until the next rebuild, which removes them and, finding no
// codes, adds none.
void GUIBase_Label::Clear() {
    m_TextID = 0;
    m_TextIDGenerated = -1;
    m_Text.clear();
    m_TextDyn.clear();
    m_RegenerationNeeded = true;
}

// Replaces the held font directly and leaves m_FontName alone, so a later OnLanguageChanged can
// return to the named font.
void GUIBase_Label::ChangeFont(GUIBase_FontBase* font) {
    m_FontXXX = font;
    if (GUIBase_Widget* widget = Widget()) {
        widget->HACK_Label_RemoveSprite();
        if (font != nullptr && font->fontMaterial()) widget->ChangeMaterial(font->fontMaterial());
    }
    m_RegenerationNeeded = true;
}

void GUIBase_Label::OnLanguageChanged(const std::string& language) {
    ChangeFont(QVFontManager::GetFont(language == "English.Old" ? std::string("default") : m_FontName));
}

// Each line feed opens a new entry in lineWidths, so n line feeds give n + 1 lines and an empty
// text still has one of width 0; the search for the widest line therefore has an element to find.
// The font is read through Font(), so callers run EnsureFont beforehand.
Vector2 GUIBase_Label::GetTextSize(const std::vector<int>& codes, std::vector<float>& lineWidths, float& tallest) {
    lineWidths.assign(1, 0.f);
    tallest = 0.f;
    GUIBase_FontBase* font = Font();
    auto* fontEx = dynamic_cast<GUIBase_FontEx*>(font);
    auto* plain = dynamic_cast<GUIBase_Font*>(font);
    for (int code : codes) {
        if (code == kLineFeed) {
            lineWidths.push_back(0.f);
            continue;
        }
        float width = 0.f;
        float height = 0.f;
        if (fontEx != nullptr) {
            Rect sprite, uv;
            // Only width and height are used here. The last argument asks for the height as a
            // fraction of the atlas height: a glyph 32 pixels high in an atlas of 256 gives 0.125
            // at scale 1.
            fontEx->GetCharDescription(code, width, sprite, uv, true, false, true);
            height = sprite.height;
        } else if (plain != nullptr) {
            Vector2 pos, size;
            plain->GetCharDscr(code, width, pos, size);
            height = size.y;
        }
        lineWidths.back() += width;
        tallest = std::max(tallest, height);
    }
    const float lines = static_cast<float>(lineWidths.size());
    const float widest = *std::max_element(lineWidths.begin(), lineWidths.end());
    // Heights and line spaces are both fractions of the texture height. With a tallest glyph of
    // 0.125, two lines and m_LineSpace2 = 10 the result is 0.25 + 0.1 = 0.35, or 89.6 pixels for a
    // texture 256 high.
    return Vector2(widest, tallest * lines + m_LineSpace2 * 0.01f * (lines - 1.f));
}

// Overwrites m_Codes and m_LineWidths but not m_LineSize. A pending rebuild is not disturbed,
// because it measures again before it reads them.
Vector2 GUIBase_Label::MeasureText() {
    if (EnsureFont() == nullptr) return Vector2::Zero();
    GUIBase_FontBase::CharacterCodes(GetText(), m_Codes);
    float tallest = 0.f;
    const Vector2 size = GetTextSize(m_Codes, m_LineWidths, tallest);
    return Vector2(size.x, tallest);
}

bool GUIBase_Label::GenerateRunTimeData() {
    GUIBase_FontBase* font = EnsureFont();
    if (font == nullptr) {
        PlatformLog::Warning("GUIBase_Label have not a font assigned " + DebugUtils::GetFullName(&Owner()));
        return false;
    }
    if (m_TextID != 0) {
        if (const TextDatabase* texts = TextDatabase::GetInstance()) m_TextDyn = texts->Item(m_TextID);
    }
    GUIBase_FontBase::CharacterCodes(GetText(), m_Codes);
    float tallest = 0.f;
    const Vector2 size = GetTextSize(m_Codes, m_LineWidths, tallest);
    m_LineSize = Vector2(size.x, tallest);
    // The height is still a fraction of the texture, so it is turned into pixels here; the width
    // is passed on as measured.
    if (GUIBase_Widget* widget = Widget()) widget->SetScreenSize(size.x, size.y * TextureSize(*font).y);

    m_TextIDGenerated = m_TextID;
    m_TextGenerated = GetText();
    m_AnchorPointGen = m_AnchorPoint;
    m_AlignmentGen = m_Alignment;
    m_LineSpaceGenerated = m_LineSpace2;
    m_UseFontExGen = dynamic_cast<GUIBase_FontEx*>(font) != nullptr;
    return true;
}

void GUIBase_Label::RegenerateSprites() {
    GUIBase_Widget* widget = Widget();
    // The mark stays set while the widget is hidden, so several changes made meanwhile cost one
    // rebuild when it shows.
    if (!m_RegenerationNeeded || widget == nullptr || !widget->IsVisible()) return;
    widget->HACK_Label_RemoveSprite();
    if (!GenerateRunTimeData()) {
        // Reported once per change, not every frame; a change of text, id or font tries again.
        m_RegenerationNeeded = false;
        return;
    }
    // GenerateRunTimeData measured the text just now: its codes and line widths are still there.
    const std::vector<int>& codes = m_Codes;
    const std::vector<float>& lineWidths = m_LineWidths;
    if (codes.empty()) {
        m_RegenerationNeeded = false;
        widget->SetModify();
        return;
    }

    // Not null here: GenerateRunTimeData returned true only because it had a font.
    GUIBase_FontBase* font = Font();
    auto* fontEx = dynamic_cast<GUIBase_FontEx*>(font);
    auto* plain = dynamic_cast<GUIBase_Font*>(font);
    const Vector2 texture = TextureSize(*font);
    const float W = texture.x;
    const float H = texture.y;
    // The tallest glyph in pixels, used as the height of every line.
    const float L = m_LineSize.y * H;

    const float widest = *std::max_element(lineWidths.begin(), lineWidths.end());
    // The widget was sized to the widest line; an empty measure (no glyphs) keeps the factor 1.
    const float F = widest > 0.f ? widget->GetWidth() / widest : 1.f;

    const Vector3 origin = widget->GetOrigPos();
    // The enum counts row by row, three to a row. MiddleRight = 5 gives column 2 and row 1, so the
    // text starts a full widget width left of the origin and half its height above it.
    const int column = static_cast<int>(m_AnchorPoint) % 3;
    const int row = static_cast<int>(m_AnchorPoint) / 3;
    const float left = origin.x - widget->GetWidth() * 0.5f * static_cast<float>(column);
    const float top = origin.y - widget->GetHeight() * 0.5f * static_cast<float>(row);

    const bool multiLine = lineWidths.size() > 1;
    // A single line is the widest one itself, so alignment has nothing to move. With a widest line
    // of 100, a line of 60 starts 20 to the right when centred and 40 when right-aligned.
    auto lineStart = [&](size_t line) {
        if (!multiLine) return left;
        const float width = lineWidths[line] > 0.f ? lineWidths[line] : -1.f;
        switch (m_Alignment) {
            case Center: return left + (widest - width) * 0.5f;
            case Right: return left + (widest - width);
            default: return left;
        }
    };

    const Vector3 scale = widget->GetTransform().LossyScale();
    size_t line = 0;
    float x = lineStart(0);
    // AddSprite is given the middle of a quad, so y runs along the centre of each line and starts
    // half a line below the top.
    float y = top + L * 0.5f;
    for (int code : codes) {
        if (code == kLineFeed) {
            ++line;
            x = lineStart(line);
            // The same step as in GetTextSize, now in pixels: L = 32, m_LineSpace2 = 10 and H =
            // 256 move y by 57.6.
            y += L + m_LineSpace2 * 0.01f * H;
            widget->AddSprite(Vector2(x, y), 0.f, 0.f, scale.x, scale.y, 0.f, 0, 0, 0, 0);
            continue;
        }
        if (fontEx != nullptr) {
            float advance = 0.f;
            Rect glyph, tex;
            // A character without a fallback adds no quad and does not move the pen, which agrees
            // with the zero width it had when measured.
            if (!fontEx->GetCharDescription(code, advance, glyph, tex, false, false, true)) continue;
            const float height = glyph.height * H;
            // The atlas position is passed with the lower edge of the glyph: y = 20 and height =
            // 15 give 35.
            widget->AddSprite(Vector2(x + (glyph.x + glyph.width) * 0.5f, y), glyph.width, height, scale.x, scale.y,
                              0.f, static_cast<int>(tex.x), static_cast<int>(tex.y + tex.height),
                              static_cast<int>(tex.width), static_cast<int>(tex.height));
            x += F * advance;
        } else if (plain != nullptr) {
            float width = 0.f;
            Vector2 uvPos, uvSize;
            if (!plain->GetCharDscr(code, width, uvPos, uvSize)) continue;
            // A plain glyph's quad is as wide as its pen step and as tall as the line. Position
            // and size are cut to whole pixels separately, so the edge passed is exactly the top
            // pixel plus the height passed: 25.6 and 12.6 give 25 + 12 = 37, whereas cutting their
            // sum would give 38.
            widget->AddSprite(Vector2(x + F * width * 0.5f, y), F * width, L, scale.x, scale.y, 0.f,
                              static_cast<int>(uvPos.x * W),
                              static_cast<int>(uvPos.y * H) + static_cast<int>(uvSize.y * H),
                              static_cast<int>(uvSize.x * W), static_cast<int>(uvSize.y * H));
            x += F * width;
        }
    }
    m_RegenerationNeeded = false;
    widget->SetModify();
}

}  // namespace game
