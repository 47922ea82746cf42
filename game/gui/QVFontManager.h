#pragma once
// Fonts by name, one per language: a label names its font once ("Title", "NewFont") and gets the
// atlas that holds the glyphs of the loaded language (Japanese, Korean and Chinese have glyph sets
// of their own). A name no setup carries, and a language a setup leaves empty, give the manager's
// default font. One manager serves the run's scenes through Instance; a second one removes its
// own object.

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/gui/GUIBase_FontBase.h"
#include "game/gui/TextDatabase.h"

namespace game {

class QVFontManager : public Component {
public:
    static constexpr std::string_view DefaultFontName_Static = "Default";

    struct FontSetup {
        std::string m_FontName;
        Ref<GUIBase_FontBase> m_Default;  // English and every language without a font of its own
        Ref<GUIBase_FontBase> m_German;
        Ref<GUIBase_FontBase> m_French;
        Ref<GUIBase_FontBase> m_Italian;
        Ref<GUIBase_FontBase> m_Japanese;
        Ref<GUIBase_FontBase> m_Chinese;
        Ref<GUIBase_FontBase> m_Korean;

        // This setup's font for the language, without any fallback; null when it has none.
        GUIBase_FontBase* GetFont(SystemLanguage language) const;
    };

    void Awake() override;
    void OnDestroy() override;

    static QVFontManager* Instance();

    // The font of that name for the language of the loaded texts; null without a manager.
    static GUIBase_FontBase* GetFont(std::string_view inFontName);
    // The font of that name for the language; null without a manager.
    static GUIBase_FontBase* GetFont(std::string_view inFontName, SystemLanguage language);
    // The first setup of that name gives its font for the language; when it has none, or no setup
    // has the name, m_DefaultFont (which may be null).
    GUIBase_FontBase* _GetFont(std::string_view inFontName, SystemLanguage language) const;
    // The instance's m_DefaultFontName, "Default" without an instance.
    static std::string defaultFontName();

    // Logs every fault of the set-up as an error: no default font (then the assertion fails, which
    // throws), a setup carrying a reserved name, a setup without its default font, a name carried
    // by more than one setup (reported once per such setup, with the count).
    void CheckDataConsistency() const;

    // ----- Set on the component -----
    std::string m_DefaultFontName = std::string(DefaultFontName_Static);
    Ref<GUIBase_FontBase> m_DefaultFont;
    std::vector<FontSetup> m_Fonts;
};

}  // namespace game
