#pragma once
// A navigation test: the navigation agent on this object walks a square of four corners, 3 m
// forward or back and 3 m right or left (world axes) of where it started, corner after corner;
// the loop is drawn in magenta. It turns the object itself at 180 degrees per second unless
// UseRotationFromNavMeshAgent lets the agent do it.

#include <array>

#include "game/foundation/Engine.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

class NavMeshTest : public Component {
public:
    static constexpr float kReached = 0.5f;     // metres, flat distance
    static constexpr float kTurnSpeed = 180.f;  // degrees per second

    void Start() override;
    void Update() override;

    Vector3 Target() const { return m_CurrentPosIdx < 0 ? m_StartPos : m_Corners[static_cast<size_t>(m_CurrentPosIdx)]; }
    const std::array<Vector3, 4>& Corners() const { return m_Corners; }

    bool UseRotationFromNavMeshAgent = true;
    int m_CurrentPosIdx = -1;  // -1: heading for the start position

private:
    Ref<engine::NavMeshAgent> m_NavMeshAgent;
    Vector3 m_StartPos;
    std::array<Vector3, 4> m_Corners{};
};

}  // namespace game
