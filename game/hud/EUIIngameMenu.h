#pragma once
// The pause menu the player sees (a view on the engine's UI layer under EUIIngame): resume,
// options, help and leave. GuiIngameMenu shows and hides it and gives it the resume and leave
// actions; help and options open the panels of EUIIngame over it, the menu staying beneath.
//
// Level data: {"type": "EUIIngameMenu", "fields": {"ExitButton": ..., "HelpButton": ...,
// "OptionsButton": ..., "ResumeButton": ...}} (each {"ref": ..., "component": "Button"}).

#include <array>
#include <functional>
#include <utility>

#include "engine/core/Event.h"
#include "game/foundation/Engine.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class EUIIngameMenu : public Component {
public:
    using Action = std::function<void()>;

    // ----- Data (set in the scene) -----
    Ref<engine::Button> ExitButton;
    Ref<engine::Button> HelpButton;
    Ref<engine::Button> OptionsButton;
    Ref<engine::Button> ResumeButton;

    void OnDestroy() override;

    // The exit button runs `exit`, resume `resume`, help OnHelp and options OnOptionsButton. A
    // later call replaces the actions of an earlier one (a button never runs an action twice).
    void PrepareButtons(Action exit, Action resume);
    // Activate or deactivate the menu's own object; the panels over it are left as they are.
    void Show();
    void Hide();
    bool IsShown() const;

    // The help panel of EUIIngame over the menu.
    void OnHelp();
    // Asks for an interstitial, then opens the options panel of EUIIngame over the menu.
    void OnOptionsButton();

private:
    void Unbind();
    std::array<std::pair<Ref<engine::Button>, EventToken>, 4> m_bindings;
};

}  // namespace game
