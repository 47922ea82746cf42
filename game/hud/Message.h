#pragma once
// The HUD's message view on the engine's UI layer: the objective line and the small objective
// reminder (HudMessages drives both). Both texts are set in the scene; every operation does nothing
// for a null text.

#include <string>

#include "game/foundation/Engine.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class Message : public Component {
public:
    // ----- Data (set in the scene) -----
    Ref<engine::Text> Objective;
    Ref<engine::Text> ObjectiveSmall;

    // The text's alpha, its colour kept (0..1).
    static void FadeText(engine::Text* text, float alpha);
    // The text's string; the text's buffer is reused, so a steady HUD does not allocate here.
    static void SetText(engine::Text* text, const std::string& message);
    // Activates or deactivates the text's object.
    static void ShowObjective(engine::Text* text, bool show);
};

}  // namespace game
