/*
 * Fills, shows and hides a message box and keeps at most one listener of its own on the
 * full-screen button. A button reference, a token and a flag together record that listener;
 * Unregister drops it before a new registration and on destruction. Show and RegisterCloseButton
 * are independent: hiding the message leaves the close action registered.
 */
#include "game/hud/EUIComputer.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/gui/TextDatabase.h"

namespace game {
namespace {

const auto s_type = ComponentType<EUIComputer>("EUIComputer")
                        .Field("Message", &EUIComputer::Message)
                        .Field("Caption", &EUIComputer::Caption)
                        .Field("Description", &EUIComputer::Description)
                        .Field("FullScreenButton", &EUIComputer::FullScreenButton);

// Without the text component or the database the old text stays.
void SetDatabaseText(const Ref<engine::Text>& text, int id) {
    engine::Text* live = text.Get();
    const TextDatabase* texts = TextDatabase::GetInstance();
    if (live != nullptr && texts != nullptr) live->SetText(texts->Item(id));
}

}  // namespace

void EUIComputer::OnDestroy() {
    Unregister();
}

// Uses the button the listener was added to, not FullScreenButton, so the listener is found even
// if that field has changed since.
void EUIComputer::Unregister() {
    if (engine::Button* button = m_RegisteredOn.Get(); button != nullptr && m_Registered)
        button->onClick.RemoveListener(m_CloseToken);
    m_Registered = false;
    m_RegisteredOn = nullptr;
}

void EUIComputer::RegisterCloseButton(std::function<void()> close) {
    // Comes before the null check, so without a button the earlier action is dropped and nothing
    // replaces it.
    Unregister();
    engine::Button* button = FullScreenButton.Get();
    if (button == nullptr) return;
    const Ref<EUIComputer> self(this);
    m_CloseToken = button->onClick.AddListener([self, close = std::move(close)] {
        // Hides first, so a close action that shows the message again has the last word. If the
        // component is gone, only the close action runs.
        if (EUIComputer* live = self.Get()) live->Show(false);
        if (close) close();
    });
    m_RegisteredOn = button;
    m_Registered = true;
}

void EUIComputer::Show(bool show) {
    if (SceneObject* message = Message.Get()) message->SetActive(show);
    if (engine::Button* button = FullScreenButton.Get()) button->Owner().SetActive(show);
}

void EUIComputer::SetCaption(int id) {
    SetDatabaseText(Caption, id);
}

void EUIComputer::SetDescription(int id) {
    SetDatabaseText(Description, id);
}

}  // namespace game
