#pragma once
// The crosshair the player sees, on the HUD's canvas (Hud::Instance()->Crosshair): a centre dot,
// four arms that HudCrosshair spreads with the weapon's dispersion, and four hit marks around the
// centre that show and fade after a hit. Its fields are set in the scene.

#include "game/foundation/Engine.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class Crosshair : public Component {
public:
    // ----- Data (set in the scene) -----
    Ref<engine::Image> CrosshairCenter;
    Ref<engine::Image> CrosshairLeft;
    Ref<engine::Image> CrosshairRight;
    Ref<engine::Image> CrosshairUp;
    Ref<engine::Image> CrosshairDown;
    Ref<engine::Image> HitLeftUp;
    Ref<engine::Image> HitLeftDown;
    Ref<engine::Image> HitRightUp;
    Ref<engine::Image> HitRightDown;

    // Activates or deactivates the four hit marks.
    void ShowHit(bool show);
    // The four hit marks take the colour of HitLeftUp with this alpha.
    void FadeHit(float alpha);
    void SetCrosshairColor(Color color);
    void SetHitColor(Color color);
    // The width of the left arm's rectangle (canvas units); 0 without the arm.
    float GetCrosshairLeftWidth();
};

}  // namespace game
