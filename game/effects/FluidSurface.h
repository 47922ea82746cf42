#pragma once
// A water surface in a level. Shots and blows that strike it hand it a droplet at the contact point;
// the surface shows nothing of it yet, and it has no work of its own at start-up or per frame. Its
// presence alone makes a trigger volume play the surface impact of what strikes it.
//
// Level data: {"type": "FluidSurface"} beside the water's (trigger) collider.

#include "game/foundation/Engine.h"

namespace game {

class FluidSurface : public Component {
public:
    // A droplet at `pos` (world); the two values shape it. Nothing is drawn.
    void AddDropletAtWorldPos(Vector3 pos, float a, float b);
};

}  // namespace game
