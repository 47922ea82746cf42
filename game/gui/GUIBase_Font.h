#pragma once
// The older bitmap font: its glyph table is stored with the component in the scene, each glyph
// as an advance relative to a maximum width and a rectangle of the atlas as fractions of the
// texture (y from the top edge). It has no replacement glyph.

#include <map>
#include <memory>
#include <vector>

#include "game/gui/GUIBase_FontBase.h"

namespace game {

class GUIBase_Font : public GUIBase_FontBase {
public:
    struct C_CharDscr {
        int m_Idx = 0;       // character code
        float m_Width = 0.f;  // advance as a fraction of m_CharMaxWidth
        float m_CX = 0.f;     // top-left corner, fractions of the texture size
        float m_CY = 0.f;
        float m_CW = 0.f;     // bottom-right corner, same units
        float m_CH = 0.f;
    };

    struct C_FontDscr {
        std::vector<C_CharDscr> m_CharTable;
        int m_CharMaxWidth = 0;  // pixels; character widths are fractions of it
        // Built from m_CharTable on first use (a later duplicate code wins).
        std::map<int, C_CharDscr> m_CharLookUpTable;
        bool m_IsInitialized = false;
    };

    std::shared_ptr<Material> fontMaterial() const override { return m_Material; }

    // False (width 0, position and size untouched) for a code the table lacks; otherwise the
    // advance in pixels, the glyph's top-left corner and its size in texture fractions.
    bool GetCharDscr(int cIdx, float& width, Vector2& inTexPos, Vector2& inTexSize);
    // The advance in pixels, 0 for a code the table lacks.
    float GetCharWidth(int cIdx);

    // ----- Set on the component -----
    C_FontDscr m_FontDscr;
    std::shared_ptr<Material> m_Material;  // used as it is, not copied

private:
    const C_CharDscr* Find(int cIdx);
};

}  // namespace game
