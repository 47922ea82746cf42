#pragma once
// A text of the own GUI drawn as one quad per glyph in a bitmap font: one or more lines (line
// feeds) from a text id of the text database or a literal string, placed by an anchor point on the
// widget's position and aligned line by line. The behaviour of the GUIBase_Widget on its object:
// it sizes the widget to the text and rebuilds the glyph quads lazily, in the first frame in which
// the widget is visible after any change of text, id or font.
//
// Units: GUI pixels (y down). Glyph quads are placed relative to the widget's origin and follow its
// scale and rotation (the widget's text-scale flag is set).

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/gui/GUIBase_Callback.h"

namespace game {

class GUIBase_FontBase;
class GUIBase_Widget;

class GUIBase_Label : public GUIBase_Callback {
public:
    // Rows top to bottom, columns left to right.
    enum E_AnchorPoint : int {
        UpperLeft = 0,
        UpperCenter = 1,
        UpperRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        LowerLeft = 6,
        LowerCenter = 7,
        LowerRight = 8,
    };
    enum E_TextAlignment : int { Left = 0, Center = 1, Right = 2 };

    void Start() override;
    // Handles E_CT_INIT only (true): drops the glyph quads, gives the widget the font's material and
    // marks for rebuild. Other kinds: false.
    bool Callback(E_CallbackType type) override;

    // No effect for the current id; otherwise clears the label and shows the text of the id.
    void SetNewText(int id);
    // No effect when the label has no id and shows this text already; otherwise clears the label
    // and shows the text (id 0).
    void SetNewText(const std::string& text);
    // Id 0, both texts empty.
    void Clear();
    // Uses the font (null: none, the label then draws nothing): drops the glyph quads and gives the
    // widget the font's material.
    void ChangeFont(GUIBase_FontBase* font);
    // After a language switch: the font of m_FontName (of "default" for "English.Old") for the loaded
    // language, through the font manager.
    void OnLanguageChanged(const std::string& language);

    GUIBase_Widget* Widget() const;
    // The text shown: the database text of a positive id, else m_Text.
    const std::string& GetText() const;
    // Widest line width and tallest glyph height (a fraction of the atlas height for extended fonts,
    // of the texture for plain ones), as last measured.
    Vector2 LineSize() const { return m_LineSize; }
    // The same of the text as it stands now, measured at once (the glyphs are not rebuilt); zero
    // without a font.
    Vector2 MeasureText();
    bool RegenerationNeeded() const { return m_RegenerationNeeded; }
    GUIBase_FontBase* Font() const;

    // The per-frame step (the widget's update delegate): rebuilds the glyph quads when needed and
    // the widget is visible.
    void RegenerateSprites();

    // ----- Set in the scene -----
    int m_TextID = 0;
    std::string m_Text;
    std::string m_FontName = "Default";
    E_AnchorPoint m_AnchorPoint = MiddleCenter;
    E_TextAlignment m_Alignment = Left;
    // Extra space between lines, in percent of the font texture's height.
    float m_LineSpace2 = 0.f;

private:
    // Measures the text and sizes the widget; false (with the warning) without a font.
    bool GenerateRunTimeData();
    // (widest line, tallest glyph x lines + line spaces); the width of each line and the tallest
    // glyph's height on the side.
    Vector2 GetTextSize(const std::vector<int>& codes, std::vector<float>& lineWidths, float& tallest);
    // The font, looked up by name on first need.
    GUIBase_FontBase* EnsureFont();
    void ResetGenerated();

    std::string m_TextDyn;
    int m_TextIDGenerated = -1;
    std::string m_TextGenerated;
    float m_LineSpaceGenerated = -1.f;
    int m_AnchorPointGen = -1;
    int m_AlignmentGen = -1;
    bool m_UseFontExGen = false;
    Ref<GUIBase_Widget> m_Widget;
    Vector2 m_LineSize = Vector2::Zero();
    Ref<GUIBase_FontBase> m_FontXXX;
    bool m_RegenerationNeeded = true;
    // The character codes and line widths of the text last measured, kept so that a new text is
    // laid out without allocating once the lists have grown to it.
    std::vector<int> m_Codes;
    std::vector<float> m_LineWidths;
};

}  // namespace game
