/*
 * Keeps an agent's body facing the rotation wanted in its blackboard. Update measures the yaw gap,
 * sums it in RotationDiff, and for non-players issues one turn action at a time when the sum
 * reaches a limit that depends on the agent's state. It then either lets the nav agent turn the
 * body or turns it itself, and LateUpdate gives the hands the full rotation when smoothing is off.
 * Start must have found the AgentHuman, or Update and LateUpdate do nothing.
 */
#include "game/characters/ComponentBody.h"

#include <cmath>

#include "engine/nav/NavMeshAgent.h"
#include "game/ai/E_BodyPose.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentActionRotate.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const auto s_type = ComponentType<ComponentBody>("ComponentBody").Field("Hands", &ComponentBody::Hands);

constexpr float kNoGap = 0.001f;  // degrees

bool BoolProp(const AgentHuman& agent, E_PropKey key) {
    const WorldStateProp* prop = agent.WorldState().GetWSProperty(key);
    return prop != nullptr && prop->GetBool();
}

// A missing pose property counts as standing.
bool Standing(const AgentHuman& agent) {
    const WorldStateProp* prop = agent.WorldState().GetWSProperty(E_PropKey::BodyPose);
    return prop == nullptr || prop->GetBodyPose() == E_BodyPose::Stand;
}

// One correction is enough because a difference of two angles in 0 to 360 stays within 360 either
// way: 350 becomes -10.
float Wrap180(float degrees) {
    if (degrees > 180.f) return degrees - 360.f;
    if (degrees < -180.f) return degrees + 360.f;
    return degrees;
}

}  // namespace

void ComponentBody::Start() {
    m_Owner = GetComponent<AgentHuman>();
    RotationDiff = 0.f;
}

float ComponentBody::GetRotationDiffLimit() const {
    const AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr) return 20.f;
    if (owner->IsActionPointOn()) return 5.f;
    if (BoolProp(*owner, E_PropKey::Contest)) return 1.f;
    if (!Standing(*owner)) return 60.f;
    return 20.f;
}

float ComponentBody::GetRotationSpeed(float angle) const {
    const AgentHuman* owner = m_Owner.Get();
    if (owner != nullptr) {
        if (owner->IsActionPointOn()) return 3.f;
        if (BoolProp(*owner, E_PropKey::Contest)) return 7.f;
        if (!Standing(*owner)) return 10.f;
    }
    if (angle < 60.f) return 5.f;
    if (angle < 120.f) return 7.f;
    return 8.f;
}

void ComponentBody::UpdateAiming() {
    if (AgentHuman* owner = m_Owner.Get()) owner->BlackBoard.FireDir = owner->BlackBoard.Desires.FireDirection;
}

void ComponentBody::Update() {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr || !owner->IsAlive() || Time::TimeScale() == 0.f) return;
    BlackBoard& blackBoard = owner->BlackBoard;
    Transform& transform = owner->GetTransform();
    const float limit = GetRotationDiffLimit();
    const Vector3 desired = blackBoard.Desires.Rotation.EulerAngles();
    float gap = transform.EulerAngles().y - desired.y;
    if (gap > -kNoGap && gap < kNoGap) gap = 0.f;

    engine::NavMeshAgent* nav = owner->NavMeshAgent();
    const bool navTurns = nav != nullptr && nav->UpdateRotation();
    if (gap != 0.f && !m_RotateIssued) {
        gap = Wrap180(gap);
        // This sums the gap of each frame, so an unchanged gap of 10 degrees reaches a limit of 20
        // on the second frame.
        RotationDiff += std::fabs(gap);
        if (RotationDiff >= limit) {
            if (!owner->IsPlayer() && !blackBoard.ActionPointOn) {
                if (auto* rotate = AgentActionFactory::Create<AgentActionRotate>(E_AgentActionType::Rotate)) {
                    rotate->Angle = RotationDiff;
                    // The gap is current minus desired yaw. Without nav turning, a negative gap
                    // means the target lies to the right. With it, the desired rotation was copied
                    // from the body last frame, so a positive gap means the body has already
                    // turned right.
                    const bool right = (navTurns && gap >= 0.f) || (!navTurns && gap <= 0.f);
                    rotate->Rotation = right ? E_RotationType::Right : E_RotationType::Left;
                    ActionRotate = rotate;
                    m_RotateIssued = true;
                    blackBoard.ActionAdd(rotate);
                }
            }
            RotationDiff = 0.f;
        }
    }

    if (!owner->IsPlayer() && navTurns && !owner->IsActionPointOn()) {
        // The desired rotation follows the body here, so next frame's gap is what the nav agent
        // turned in between.
        blackBoard.Desires.Rotation = transform.Rotation();
    } else if (gap != 0.f && Time::DeltaTime() > 0.f) {
        const float speed = GetRotationSpeed(std::fabs(gap));
        // With hands, the pitch is theirs (see the header).
        const Quaternion target = Quaternion::Euler(Hands.IsNull() ? desired.x : 0.f, desired.y, 0.f);
        if (SmoothRotation)
            transform.SetRotation(Quaternion::Lerp(transform.Rotation(), target, speed * Time::DeltaTime()));
        else
            transform.SetRotation(target);
    }
    UpdateAiming();
    // A finished action may read as null, so m_RotateIssued tells it apart from no action.
    // Clearing it lets a new turn be issued.
    if (const AgentAction* rotate = ActionRotate.Get(); m_RotateIssued && (rotate == nullptr || !rotate->IsActive())) {
        RotationDiff = 0.f;
        ActionRotate.Reset();
        m_RotateIssued = false;
    }
}

void ComponentBody::LateUpdate() {
    AgentHuman* owner = m_Owner.Get();
    Transform* hands = Hands.Get();
    if (owner == nullptr || hands == nullptr || SmoothRotation) return;
    hands->SetRotation(owner->BlackBoard.Desires.Rotation);
}

}  // namespace game
