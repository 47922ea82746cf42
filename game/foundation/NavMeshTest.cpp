/*
 * Sends a navigation agent round a square loop. Start must run first, as it finds the agent and
 * computes the corners that Update steps through. Each Update moves on to the next corner once the
 * current target is near, then sets who turns the object and draws the loop.
 */
#include "game/foundation/NavMeshTest.h"

#include "engine/nav/NavMeshAgent.h"

namespace game {
namespace {

const auto s_type = ComponentType<NavMeshTest>("NavMeshTest")
                        .Field("UseRotationFromNavMeshAgent", &NavMeshTest::UseRotationFromNavMeshAgent);

constexpr float kSide = 3.f;  // metres from the start along each world axis

// Drops the height, so a pivot above or below the target neither delays arrival nor tilts the
// object.
Vector3 Flat(Vector3 v) {
    return {v.x, 0.f, v.z};
}

}  // namespace

void NavMeshTest::Start() {
    m_NavMeshAgent = GetComponent<engine::NavMeshAgent>();
    m_StartPos = GetTransform().Position();
    const Vector3 forward = Vector3::Forward() * kSide, right = Vector3::Right() * kSide;
    // Neighbouring entries share a side, so walking them in order follows the edges, each 6 m
    // long.
    m_Corners = {m_StartPos + forward + right, m_StartPos + forward - right, m_StartPos - forward - right,
                 m_StartPos - forward + right};
}

void NavMeshTest::Update() {
    engine::NavMeshAgent* agent = m_NavMeshAgent.Get();
    const Vector3 toTarget = Flat(Target() - GetTransform().Position());
    if (toTarget.Magnitude() < kReached) {
        // The index starts at -1 with the start position as target, so an object still there moves
        // to corner 0 and sends the first destination. After corner 3 it wraps to 0.
        m_CurrentPosIdx = (m_CurrentPosIdx + 1) % static_cast<int>(m_Corners.size());
        if (agent != nullptr) agent->SetDestination(Target());
    }
    if (agent != nullptr) agent->SetUpdateRotation(UseRotationFromNavMeshAgent);
    if (!UseRotationFromNavMeshAgent) {
        // Computed again because the target may just have changed.
        const Vector3 direction = Flat(Target() - GetTransform().Position());
        // A zero vector has no heading to look along.
        if (direction.SqrMagnitude() > 0.f)
            GetTransform().SetRotation(Quaternion::RotateTowards(GetTransform().Rotation(),
                                                                 Quaternion::LookRotation(direction),
                                                                 kTurnSpeed * Time::DeltaTime()));
    }
    for (size_t i = 0; i < m_Corners.size(); ++i)
        DebugLines::Add(m_Corners[i], m_Corners[(i + 1) % m_Corners.size()], Color::Magenta());
}

}  // namespace game
