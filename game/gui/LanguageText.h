#pragma once
// Fills a text of the engine's UI layer with a database text when it starts, in the font of the
// language loaded, and again whenever the database loads another language (the language-switch
// keys), so the text and its font follow the language.
//
// The text element is the Text on the same object; without one, one is added and given the
// manager's font and default size. An existing text keeps its size and gets the manager's font
// when one is set.

#include "game/foundation/Engine.h"

namespace game {

class LanguageText : public Component {
public:
    // ----- Set on the component -----
    int TextID = 0;  // 0 leaves the text unchanged

    Ref<Text> m_text;

    void Start() override;
    void LateUpdate() override;
    // Puts the database text of TextID (in the manager's font) on the text element.
    void Refresh();

private:
    int m_shownReload = -1;  // the database's reload count when the text was last filled
};

}  // namespace game
