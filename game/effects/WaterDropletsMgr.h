#pragma once
// Keeps the refraction pass on exactly while there are drops on the screen to draw (the pass costs
// a full-screen copy), and records that in PostFXTracking::RefractionFXActive, after every frame.
//
// Level data: {"type": "WaterDropletsMgr"} on the camera, beside the pass and the droplet simulation.

#include "game/foundation/Engine.h"

namespace game {

class WaterDroplets;

class WaterDropletsMgr : public Component {
public:
    Ref<WaterDroplets> m_WaterDroplets;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
