#pragma once
// Small components for the developers' test scenes; nothing in the game makes, finds or calls
// them, and their messages go to the platform's log directly.
//   TestGob                  every operation is empty
//   FpsCounter               no behaviour
//   LogResources             one second after it starts, logs the loaded textures (name and size)
//                            and every loaded object by name
//   ClearAndLoadNextLevel    logs two lines when it starts; nothing is cleared or loaded
//   DeactivateFromAnim_Test  DeactivateFromAnim (an animation event) switches its object off

#include "game/foundation/Engine.h"

namespace game {

class TestGob : public Component {
public:
    void Start() override {}
    void Update() override {}
    void OnGUI() override {}
    void SpawnGob(Vector2 /*position*/) {}
    void ConfigureDropletsForDroplets() {}
    void ConfigureDropletsForGobs() {}
    void GetOriginalWaterDropletsParams() {}
};

class FpsCounter : public Component {};

class LogResources : public Component {
public:
    static constexpr float kDelay = 1.f;  // seconds after it starts
    void Start() override;
    void Update() override {}

private:
    Routine LogLater();
};

class ClearAndLoadNextLevel : public Component {
public:
    void Start() override;
    void FixedUpdate() override {}
};

class DeactivateFromAnim_Test : public Component {
public:
    void DeactivateFromAnim();
    void OnBecameInvisible();
    void OnBecameVisible();
};

}  // namespace game
