#pragma once
// Turns its object about its local Z axis at `speed` degrees per second while shouldRotate;
// togglePauseRotation (a button or a message) pauses and resumes.

#include "game/foundation/Engine.h"

namespace game {

class CubeRotator : public Component {
public:
    void Start() override;
    void Update() override;
    void togglePauseRotation();

    float speed = 15.f;  // degrees per second
    Ref<Transform> cube;  // the object's own transform, taken when it starts
    bool shouldRotate = true;
};

}  // namespace game
