/*
 * Polls the text database's reload count in LateUpdate instead of being told of a language switch.
 * Start settles the text element once, Refresh writes the font and text and stores the count, and
 * LateUpdate calls Refresh again when the counts differ.
 */
#include "game/gui/LanguageText.h"

#include "game/gui/LanguageAndFontManager.h"
#include "game/gui/TextDatabase.h"

namespace game {
namespace {

const auto s_type = ComponentType<LanguageText>("LanguageText")
                        .Field("TextID", &LanguageText::TextID)
                        .Method("Refresh", &LanguageText::Refresh);

}  // namespace

void LanguageText::Start() {
    if (TextID == 0) return;
    const LanguageAndFontManager* manager = LanguageAndFontManager::Instance();
    Text* text = GetComponent<Text>();
    if (!text) {
        text = &Owner().AddComponent<Text>();
        if (manager) text->SetFontSize(manager->defaultFontSize);
    }
    m_text = text;
    Refresh();
}

void LanguageText::Refresh() {
    Text* text = m_text.Get();
    if (TextID == 0 || !text) return;
    const TextDatabase* db = TextDatabase::GetInstance();
    if (!db) return;
    if (const LanguageAndFontManager* manager = LanguageAndFontManager::Instance())
        if (std::shared_ptr<Font> font = manager->GetFont()) text->SetFont(std::move(font));
    text->SetText(db->Item(TextID));
    // Stored last, so a Refresh that returned early for want of a database leaves the old count
    // for LateUpdate to compare.
    m_shownReload = db->ReloadCount();
}

void LanguageText::LateUpdate() {
    if (TextID == 0 || !m_text) return;
    const TextDatabase* db = TextDatabase::GetInstance();
    if (db && db->ReloadCount() != m_shownReload) Refresh();
}

}  // namespace game
