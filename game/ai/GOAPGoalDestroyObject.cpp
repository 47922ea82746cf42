/*
 * Pursues clearing the world state's DestroyObject flag, and rates itself above zero only while
 * InWeaponRange is not true. Activate first asks the agent to face its target, then lets the base
 * take and start the plan. When the goal ends, a short fixed rest delays its next evaluation.
 */
#include "game/ai/GOAPGoalDestroyObject.h"

#include "game/ai/BehaviourSupport.h"
#include "game/ai/GOAPGoalFactory.h"
#include "game/ai/GOAPPlan.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const GOAPGoalFactory::Registration s_goal(E_GOAPGoals::DestroyObject, [](AgentHuman* owner) {
    return std::make_unique<GOAPGoalDestroyObject>(owner);
});

constexpr float kRest = 0.1f;  // seconds

}  // namespace

GOAPGoalDestroyObject::GOAPGoalDestroyObject(AgentHuman* owner) : GOAPGoal(E_GOAPGoals::DestroyObject, owner) {}

float GOAPGoalDestroyObject::GetMaxRelevancy() {
    const AgentHuman* owner = Owner();
    return owner != nullptr ? owner->BlackBoard.GoapSetup.DestroyObjectRelevancy : 0.f;
}

void GOAPGoalDestroyObject::CalculateGoalRelevancy() {
    GoalRelevancy = 0.f;
    const AgentHuman* owner = Owner();
    if (owner == nullptr) return;
    const WorldState& ws = owner->WorldState();
    // With InWeaponRange true the goal rates 0 even though DestroyObject is still up.
    if (IsFlagTrue(ws, E_PropKey::DestroyObject) && !IsFlagTrue(ws, E_PropKey::InWeaponRange)) GoalRelevancy = GetMaxRelevancy();
}

bool GOAPGoalDestroyObject::Activate(std::unique_ptr<GOAPPlan> plan) {
    if (AgentHuman* owner = Owner()) owner->BlackBoard.Desires.LookAtTarget = true;
    return GOAPGoal::Activate(std::move(plan));
}

bool GOAPGoalDestroyObject::IsWSSatisfiedForPlanning(const WorldState& worldState) {
    return IsFlagFalse(worldState, E_PropKey::DestroyObject);
}

// Must name the same flag and value as IsWSSatisfiedForPlanning, or the search would aim at one
// state and test for another.
void GOAPGoalDestroyObject::SetWSSatisfactionForPlanning(WorldState& worldState) {
    worldState.SetWSProperty(E_PropKey::DestroyObject, false);
}

void GOAPGoalDestroyObject::SetDisableTime() {
    NextEvaluationTime = LevelTime() + kRest;
}

}  // namespace game
