#pragma once
// The city's question whether to quit, on the engine's UI layer: OK quits the application, Cancel
// closes the dialog and returns to the map.

#include "game/gui/UIScreen.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class ExitDialog : public UIScreen {
public:
    // ----- Data (set in the scene) -----
    Ref<engine::Button> OkButton;
    Ref<engine::Button> CancelButton;

    // Binds OK to quitting and Cancel to Close.
    void Awake() override;
};

}  // namespace game
