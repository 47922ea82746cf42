#pragma once
// The common face of the own GUI's bitmap fonts: labels and text areas ask the font manager for a
// font by name and draw their glyph quads with its atlas material. GUIBase_FontEx reads its glyph
// table from a description text; GUIBase_Font keeps an older table stored with the scene.

#include <memory>
#include <string_view>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class GUIBase_FontBase : public Component {
public:
    // The material of the glyph atlas (its "_MainTex" is the atlas texture); null when the scene
    // gave none.
    virtual std::shared_ptr<Material> fontMaterial() const = 0;

    // The character codes (Unicode code points) fonts are indexed by, of a UTF-8 text. A malformed
    // byte sequence gives one U+FFFD per byte, which a font draws with its replacement glyph.
    static std::vector<int> CharacterCodes(std::string_view utf8);
    // The same into `codes` (emptied first), whose memory is reused.
    static void CharacterCodes(std::string_view utf8, std::vector<int>& codes);
};

}  // namespace game
