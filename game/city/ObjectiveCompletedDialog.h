#pragma once

#include "game/foundation/Engine.h"
#include "game/gui/UIScreen.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

// The notice that the chapter's objective is completed: one button over the whole screen; a tap
// closes it and the city controller moves the story on (EUIManager::ObjectiveCompletedDialog).
class ObjectiveCompletedDialog : public UIScreen {
public:
    Ref<engine::Button> FullScreenButton;

    void Awake() override;
    // Only while it is in front (one tap continues once): closes, then
    // CityManager::ObjectiveCompletedClose.
    void Close() override;
};

}  // namespace game
