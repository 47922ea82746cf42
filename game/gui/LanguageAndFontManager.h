#pragma once
// The scene's choice of the language whose texts the text database loads. The first manager
// constructed in the run is the instance for good (a later one takes over only once that one is
// destroyed); it must exist in the first scene that looks a text up, otherwise the texts load as
// English.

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
};

}  // namespace game
