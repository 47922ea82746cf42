/*
 * Carries out a requested weapon change by planning for a world state in which WeaponChange is
 * false. Around the plan it holds the blackboard's KeepMotion flag, raised in Activate and lowered
 * in Deactivate, so the two overrides must stay a pair.
 */
#include "game/ai/GOAPGoalWeaponChange.h"

#include "game/ai/GOAPGoalFactory.h"
#include "game/ai/GOAPPlan.h"
#include "game/ai/WorldStateQuery.h"
#include "game/characters/AgentHuman.h"


namespace game {
namespace {

const GOAPGoalFactory::Registration s_goal(E_GOAPGoals::WeaponChange,
                                           [](AgentHuman* owner) { return std::make_unique<GOAPGoalWeaponChange>(owner); });

}  // namespace

void GOAPGoalWeaponChange::CalculateGoalRelevancy() {
    const AgentHuman* owner = Owner();
    if (owner == nullptr) {
        GoalRelevancy = 0.f;
        return;
    }
    GoalRelevancy = PropIs(owner->WorldState(), E_PropKey::WeaponChange, true) ? owner->BlackBoard.GoapSetup.WeaponChangeRelevancy : 0.f;
}

float GOAPGoalWeaponChange::GetMaxRelevancy() {
    const AgentHuman* owner = Owner();
    return owner != nullptr ? owner->BlackBoard.GoapSetup.WeaponChangeRelevancy : 0.f;
}

bool GOAPGoalWeaponChange::IsSatisfied() {
    return IsPlanFinished();
}

bool GOAPGoalWeaponChange::IsWSSatisfiedForPlanning(const WorldState& worldState) {
    return PropIs(worldState, E_PropKey::WeaponChange, false);
}

void GOAPGoalWeaponChange::SetWSSatisfactionForPlanning(WorldState& worldState) {
    worldState.SetWSProperty(E_PropKey::WeaponChange, false);
}

void GOAPGoalWeaponChange::SetDisableTime() {
    const AgentHuman* owner = Owner();
    NextEvaluationTime = Time::TimeSinceLevelLoad() + (owner != nullptr ? owner->BlackBoard.GoapSetup.WeaponChangeDelay : 0.f);
}

bool GOAPGoalWeaponChange::Activate(std::unique_ptr<GOAPPlan> plan) {
    // The flag is raised before the base class starts the plan, so the first action already finds
    // it set. A replan comes through here again and simply sets it once more.
    if (AgentHuman* owner = Owner()) owner->BlackBoard.KeepMotion = true;
    return GOAPGoal::Activate(std::move(plan));
}

void GOAPGoalWeaponChange::Deactivate() {
    // Lowered whether the plan finished or was cut short, since the manager ends its current goal
    // through this method.
    if (AgentHuman* owner = Owner()) owner->BlackBoard.KeepMotion = false;
    GOAPGoal::Deactivate();
}

}  // namespace game
