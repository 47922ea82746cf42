/*
 * Gives access to one shared manager and picks the font for a language by its text file postfix.
 */
#include "game/gui/LanguageAndFontManager.h"

namespace game {
namespace {

const auto s_type = ComponentType<LanguageAndFontManager>("LanguageAndFontManager")
                        .Field("language", &LanguageAndFontManager::language)
                        .Field("defaultFontSize", &LanguageAndFontManager::defaultFontSize)
                        .Field("font", &LanguageAndFontManager::font);

Ref<LanguageAndFontManager> s_instance;

}  // namespace

LanguageAndFontManager::LanguageAndFontManager() {
    // The first manager constructed becomes the shared one; a later one takes its place only if
    // the reference has become empty.
    if (!s_instance) s_instance = this;
}

LanguageAndFontManager* LanguageAndFontManager::Instance() { return s_instance.Get(); }

std::shared_ptr<Font> LanguageAndFontManager::GetFont(SystemLanguage forLanguage) const {
    // Without a font name there is nothing to look up, so callers must expect null.
    if (font.empty()) return nullptr;
    std::string code;
    TextDatabase::GetLanguageFilePostfix(forLanguage, code);
    return Font::ForLanguage(font, code);
}

std::shared_ptr<Font> LanguageAndFontManager::GetFont() const {
    const TextDatabase* db = TextDatabase::GetInstance();
    // The text database's language takes precedence; the field serves only when there is no
    // database.
    return GetFont(db ? db->databaseLangugae() : language);
}

}  // namespace game
