/*
 * Update runs two independent jobs: it sends the navigation agent to a new point after a long
 * enough stand, and it starts the Turn routine when the target is too far off the forward
 * direction. Start takes rotation away from the agent, leaving it to Turn. Both jobs read
 * m_Target, and m_StandingSince carries the waiting time from frame to frame.
 */
#include "game/foundation/VelocityTest.h"

#include <cmath>
#include <cstdio>

#include "engine/nav/NavMeshAgent.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"

namespace game {
namespace {

const auto s_settings = RecordType<VelocityTest::AttackSettings>("VelocityTest.AttackSettings")
                            .Field("m_AgentSpeed", &VelocityTest::AttackSettings::m_AgentSpeed)
                            .Field("m_AgentAcceleration", &VelocityTest::AttackSettings::m_AgentAcceleration)
                            .Field("m_AgentAngularSpeed", &VelocityTest::AttackSettings::m_AgentAngularSpeed)
                            .Field("m_RotSpeed", &VelocityTest::AttackSettings::m_RotSpeed)
                            .Field("m_MoveWaitTime", &VelocityTest::AttackSettings::m_MoveWaitTime)
                            .Field("m_ActiveZoneMin", &VelocityTest::AttackSettings::m_ActiveZoneMin)
                            .Field("m_ActiveZoneMax", &VelocityTest::AttackSettings::m_ActiveZoneMax);
const auto s_type = ComponentType<VelocityTest>("VelocityTest")
                        .Field("m_AttackSettings", &VelocityTest::m_AttackSettings)
                        .Field("m_Target", &VelocityTest::m_Target);

constexpr float kMovingSpeed = 0.1f;   // m/s
// Lies well above kTurnDoneBelow so that a finished turn does not start again at once: it ends
// below 5 degrees, and the next needs more than 20.
constexpr float kTurnAbove = 20.f;     // degrees off the forward direction that start a turn
constexpr float kTurnDoneBelow = 5.f;  // degrees
constexpr float kSideAngle = 60.f;     // degrees
constexpr float kZoneShare = 0.4f;

Vector3 Flat(Vector3 v) {
    return {v.x, 0.f, v.z};
}

std::string VectorText(Vector3 v) {
    char buffer[64];
    // Very large components are cut off at the buffer's size, but the text still ends in a null
    // character.
    std::snprintf(buffer, sizeof(buffer), "(%.1f, %.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return buffer;
}

}  // namespace

void VelocityTest::Start() {
    // Looked up only here: if there is no player agent yet, m_Target stays null, no turn starts
    // and PickDestination returns the object's own position.
    if (m_Target.IsNull()) {
        if (ComponentPlayer* player = Player::Instance(); player != nullptr && player->Owner() != nullptr)
            m_Target = &player->Owner()->GetTransform();
    }
    m_NavMeshAgent = GetComponentInChildren<engine::NavMeshAgent>();
    if (engine::NavMeshAgent* agent = m_NavMeshAgent.Get()) {
        // Otherwise the agent would also set the rotation and work against Turn.
        agent->SetUpdateRotation(false);
        agent->SetEnabled(true);
        agent->SetSpeed(m_AttackSettings.m_AgentSpeed);
        agent->SetAngularSpeed(m_AttackSettings.m_AgentAngularSpeed);
        agent->SetAcceleration(m_AttackSettings.m_AgentAcceleration);
    }
    // Counts as the last movement, so the first order comes only after a full m_MoveWaitTime.
    m_StandingSince = Time::TimeSinceLevelLoad();
}

Vector3 VelocityTest::FlatDirectionToTarget() const {
    const Transform* target = m_Target.Get();
    // Zero stands for "no direction"; Update and Turn both test for it before using the result.
    if (target == nullptr) return Vector3::Zero();
    return Flat(target->Position() - GetTransform().Position()).Normalized();
}

Vector3 VelocityTest::PickDestination() const {
    const Transform* target = m_Target.Get();
    if (target == nullptr) return GetTransform().Position();
    // The draw gives 0 to 9, so 0 to 4 picks one side and 5 to 9 the other.
    const float angle = engine::Random::Range(0, 10) < 5 ? kSideAngle : -kSideAngle;
    const Vector3 side = Quaternion::Euler(0.f, angle, 0.f) * FlatDirectionToTarget();
    // With the object at the origin, the target at (0, 0, 10) and zones 3 and 7, the distance is
    // 0.4 x 10 = 4 and +60 degrees gives about (-3.46, 0, 8). The height is the target's.
    return target->Position() -
           side * (kZoneShare * (m_AttackSettings.m_ActiveZoneMin + m_AttackSettings.m_ActiveZoneMax));
}

void VelocityTest::Update() {
    if (engine::NavMeshAgent* agent = m_NavMeshAgent.Get()) {
        const Vector3 velocity = agent->Velocity();
        const float now = Time::TimeSinceLevelLoad();
        PlatformLog::Info("name " + Owner().Name() + " vec_velocity = " + VectorText(velocity) + " time " +
                          std::to_string(now));
        // Each moving frame pushes the mark forward, so the branch below measures one unbroken
        // stand.
        if (velocity.Magnitude() > kMovingSpeed) {
            m_StandingSince = now;
        } else if (now - m_StandingSince > m_AttackSettings.m_MoveWaitTime) {
            PlatformLog::Info("Attack_Update :: m_NavMeshAgent.SetTargetLocation(m_AttackSettings.m_MoveTargetPos)");
            m_AttackSettings.m_MoveTargetPos = PickDestination();
            agent->SetDestination(m_AttackSettings.m_MoveTargetPos);
            m_StandingSince = now;  // the wait starts again from the order
        }
    }
    const Vector3 toTarget = FlatDirectionToTarget();
    // One turn at a time: a new one only once the last has finished.
    if (toTarget != Vector3::Zero() && !m_TurnRoutine.IsRunning() &&
        Vector3::Angle(Flat(GetTransform().Forward()), toTarget) > kTurnAbove) {
        ++m_TurnsStarted;
        m_TurnRoutine = StartRoutine(Turn(), "Turn");
    }
}

// Aims anew on each pass, so it follows a moving target, and ends when the target is lost or
// nearly faced.
Routine VelocityTest::Turn() {
    while (true) {
        const Vector3 toTarget = FlatDirectionToTarget();
        if (toTarget == Vector3::Zero()) co_return;
        const Quaternion wanted = Quaternion::LookRotation(toTarget);
        const float remaining = Quaternion::Angle(GetTransform().Rotation(), wanted);
        if (remaining < kTurnDoneBelow) co_return;
        // The share of the remaining angle covered this frame: with 90 degrees left at 180 per
        // second and a 0.02 s frame it is 0.02 / 0.5 = 0.04, or 3.6 degrees. The check above keeps
        // remaining from being zero here.
        const float fraction = Time::DeltaTime() / (remaining / m_AttackSettings.m_RotSpeed);
        // A share of 1 or more would reach or pass the goal, so the wanted rotation is set
        // exactly.
        GetTransform().SetRotation(fraction >= 1.f ? wanted
                                                   : Quaternion::Slerp(GetTransform().Rotation(), wanted, fraction));
        // Gives one step per frame; without it the whole turn would run within a single frame.
        co_await NextFrame();
    }
}

}  // namespace game
