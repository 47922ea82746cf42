#pragma once
// The tutorial hints on the HUD (slot 13): up to four overlays of the engine's UI layer
// (Hud::Tutorials) that the level script switches on and off. Each has an own-GUI widget
// "Tutorial1".."Tutorial4", looked up but never shown: the overlays are what the player sees.

#include <array>

#include "game/foundation/Engine.h"
#include "game/hud/HudComponent.h"

namespace game {

class GUIBase_Widget;

class HudTutorial : public HudComponent {
public:
    static constexpr int TUTORIALS = 4;
    static constexpr const char* s_TutorialName = "Tutorial";

    struct Tutorial {
        Ref<GUIBase_Widget> m_Widget;
        bool m_Activated = false;     // the hint is wanted
        Ref<SceneObject> gameObject;  // the overlay, or null when the HUD root has none
    };

    void Init() override;
    void Reset() override {}
    // Each overlay is active exactly when `on` and its hint is wanted.
    void ShowWidgets(bool on) override;
    bool VisibleOnStart() override { return true; }

    // Hint `index` (0..3; others are ignored) wanted or not, its overlay switched at once whether or
    // not the HUD is shown. Ignored while the phone's slide-out keypad is out: the touch hints do not
    // apply to it.
    void ShowTutorial(int index, bool show);
    void HideTutorials();

    const Tutorial& Entry(int index) const { return Tutorials[static_cast<size_t>(index)]; }

private:
    std::array<Tutorial, TUTORIALS> Tutorials{};
};

}  // namespace game
