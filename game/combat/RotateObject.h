#pragma once
// Spins a visible mesh at set speeds about its own axes in real time: slow motion does not slow it
// unless SpeedMultiplier is lowered. It stands still while the game is paused and while no camera
// sees its renderer.
//
// Level data: {"type": "RotateObject", "fields": {"m_RotationSpeedY": 90}}.

#include "game/foundation/Engine.h"

namespace game {

class RotateObject : public Component {
public:
    static constexpr float kMinStep = 0.001f;  // seconds; shorter steps turn nothing

    void Awake() override;
    void Update() override;

    float SpeedMultiplier() const { return m_SpeedMultiplier; }
    void SetSpeedMultiplier(float factor) { m_SpeedMultiplier = factor; }

    float m_RotationSpeedX = 0.f;  // degrees per second about its own x axis
    float m_RotationSpeedY = 0.f;  // degrees per second about its own y axis
    float m_RotationSpeedZ = 0.f;  // degrees per second about its own z axis
    Ref<Renderer> m_Mesh;          // when not set: its own renderer, else the first of its children

private:
    float m_SpeedMultiplier = 1.f;
};

}  // namespace game
