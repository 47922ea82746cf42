#include "game/gui/LanguageAndFontManager.h"

namespace game {
namespace {

const auto s_type = ComponentType<LanguageAndFontManager>("LanguageAndFontManager")
                        .Field("language", &LanguageAndFontManager::language)
                        .Field("defaultFontSize", &LanguageAndFontManager::defaultFontSize);

Ref<LanguageAndFontManager> s_instance;

}  // namespace

LanguageAndFontManager::LanguageAndFontManager() {
    if (!s_instance) s_instance = this;
}

LanguageAndFontManager* LanguageAndFontManager::Instance() { return s_instance.Get(); }

}  // namespace game
