#pragma once
// The radar the player sees, on the HUD's canvas (Hud::Instance()->Radar): the face, the pulse
// ring, nine enemy blips, five marks of tracked objects and the warning of a zombie close behind.
// HudRadar computes where everything goes on the own GUI layer; positions given here are own-GUI
// positions, converted through Hud::ConvertToScreenPos. Its fields are set in the scene.

#include <vector>

#include "game/foundation/Engine.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class Radar : public Component {
public:
    // ----- Data (set in the scene) -----
    Ref<engine::Image> bg;  // the face
    Ref<engine::Image> Pulse;
    std::vector<Ref<engine::Image>> enemies;         // one per blip (9)
    std::vector<Ref<engine::Image>> specialObjects;  // one per tracked-object slot (5)
    Ref<engine::Image> ZombiesBehind;
    // The warning's backing; its picture is also the face of the short-range radar.
    Ref<engine::Image> ZombiesBehindBck;

    void ShowRadar(bool show);
    void ShowPulse(bool show);
    // The pulse keeps its colour and takes this alpha.
    void FadePulse(float alpha);
    void SetPulseScale(float scale);
    // Indices outside the arrays are ignored.
    void ShowEnemy(int index, bool show);
    bool EnemyShown(int index) const;
    void SetEnemyPosition(int index, Vector3 ownGuiPos);
    void SetEnemyScale(int index, Vector3 scale);
    void SetEnemyColor(int index, Color color);
    void ShowSpecialObject(int index, bool show);
    bool SpecialObjectShown(int index) const;
    void SetSpecialObjectPosition(int index, Vector3 ownGuiPos);
    void FadeSpecialObject(int index, float alpha);
    void ShowZombieBehind(bool show);
    // The face takes the picture of the warning's backing.
    void SetRadarLow();

private:
    static engine::Image* At(const std::vector<Ref<engine::Image>>& images, int index);
};

}  // namespace game
