#pragma once
// The city's top bar under the engine-UI root (EUIManager::statusBar): an options button and a back
// button. The screen stack rebinds the back button: on the bare map it asks whether to quit, over a
// screen it closes that screen. The funds and rank it shows come with the city map.

#include <functional>

#include "game/foundation/Engine.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class StatusBar : public Component {
public:
    // ----- Data (set in the scene) -----
    Ref<engine::Button> OptionButton;
    Ref<engine::Button> BackButton;

    // Set when the component is created, cleared when it is destroyed.
    static StatusBar* Instance();
    static void ClearInstance() { s_Instance = nullptr; }

    // Binds the back button to showing the exit question (EUIManager::ExitDialog).
    void Awake() override;
    void OnDestroy() override;

    // Shows the bar (its object active).
    void Show();
    // The options button takes clicks again.
    void Enable();
    // Nothing: the bar stays as it is while a screen is in front.
    void Disable() {}
    // Shows or hides the back button, drops all its listeners and makes `action` (may be empty) the
    // only one.
    void ShowBackButton(bool show, std::function<void()> action);

private:
    static inline Ref<StatusBar> s_Instance;
};

}  // namespace game
