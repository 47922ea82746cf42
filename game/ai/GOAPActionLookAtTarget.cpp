/*
 * Picks a point to face and turns the agent by setting a desired rotation, without sending an
 * agent action. ValidateContextPreconditions has to succeed before Activate, because it stores the
 * TargetPos from which Activate derives TargetDir. That direction is then fixed: IsActionComplete
 * compares it with the owner's forward and does not follow a target that moves on.
 */
#include "game/ai/GOAPActionLookAtTarget.h"

#include "game/ai/BehaviourSupport.h"
#include "game/ai/Fact.h"
#include "game/ai/GOAPActionFactory.h"
#include "game/characters/AgentHuman.h"
#include "game/core/DestructibleObject.h"

namespace game {
namespace {

const GOAPActionFactory::Registration s_action(E_GOAPAction::LookAtTarget, [](AgentHuman* owner) {
    return std::make_unique<GOAPActionLookAtTarget>(owner);
});

constexpr float kFacingDot = 0.95f;   // about 18.2 degrees
constexpr float kMaxTurnTime = 1.f;   // seconds
constexpr float kBehind = 1.f;        // metres short of the barricade

}  // namespace

void GOAPActionLookAtTarget::InitAction() {
    WorldEffects.SetWSProperty(E_PropKey::LookingAtTarget, true);
    Cost = 1.f;
    Precedence = 95;
}

bool GOAPActionLookAtTarget::ValidateContextPreconditions(const WorldState* /*current*/, bool /*planning*/) {
    AgentHuman* owner = Owner();
    if (owner == nullptr) return false;
    if (IsFlagTrue(owner->WorldState(), E_PropKey::DestroyObject)) {
        // The cast gives null both for no important object and for one of another type. Either way
        // the action is refused rather than falling back to the enemy.
        auto* object = dynamic_cast<DestructibleObject*>(owner->BlackBoard.ImportantObject());
        if (object == nullptr) {
            DebugLog("look at target object FAILED - no destroy object");
            return false;
        }
        if (const Transform* point = object->GetAttackPoint(owner)) {
            // One forward length behind the attack point: a point at (4, 0, 10) facing (0, 0, 1)
            // gives (4, 0, 9).
            TargetPos = point->Position() - point->Forward();
        } else {
            const Vector3 at = object->GetTransform().Position();
            // The metre is taken off on the owner's side: an object at (0, 0, 10) seen from the
            // origin gives (0, 0, 9).
            TargetPos = at - (at - owner->Position()).Normalized() * kBehind;
        }
        DebugLog("look at target object");
        return true;
    }
    if (const AgentHuman* enemy = owner->BlackBoard.DangerousEnemy.Get()) {
        TargetPos = enemy->Position();
        return true;
    }
    // A lost enemy is tried before one hiding in cover, and a fact without an agent is passed
    // over. The point is the remembered agent's position at this moment.
    for (E_EventTypes type : {E_EventTypes::EnemyLost, E_EventTypes::EnemyHideInCover}) {
        const Fact* fact = owner->Memory().GetValidFact(type);
        const AgentHuman* agent = fact != nullptr ? fact->Agent() : nullptr;
        if (agent == nullptr) continue;
        TargetPos = agent->Position();
        DebugLog("look at enemy");
        return true;
    }
    DebugLog("look at target object FAILED - no info about enemy");
    return false;
}

void GOAPActionLookAtTarget::Activate() {
    GOAPAction::Activate();
    AgentHuman* owner = Owner();
    if (owner == nullptr) return;
    // Height is dropped from both points so that the turn is purely horizontal and the agent does
    // not tilt.
    TargetPos.y = 0.f;
    Vector3 here = owner->Position();
    here.y = 0.f;
    TargetDir = (TargetPos - here).Normalized();
    // When the agent stands on the point there is no direction to turn to and the desired rotation
    // is left alone. The dot product then stays at 0, so the flag or the time limit has to end the
    // action.
    if (TargetDir.SqrMagnitude() > 0.f) owner->BlackBoard.Desires.Rotation = Quaternion::LookRotation(TargetDir);
    MaxActionTime = LevelTime() + kMaxTurnTime;
}

bool GOAPActionLookAtTarget::IsActionComplete() {
    const AgentHuman* owner = Owner();
    if (owner == nullptr) return true;
    return Vector3::Dot(TargetDir, owner->Forward()) > kFacingDot ||
           IsFlagTrue(owner->WorldState(), E_PropKey::LookingAtTarget) || LevelTime() > MaxActionTime;
}

bool GOAPActionLookAtTarget::ValidateAction() {
    const AgentHuman* owner = Owner();
    return owner != nullptr && IsFlagTrue(owner->WorldState(), E_PropKey::SeeEnemy);
}

}  // namespace game
