#pragma once
// A navigation test: the navigation agent below this object circles a target (the player's agent
// unless set). It logs its velocity each frame; after standing still for m_MoveWaitTime it walks
// to a point 60 degrees to either side of the target, at 0.4 x (zone min + zone max) from it; and
// while the target is more than 20 degrees off its forward direction it turns towards it at
// m_RotSpeed, one turn at a time.

#include "game/foundation/Engine.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

class VelocityTest : public Component {
public:
    struct AttackSettings {
        float m_AgentSpeed = 10.f;
        float m_AgentAcceleration = 15.f;
        float m_AgentAngularSpeed = 180.f;  // degrees per second
        float m_RotSpeed = 180.f;           // degrees per second
        float m_MoveWaitTime = 2.f;         // seconds
        float m_ActiveZoneMin = 3.f;        // metres
        float m_ActiveZoneMax = 7.f;        // metres
        Vector3 m_MoveTargetPos;
    };

    void Start() override;
    void Update() override;

    // The point the agent is sent to: the target minus the flat direction to it turned by +-60
    // degrees (each with chance 5 in 10), times 0.4 x (zone min + zone max).
    Vector3 PickDestination() const;
    bool Turning() const { return m_TurnRoutine.IsRunning(); }
    int TurnsStarted() const { return m_TurnsStarted; }

    AttackSettings m_AttackSettings;
    Ref<Transform> m_Target;

private:
    Routine Turn();
    Vector3 FlatDirectionToTarget() const;

    Ref<engine::NavMeshAgent> m_NavMeshAgent;
    float m_StandingSince = 0.f;  // level time the agent last moved
    engine::RoutineHandle m_TurnRoutine{};
    int m_TurnsStarted = 0;
};

}  // namespace game
