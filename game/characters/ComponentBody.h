#pragma once
// Turns the agent's body toward the desired rotation: zombies get turn actions once the summed yaw
// gap reaches a limit, the body eases (or jumps, without smooth rotation) to the desired yaw, and
// the desired fire direction is copied into the blackboard every frame. While smooth rotation is
// off, the hands take the desired rotation after each frame.
//
// A body with hands (the player's: the eye with the first-person arms, 1.68 m above the agent's
// origin) turns only about the vertical and leaves the pitch to the hands, so the eye tilts where it
// is instead of swinging about the feet, and the character controller's capsule stays upright.
//
// Level data: {"type": "ComponentBody", "fields": {"Hands": {"ref": ..., "component": "Transform"}}}.

#include "game/characters/AgentAction.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;

class ComponentBody : public Component {
public:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void EnableSmoothRotation(bool enable) { SmoothRotation = enable; }
    // Degrees of summed gap before a turn action: 5 on an action point, 1 in a contest, 60 off
    // the feet, else 20.
    float GetRotationDiffLimit() const;
    // Turn speed factor for a gap of `angle` degrees.
    float GetRotationSpeed(float angle) const;
    void UpdateAiming();

    Ref<Transform> Hands;  // optional; see above
    AgentActionRef<> ActionRotate;
    float RotationDiff = 0.f;  // degrees
    bool SmoothRotation = true;

private:
    Ref<AgentHuman> m_Owner;
    bool m_RotateIssued = false;  // ActionRotate was set (it reads null once back in the pool)
};

}  // namespace game
