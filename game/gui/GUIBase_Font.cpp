/*
 * Answers glyph queries from a table stored with the scene, using a map by character code that is
 * built at the first lookup. Both public queries go through Find and give width 0 for an unknown
 * code.
 */
#include "game/gui/GUIBase_Font.h"

namespace game {
namespace {

const auto s_charDscr = RecordType<GUIBase_Font::C_CharDscr>("GUIBase_Font.C_CharDscr")
                            .Field("m_Idx", &GUIBase_Font::C_CharDscr::m_Idx)
                            .Field("m_Width", &GUIBase_Font::C_CharDscr::m_Width)
                            .Field("m_CX", &GUIBase_Font::C_CharDscr::m_CX)
                            .Field("m_CY", &GUIBase_Font::C_CharDscr::m_CY)
                            .Field("m_CW", &GUIBase_Font::C_CharDscr::m_CW)
                            .Field("m_CH", &GUIBase_Font::C_CharDscr::m_CH);
const auto s_fontDscr = RecordType<GUIBase_Font::C_FontDscr>("GUIBase_Font.C_FontDscr")
                            .Field("m_CharTable", &GUIBase_Font::C_FontDscr::m_CharTable)
                            .Field("m_CharMaxWidth", &GUIBase_Font::C_FontDscr::m_CharMaxWidth);
const auto s_type = ComponentType<GUIBase_Font>("GUIBase_Font")
                        .Field("m_FontDscr", &GUIBase_Font::m_FontDscr)
                        .Field("m_Material", &GUIBase_Font::m_Material);

}  // namespace

const GUIBase_Font::C_CharDscr* GUIBase_Font::Find(int cIdx) {
    C_FontDscr& d = m_FontDscr;
    // The map is built once: a change to m_CharTable after the first lookup has no effect until
    // m_IsInitialized is cleared. Rebuilding also invalidates pointers returned earlier.
    if (!d.m_IsInitialized) {
        d.m_CharLookUpTable.clear();
        for (const C_CharDscr& c : d.m_CharTable) d.m_CharLookUpTable[c.m_Idx] = c;
        d.m_IsInitialized = true;
    }
    auto it = d.m_CharLookUpTable.find(cIdx);
    return it != d.m_CharLookUpTable.end() ? &it->second : nullptr;
}

bool GUIBase_Font::GetCharDscr(int cIdx, float& width, Vector2& inTexPos, Vector2& inTexSize) {
    const C_CharDscr* c = Find(cIdx);
    if (c == nullptr) {
        width = 0.f;
        return false;
    }
    // The stored width is relative: 0.5 with a maximum width of 32 gives an advance of 16 pixels.
    width = c->m_Width * static_cast<float>(m_FontDscr.m_CharMaxWidth);
    inTexPos = Vector2(c->m_CX, c->m_CY);
    // The second pair of values is a corner, so the size is a difference: 0.25 to 0.375 gives
    // 0.125.
    inTexSize = Vector2(c->m_CW - c->m_CX, c->m_CH - c->m_CY);
    return true;
}

float GUIBase_Font::GetCharWidth(int cIdx) {
    const C_CharDscr* c = Find(cIdx);
    return c != nullptr ? c->m_Width * static_cast<float>(m_FontDscr.m_CharMaxWidth) : 0.f;
}

}  // namespace game
