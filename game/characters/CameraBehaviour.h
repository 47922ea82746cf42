#pragma once
// What the game camera follows on an agent's object: the transforms the world camera and the
// first-person weapon camera take.

#include "game/foundation/Engine.h"

namespace game {

class SpawnPoint;

class CameraBehaviour : public Component {
public:
    virtual void Activate(SpawnPoint* spawn) = 0;
    // Null when there is nothing to follow.
    virtual Transform* GetCameraFPVTransform() = 0;
    virtual Transform* GetCameraWorldTransform() = 0;
};

}  // namespace game
