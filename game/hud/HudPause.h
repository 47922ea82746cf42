#pragma once
// The HUD's pause button: the engine-UI button of Hud is what the player sees and presses; the
// own-GUI "PauseButton" of "HUD_Layout" stays hidden, gives the button's home position to the
// options store, and opens the pause menu on a release inside it.

#include "game/foundation/Engine.h"
#include "game/hud/HudComponent.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class GUIBase_Button;

class HudPause : public HudComponent {
public:
    static constexpr const char* s_PauseButtonName = "PauseButton";

    void Init() override;
    void LateUpdate(float /*deltaTime*/) override {}
    void Reset() override {}
    void ShowWidgets(bool on) override;
    void StoreControlsOrigPositions() override;
    void UpdateControlsPosition() override {}
    bool VisibleOnStart() override { return true; }

    // The own-GUI button's release: inside it opens the pause menu.
    static void PauseButtonDelegate(bool inside);

private:
    Ref<GUIBase_Button> m_PauseButton;
    Ref<engine::Button> m_HudPauseButton;
};

}  // namespace game
