/*
 * Resolves a font name and a language to a font in two steps: the first setup carrying the name is
 * asked for that language's font, and the manager's default font answers when this gives nothing.
 * The static look-ups go through the one instance that Awake records and OnDestroy clears, so they
 * give null before a manager has awoken. CheckDataConsistency only reads the set-up and logs what
 * it finds.
 */
#include "game/gui/QVFontManager.h"

#include <algorithm>

#include "game/foundation/DebugUtils.h"

namespace game {
namespace {

const auto s_fontSetup = RecordType<QVFontManager::FontSetup>("QVFontManager.FontSetup")
                             .Field("m_FontName", &QVFontManager::FontSetup::m_FontName)
                             .Field("m_Default", &QVFontManager::FontSetup::m_Default)
                             .Field("m_German", &QVFontManager::FontSetup::m_German)
                             .Field("m_French", &QVFontManager::FontSetup::m_French)
                             .Field("m_Italian", &QVFontManager::FontSetup::m_Italian)
                             .Field("m_Japanese", &QVFontManager::FontSetup::m_Japanese)
                             .Field("m_Chinese", &QVFontManager::FontSetup::m_Chinese)
                             .Field("m_Korean", &QVFontManager::FontSetup::m_Korean);
const auto s_type = ComponentType<QVFontManager>("QVFontManager")
                        .Field("m_DefaultFontName", &QVFontManager::m_DefaultFontName)
                        .Field("m_DefaultFont", &QVFontManager::m_DefaultFont)
                        .Field("m_Fonts", &QVFontManager::m_Fonts);

Ref<QVFontManager> s_instance;

}  // namespace

GUIBase_FontBase* QVFontManager::FontSetup::GetFont(SystemLanguage language) const {
    switch (language) {
        case SystemLanguage::Chinese: return m_Chinese.Get();
        case SystemLanguage::French: return m_French.Get();
        case SystemLanguage::German: return m_German.Get();
        case SystemLanguage::Italian: return m_Italian.Get();
        case SystemLanguage::Japanese: return m_Japanese.Get();
        case SystemLanguage::Korean: return m_Korean.Get();
        default: return m_Default.Get();
    }
}

void QVFontManager::Awake() {
    if (s_instance && s_instance.Get() != this) {
        Destroy(Owner());
        return;
    }
    s_instance = this;
}

void QVFontManager::OnDestroy() {
    // A second manager comes through here too when its object is destroyed, and must leave the
    // first one registered.
    if (s_instance.Get() == this) s_instance = nullptr;
}

QVFontManager* QVFontManager::Instance() { return s_instance.Get(); }

GUIBase_FontBase* QVFontManager::GetFont(std::string_view inFontName) {
    const TextDatabase* texts = TextDatabase::GetInstance();
    return GetFont(inFontName, texts != nullptr ? texts->databaseLangugae() : TextDatabase::_DefaultLangugae);
}

GUIBase_FontBase* QVFontManager::GetFont(std::string_view inFontName, SystemLanguage language) {
    const QVFontManager* manager = Instance();
    return manager != nullptr ? manager->_GetFont(inFontName, language) : nullptr;
}

GUIBase_FontBase* QVFontManager::_GetFont(std::string_view inFontName, SystemLanguage language) const {
    for (const FontSetup& setup : m_Fonts) {
        if (setup.m_FontName != inFontName) continue;
        if (GUIBase_FontBase* font = setup.GetFont(language)) return font;
        // The first setup of the name decides, and its own m_Default does not stand in for an
        // empty language. With "Title" lacking a Korean font, a Korean request gives m_DefaultFont
        // even if Title's m_Default is set.
        break;
    }
    return m_DefaultFont.Get();
}

std::string QVFontManager::defaultFontName() {
    const QVFontManager* manager = Instance();
    return manager != nullptr ? manager->m_DefaultFontName : std::string(DefaultFontName_Static);
}

void QVFontManager::CheckDataConsistency() const {
    if (!m_DefaultFont) {
        PlatformLog::Error("Default font is not assigned");
        // The assertion throws, so without a default font the checks below do not run.
        DebugUtils::Assert(false);
    }
    auto named = [this](std::string_view name) {
        return std::count_if(m_Fonts.begin(), m_Fonts.end(), [&](const FontSetup& s) { return s.m_FontName == name; });
    };
    // _GetFont searches the setups first, so a setup under the reserved name would be served in
    // place of m_DefaultFont.
    if (named(m_DefaultFontName) > 0)
        PlatformLog::Error("'" + m_DefaultFontName + "' is reserved name and can't be used for other fonts");
    // Skipped when both reserved names are the same, which keeps one clash from being logged
    // twice.
    if (m_DefaultFontName != DefaultFontName_Static && named(DefaultFontName_Static) > 0)
        PlatformLog::Error("'" + std::string(DefaultFontName_Static) + "' is reserved name and can't be used for other fonts");
    for (const FontSetup& setup : m_Fonts) {
        if (!setup.m_Default)
            PlatformLog::Error("Font setup [" + setup.m_FontName + "] doesn't have assigned default font");
        // The count includes the setup itself, so 1 means unique. Two setups named "Title" log two
        // errors, each with [2].
        const auto count = named(setup.m_FontName);
        if (count != 1)
            PlatformLog::Error("Font name " + setup.m_FontName + " isn't unique [" + std::to_string(count) + "]");
    }
}

}  // namespace game
