#pragma once
// The HUD's fire, reload, use and aim buttons. The player sees and presses the engine-UI buttons of
// Hud (their handlers live there); the own-GUI buttons "FireButton", "ReloadButton", "UseButton" and
// "AimButton" of "HUD_Layout" stay hidden but pass their touches to the player's control states the
// same way. Each frame the engine-UI reload button is enabled exactly when a reload can help: the
// held weapon has spare ammunition and its magazine is not full.
//
// The fire, reload and aim buttons are movable controls of the options store (FireUseButton,
// ReloadButton, AimButton): their laid-out places are recorded as the controls' homes, and both
// layers' buttons move to home plus the player's offset, so the control layout editor moves them as
// it moves the pad and the gadgets. The use button shares the fire button's place and moves with it.

#include "game/foundation/Engine.h"
#include "game/hud/HudComponent.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class GUIBase_Button;

class HudActions : public HudComponent {
public:
    static constexpr const char* s_AimButtonName = "AimButton";
    static constexpr const char* s_AttackButtonName = "FireButton";
    static constexpr const char* s_ReloadButtonName = "ReloadButton";
    static constexpr const char* s_UseButtonName = "UseButton";

    void Init() override;
    void LateUpdate(float deltaTime) override;
    void Reset() override {}
    void ShowWidgets(bool on) override;
    // Home of each of the three controls: its own-GUI button's place, else its engine-UI button's
    // place on the screen (turned into GUI space); a control without either keeps its home.
    void StoreControlsOrigPositions() override;
    // Both layers' buttons of each control to its position in the options store.
    void UpdateControlsPosition() override;
    bool VisibleOnStart() override { return true; }

    // The own-GUI buttons' handlers, acting on the player's control states (none without a player).
    static void AttackButtonBeginDelegate();
    static void AttackButtonEndDelegate();
    static void OnReloadButton();
    static void UseButtonDelegate();
    static void OnAimButton();

    // Whether a reload can help the weapon now in the player's hands: it has spare ammunition and
    // room in its magazine. False without a player or a weapon.
    static bool ReloadHelps();

private:
    Ref<GUIBase_Button> m_AimButton, m_AttackButton, m_ReloadButton, m_UseButton;
    Ref<engine::Button> FireButton, AimButton, ReloadButton;
};

}  // namespace game
