#pragma once
// The terminal message on the HUD's canvas: a caption and a description from the text database in
// the box "Message", closed by a press anywhere on FullScreenButton, which hides the message and runs
// the close action of the terminal that showed it.
//
// Each RegisterCloseButton replaces the action registered before it, so a press runs only the close
// of the terminal now shown (one "Done" per use), never those of earlier uses.

#include <functional>

#include "game/foundation/Engine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class EUIComputer : public Component {
public:
    // ----- Data (set in the scene) -----
    Ref<SceneObject> Message;
    Ref<engine::Text> Caption;
    Ref<engine::Text> Description;
    Ref<engine::Button> FullScreenButton;

    void OnDestroy() override;

    // The button's press: Show(false), then `close` (may be empty). Replaces an earlier registration.
    void RegisterCloseButton(std::function<void()> close);
    // Activates or deactivates Message, then the full-screen button's object.
    void Show(bool show);
    void SetCaption(int id);
    void SetDescription(int id);

private:
    void Unregister();

    Ref<engine::Button> m_RegisteredOn;
    EventToken m_CloseToken{};
    bool m_Registered = false;
};

}  // namespace game
