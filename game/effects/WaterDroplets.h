#pragma once
// The droplet simulation on the camera's object. It holds no droplets: it reports none, ignores the
// droplets and masses it is given and keeps no settings (both read 1). The drops a player sees on
// the screen are those of ScreenDrops, drawn by the refraction pass.
//
// Level data: {"type": "WaterDroplets"} on the main camera.

#include "game/foundation/Engine.h"

namespace game {

class WaterDroplets : public Component {
public:
    int NumActiveDroplets() const { return 0; }
    void AddDroplet(Vector2 /*vec*/, float /*rnd*/) {}
    void AddMass(Vector2 /*pos*/, float /*radius*/, float /*rnd*/) {}
    void SetVelocityScale(float /*f*/) {}
    void SetEvaporationRate(float /*f*/) {}
    float GetVelocityScale() const { return 1.f; }
    float GetEvaporationRate() const { return 1.f; }
};

}  // namespace game
