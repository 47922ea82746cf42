#pragma once
// A word-wrapped block of text of the own GUI, drawn as one quad per glyph of an extended bitmap
// font (GUIBase_FontEx): lines break at the last space that fits the widget's width (or before the
// first character that does not fit when the line has no space), at line feeds, and are placed
// left, centred, right or justified. The behaviour of the GUIBase_Widget on its object; the glyph
// quads are rebuilt lazily, in the first frame in which the widget is visible after a change.
//
// Units: GUI pixels (y down); the block is the widget's rectangle about its origin, m_TextScale
// scales the font's glyphs and advances.

#include <string>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/gui/GUIBase_Callback.h"

namespace game {

class GUIBase_FontEx;
class GUIBase_Widget;

class GUIBase_TextArea : public GUIBase_Callback {
public:
    enum HorizontalTextAlignment : int { Left = 0, Center = 1, Right = 2, Justify = 3 };

    // One wrapped line: characters [m_StartIndex, m_EndIndex) of the text's character codes.
    struct TextLine {
        int m_StartIndex = 0;
        int m_EndIndex = 0;
        Vector2 m_Size = Vector2::Zero();    // x: the line's width
        Vector2 m_Offset = Vector2::Zero();  // x from the block's left edge, y of the line's centre from its top
        bool m_EndOfParagraph = false;
        int m_NumOfSpaces = 0;
        float m_SpaceWidth = 0.f;  // the width each space is given when drawn
    };

    // Shown when the scene gives neither a text id nor a text.
    static const std::string& TemporaryText();

    void Start() override;
    // Handles E_CT_INIT only (true): drops the glyph quads and gives the widget the font's material.
    bool Callback(E_CallbackType type) override;

    // No effect for the current id; otherwise the id's text replaces the literal.
    void SetNewText(int id);
    // No effect for the current literal; otherwise it replaces the id (0).
    void SetNewText(const std::string& text);
    void Clear();
    // After a language switch: the font of m_FontName for the loaded language (for Korean when the
    // language is "English.Old"); an extended font other than the one in use replaces it.
    void OnLanguageChanged(const std::string& language);

    GUIBase_Widget* Widget() const;
    GUIBase_FontEx* Font() const;
    bool RegenerationNeeded() const { return m_RegenerateSprites; }

    // Wraps the character codes into lines no wider than maxWidth (a single character wider than
    // that is put alone on a line, after the warning "Can't generate line for character: "), skips
    // lines left empty and places the others. No lines when maxWidth <= 0, the text is empty or the
    // scale is zero.
    static std::vector<TextLine> GetLines(const std::vector<int>& text, GUIBase_FontEx& font,
                                          HorizontalTextAlignment alignment, float maxWidth, Vector2 scale,
                                          float lineSpace);

    // The per-frame step (the widget's update delegate): rebuilds the glyph quads when needed and
    // the widget is visible.
    void RegenerateSprites();

    // ----- Set in the scene -----
    int m_TextID = 0;
    std::string m_Text;
    HorizontalTextAlignment m_Alignment = Left;
    // Extra space between lines, as a fraction of the font height.
    float m_LineSpace = 0.f;
    std::string m_FontName = "NewFont";
    Vector2 m_TextScale = Vector2(1.f, 1.f);

private:
    // Looks the font up by name when there is none; null (logged) when it is not an extended font.
    GUIBase_FontEx* EnsureFont();

    Ref<GUIBase_FontEx> m_Font;
    bool m_RegenerateSprites = true;
    Ref<GUIBase_Widget> m_Widget;
};

}  // namespace game
