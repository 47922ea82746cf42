#pragma once
// The root of the HUD's views on the engine's UI layer (the canvas "Hud" of the mission's GUI
// scene), reached through Instance(). Its fields are set in the scene; the HUD's controllers read
// them and drive the views. The own-GUI layer (y down) and the engine's UI layer (y up) meet through
// ConvertToScreenPos.

#include "game/foundation/Engine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class Indicators;

class Hud : public Component {
public:
    // ----- Data (set in the scene) -----
    Ref<SceneObject> Dpad;  // the move pad picture
    Ref<engine::Button> FireButton;
    Ref<engine::Button> AimButton;
    Ref<engine::Button> ReloadButton;
    Ref<engine::Button> PauseButton;
    Ref<engine::Text> MissionResult;  // the result line at the end of a mission
    Ref<game::Indicators> Indicators;  // health, money, counter, shields, repair

    // Set when the component is created, cleared when it is destroyed.
    static Hud* Instance();

    void Awake() override;
    void OnDestroy() override;

    // An own-GUI position (y growing downwards) on the engine's UI layer: mirrored about the world
    // y of the Hud's parent, (x, 2 p - y, z).
    Vector3 ConvertToScreenPos(Vector3 pos) const;

private:
    static inline Ref<Hud> s_Instance;
};

}  // namespace game
