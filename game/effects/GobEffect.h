#pragma once
// Green vomit on the player's screen: a hit by a green gob puts masses of it on the droplet
// simulation of the main camera and tints the refraction pass's drops green (gob mode); a swipe over
// the screen wipes them (negative masses along the swipe). When the simulation has no droplet left
// the drops turn back to water (droplet mode).
//
// Level data: on the player's object, beside ComponentPlayer ({"type": "GobEffect"}).

#include "game/foundation/Engine.h"

namespace game {

class WaterDroplets;

class GobEffect : public Component {
public:
    Color m_GobColor{0.f, 1.f, 0.f, 1.f};
    bool m_DropletsActiveInPrevFrame = false;
    bool m_GobMode = false;
    Color m_OriginalDropletsColor{0.f, 0.f, 0.f, 0.f};
    float m_OriginalEvaporationRate = 0.f;
    float m_OriginalVelocityScale = 1.f;
    Ref<WaterDroplets> m_WaterDroplets;

    static constexpr int kGobAttempts = 8;
    static constexpr float kGobSpread = 0.25f;   // viewport units either way
    static constexpr float kWipeStep = 0.08f;    // viewport units between wiping masses
    static constexpr float kWipeRadius = 0.08f;  // viewport units

    // The main camera's simulation and its settings, remembered as the droplet mode's.
    void Start() override;
    // Back to droplet mode once the simulation's last droplet went.
    void Update() override;

    // A gob around `gobNormPos` (viewport point, 0..1 each way).
    void SpawnGob(Vector2 gobNormPos);
    // Wipes along a swipe of `normDelta` (viewport units) ending at `gobNormPos`; true when it acted
    // on gobs (gob mode, with droplets live).
    bool CleanGob(Vector2 gobNormPos, Vector2 normDelta);

    void ConfigureDropletsForGobs();
    void ConfigureDropletsForDroplets();
};

}  // namespace game
