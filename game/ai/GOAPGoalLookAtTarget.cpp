/*
 * Turns the agent toward its dangerous enemy when it is at its target position but does not face
 * the target. CalculateGoalRelevancy filters by world state flags, then by a ray for obstacles,
 * and finally rates the angle between the agent's forward direction and the enemy. The running
 * goal ends on the LookingAtTarget flag or on a finished plan, whichever comes first.
 */
#include "game/ai/GOAPGoalLookAtTarget.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "game/ai/BehaviourSupport.h"
#include "game/ai/GOAPGoalFactory.h"
#include "game/ai/GOAPPlan.h"
#include "game/characters/AgentHuman.h"
#include "game/core/ObjectLayer.h"

namespace game {
namespace {

const GOAPGoalFactory::Registration s_goal(E_GOAPGoals::LookAtTarget, [](AgentHuman* owner) {
    return std::make_unique<GOAPGoalLookAtTarget>(owner);
});

constexpr float kRelevancyPerDegree = 0.1f;
constexpr float kMinRelevancy = 0.2f;   // below it (under 2 degrees) the agent faces the enemy already
constexpr float kOpenShare = 0.7f;      // of the distance to the target that must be free of obstacles

}  // namespace

GOAPGoalLookAtTarget::GOAPGoalLookAtTarget(AgentHuman* owner) : GOAPGoal(E_GOAPGoals::LookAtTarget, owner) {}

float GOAPGoalLookAtTarget::GetMaxRelevancy() {
    const AgentHuman* owner = Owner();
    return owner != nullptr ? owner->BlackBoard.GoapSetup.LookAtTargetRelevancy : 0.f;
}

void GOAPGoalLookAtTarget::CalculateGoalRelevancy() {
    GoalRelevancy = 0.f;
    AgentHuman* owner = Owner();
    if (owner == nullptr) return;
    const WorldState& ws = owner->WorldState();
    if (!IsFlagFalse(ws, E_PropKey::LookingAtTarget) || !IsFlagTrue(ws, E_PropKey::AtTargetPos) ||
        IsFlagTrue(ws, E_PropKey::DestroyObject))
        return;
    const AgentHuman* enemy = owner->BlackBoard.DangerousEnemy.Get();
    if (enemy == nullptr) return;
    const Vector3 dir = enemy->Position() - owner->Position();
    const float length = dir.Magnitude();
    // Guards the division below when both agents stand on the same spot.
    if (length > 0.f) {
        const uint32_t mask = ~static_cast<uint32_t>(ObjectLayerMask::IgnoreRaycast);
        engine::RaycastHit hit;
        // Only an obstacle in the nearer part counts: with DistanceToTarget at 10, a hit at 6
        // leaves the relevancy at 0, while a hit at 8, which may be the enemy's own body, passes.
        if (engine::Physics::Raycast(owner->EyePosition(), dir / length, hit, length, mask) &&
            hit.distance < kOpenShare * owner->BlackBoard.DistanceToTarget)
            return;
    }
    // An enemy 5 degrees off gives 0.5; one 90 degrees off gives 9, cut to the configured maximum.
    const float relevancy = std::min(GetMaxRelevancy(), Vector3::Angle(owner->Forward(), dir) * kRelevancyPerDegree);
    // A configured maximum below 0.2 therefore keeps the goal at 0 at any angle.
    GoalRelevancy = relevancy < kMinRelevancy ? 0.f : relevancy;
}

bool GOAPGoalLookAtTarget::IsSatisfied() {
    const AgentHuman* owner = Owner();
    // The flag can end the goal while its plan is still running.
    if (owner != nullptr && IsFlagTrue(owner->WorldState(), E_PropKey::LookingAtTarget)) return true;
    return IsPlanFinished();
}

bool GOAPGoalLookAtTarget::IsWSSatisfiedForPlanning(const WorldState& worldState) {
    return IsFlagTrue(worldState, E_PropKey::LookingAtTarget);
}

void GOAPGoalLookAtTarget::SetWSSatisfactionForPlanning(WorldState& worldState) {
    worldState.SetWSProperty(E_PropKey::LookingAtTarget, true);
}

void GOAPGoalLookAtTarget::SetDisableTime() {
    const AgentHuman* owner = Owner();
    NextEvaluationTime = LevelTime() + (owner != nullptr ? owner->BlackBoard.GoapSetup.LookAtTargetDelay : 0.f);
}

}  // namespace game
