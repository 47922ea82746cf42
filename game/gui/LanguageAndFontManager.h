#pragma once
// The scene's choice of the language whose texts the text database loads, and of the font for
// texts on the engine's UI layer. The first manager constructed in the run is the instance for
// good (a later one takes over only once that one is destroyed); it must exist in the first scene
// that looks a text up, otherwise the texts load as English.
//
// `font` names a font family of data/Fonts/Fonts.json; the family gives each language the file
// that holds its writing (Latin, Japanese, Korean, Chinese), so texts take the font of the
// language the database has loaded.

#include <memory>
#include <string>

#include "game/foundation/Engine.h"
#include "game/gui/TextDatabase.h"

namespace game {

class LanguageAndFontManager : public Component {
public:
    LanguageAndFontManager();

    // The instance; null when none was constructed or it was destroyed.
    static LanguageAndFontManager* Instance();

    // ----- Set on the component -----
    SystemLanguage language = SystemLanguage::English;
    // Points; the size given to texts of the engine's UI layer that get their text element here.
    int defaultFontSize = 30;
    // Font family for texts of the engine's UI layer; empty: texts keep their own font.
    std::string font;

    // The family's font for `language` (the database's language by default); null when `font` is
    // empty or the font cannot be loaded (logged once by the font loader).
    std::shared_ptr<Font> GetFont(SystemLanguage forLanguage) const;
    std::shared_ptr<Font> GetFont() const;
};

}  // namespace game
