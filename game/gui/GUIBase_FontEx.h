#pragma once
// A bitmap font whose glyph table is read, when the font is created, from a description text in
// the line form of bitmap-font generators:
//
//   info face=DejaVu size=32 ...
//   common lineHeight=38 base=30 scaleW=512 scaleH=256 pages=1 packed=0
//   char id=65 x=10 y=20 width=12 height=15 xoffset=1 yoffset=3 xadvance=13 page=0 chnl=15
//   kerning first=65 second=86 amount=-2
//
// Each line is split at every space and every '='; the first field names the line kind and the
// field after a known key is its value, a decimal integer with optional sign. Other line kinds
// and keys are skipped. Damaged text never reads past its end: a key without a value or with a
// value that is no integer is skipped with a warning naming the line, character keys before any
// "id" and kerning pairs of characters not described earlier are skipped likewise.
//
// Pixel units throughout: glyph rectangles are atlas pixels with y counted from the top edge.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/gui/GUIBase_FontBase.h"

namespace game {

class GUIBase_FontEx : public GUIBase_FontBase {
public:
    struct Kerning {
        int Second = 0;  // the code of the following character
        int Amount = 0;  // pixels; kept, not applied by the layout
    };

    struct BitmapCharacter {
        int Char = 0;  // code point; -1 is the replacement glyph
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
        int XOffset = 0;   // where the glyph quad sits relative to the pen
        int YOffset = 0;
        int XAdvance = 0;  // how far the pen moves
        std::vector<Kerning> KerningList;
    };

    struct BitmapCharacterSet {
        int MaxCharHeight = 0;  // the largest "height" of all characters
        int LineHeight = 0;
        int Base = 0;
        int RenderedSize = 0;  // the generator's size; kept, not used for layout
        int Width = 0;         // atlas size in pixels ("scaleW", "scaleH")
        int Height = 0;
        // The stored form of the table (one default entry until a description is read).
        std::vector<BitmapCharacter> _CharTable{BitmapCharacter{}};
        // The run-time lookup by code.
        std::map<int, BitmapCharacter> Characters;

        bool isReady() const { return Characters.size() == _CharTable.size(); }
    };

    // Copies the material (so that renderers may change its queue) and parses the description.
    void Awake() override;

    std::shared_ptr<Material> fontMaterial() const override { return m_Material; }

    // Prepares the lookup map from the stored table when it is not ready; always true.
    bool Initialize();
    // The character of that code; else the replacement glyph (code -1); else the space; else null.
    const BitmapCharacter* GetCharacterInfo(int inCharacter);
    // Metrics and atlas rectangle of one character. All outputs zero and false when the font has
    // neither the character nor a fallback for it. outWidth: the scaled advance; outSprite: (x
    // offset, y offset, width, height), scaled by m_CorrectionFontSizeScale, the y values divided
    // by the atlas height when inFixHeightForGUI; outTexUV: the atlas rectangle in pixels (y from
    // the top edge, or from the bottom when inFliped), or as fractions of the atlas when
    // inNormalizeTextCoord.
    bool GetCharDescription(int inCharacter, float& outWidth, Rect& outSprite, Rect& outTexUV,
                            bool inNormalizeTextCoord, bool inFliped, bool inFixHeightForGUI);
    // The scaled advance of the character or its fallback; 0 when there is none.
    float GetCharWidth(int inCharacter);
    // The tallest glyph in pixels (not scaled). A font without any character reports
    // m_ErrorFontHeight with an error, so that layout never divides by zero.
    float GetFontHeight() const;
    // Parses the description again and stores the parsed characters as the table.
    void ReloadCharDescriptionFile();
    // Parses m_FontDescriptionFile; false (and the font left as it was) without one.
    bool ProcessFontDescriptionAsset();
    // Replaces m_CharSet by the set the text describes.
    void ParseFNTFile(std::string_view text);

    const BitmapCharacterSet& CharSet() const { return m_CharSet; }

    // ----- Set on the component -----
    BitmapCharacterSet m_CharSet;
    std::shared_ptr<Material> m_Material;
    std::shared_ptr<TextAsset> m_FontDescriptionFile;
    // Every metric the font reports is multiplied by it, except the font height.
    float m_CorrectionFontSizeScale = 1.f;

    static inline float m_ErrorFontBase = 25.f;
    static inline float m_ErrorFontHeight = 50.f;

private:
    bool m_Initialized = false;
    std::string m_SourceName = "font description";  // for messages: the description's resource path
};

}  // namespace game
