/*
 * Answers yes/no and choice questions about an agent from its world state, blackboard and lost
 * limbs, and prepares idle and movement actions. Nothing is kept here between calls; the flag that
 * silences a repeated log line belongs to the caller. ActionAdd runs the receivers at once, so a
 * go-to action needs its look target filled in before it is added.
 */
#include "game/ai/BehaviourSupport.h"

#include "engine/core/PlatformLog.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/ComponentEnemy.h"
#include "game/ai/WorldStateProp.h"
#include "game/characters/AgentActionGoToBase.h"
#include "game/characters/AgentHuman.h"

namespace game {

// Not the opposite of IsFlagFalse: for a key never written both return false, so negating one does
// not replace the other.
bool IsFlagTrue(const WorldState& state, E_PropKey key) {
    const WorldStateProp* prop = state.GetWSProperty(key);
    return prop != nullptr && prop->GetBool();
}

bool IsFlagFalse(const WorldState& state, E_PropKey key) {
    const WorldStateProp* prop = state.GetWSProperty(key);
    return prop != nullptr && !prop->GetBool();
}

E_BodyPose BodyPoseOf(const WorldState& state) {
    const WorldStateProp* prop = state.GetWSProperty(E_PropKey::BodyPose);
    return prop != nullptr ? prop->GetBodyPose() : E_BodyPose::Stand;
}

// The flag is never cleared here, so a later failure with the same flag stays silent until the
// caller resets it.
void LogOnce(bool& logged, const std::string& message) {
    if (logged) return;
    logged = true;
    engine::PlatformLog::Error(message);
}

// The state base's own test, which every state shares: an injury clip is playing while the
// blackboard's PlayInjuryTime lies ahead.
bool PlayingInjury(const AgentHuman& owner) {
    return owner.BlackBoard.PlayInjuryTime > LevelTime();
}

// A missing target is in no contest.
bool TargetInContest(const AgentHuman& owner) {
    const AgentHuman* target = owner.BlackBoard.VisibleTarget.Get();
    return target != nullptr && target->IsInContest();
}

void SendIdle(AgentHuman& owner) {
    if (AgentAction* idle = AgentActionFactory::Create(E_AgentActionType::Idle)) owner.BlackBoard.ActionAdd(idle);
}

void ApplyLookTarget(AgentHuman& owner, AgentActionGoToBase& go, bool needSight) {
    // Cleared first, so a target left in the action from before cannot survive when nothing is
    // chosen below.
    go.LookTarget = nullptr;
    const BlackBoard& blackBoard = owner.BlackBoard;
    if (blackBoard.Desires.LookAtTarget && (!needSight || IsFlagTrue(owner.WorldState(), E_PropKey::SeeEnemy))) {
        if (const AgentHuman* target = blackBoard.VisibleTarget.Get())
            go.LookTarget = &target->GetTransform();
        else if (const AgentHuman* enemy = blackBoard.DangerousEnemy.Get())
            go.LookTarget = &enemy->GetTransform();
    }
    // Path rotation is on exactly when there is no look target, so the two never compete for the
    // agent's facing.
    go.UseNavMeshAgentRotation = go.LookTarget.Get() == nullptr;
}

void ZeroStoppingDistance(AgentHuman& owner) {
    if (engine::NavMeshAgent* nav = owner.NavMeshAgent()) nav->SetStoppingDistance(0.f);
}

std::optional<E_MotionSide> ChooseMotionSide(const AgentHuman& owner, bool& logged) {
    const ComponentEnemy* enemy = owner.Owner().GetComponent<ComponentEnemy>();
    if (enemy == nullptr) {
        LogOnce(logged, "ChooseMotionSide(): ComponentEnemy not found on '" + owner.Owner().Name() +
                            "'; the crawl is not sent");
        return std::nullopt;
    }
    const bool left = enemy->IsLimbDecapitated(E_BodyPart::LeftArm);
    const bool right = enemy->IsLimbDecapitated(E_BodyPart::RightArm);
    if (!left && !right) return E_MotionSide::Center;
    // The right arm is tested first, so a crawler that lost both arms gets Left; Right needs the
    // left arm gone and the right one still there.
    return right ? E_MotionSide::Left : E_MotionSide::Right;
}

}  // namespace game
