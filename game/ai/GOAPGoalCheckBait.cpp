/*
 * Turns a raised CheckBait flag into a goal whose wanted state is that flag cleared.
 * CalculateGoalRelevancy gives the owner's configured relevancy or zero, with nothing between. The
 * search tests the flag, but the running goal counts as satisfied once its plan is finished,
 * without reading the flag again.
 */
#include "game/ai/GOAPGoalCheckBait.h"

#include "game/ai/BehaviourSupport.h"
#include "game/ai/GOAPGoalFactory.h"
#include "game/ai/GOAPPlan.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const GOAPGoalFactory::Registration s_goal(E_GOAPGoals::CheckBait, [](AgentHuman* owner) {
    return std::make_unique<GOAPGoalCheckBait>(owner);
});

constexpr float kRest = 0.1f;  // seconds

}  // namespace

GOAPGoalCheckBait::GOAPGoalCheckBait(AgentHuman* owner) : GOAPGoal(E_GOAPGoals::CheckBait, owner) {}

float GOAPGoalCheckBait::GetMaxRelevancy() {
    const AgentHuman* owner = Owner();
    return owner != nullptr ? owner->BlackBoard.GoapSetup.CheckBaitRelevancy : 0.f;
}

void GOAPGoalCheckBait::CalculateGoalRelevancy() {
    GoalRelevancy = 0.f;
    const AgentHuman* owner = Owner();
    if (owner == nullptr) return;
    const WorldState& ws = owner->WorldState();
    if (IsFlagTrue(ws, E_PropKey::CheckBait)) GoalRelevancy = GetMaxRelevancy();
}

bool GOAPGoalCheckBait::Activate(std::unique_ptr<GOAPPlan> plan) {
    // Set before the base call, since that call already starts the plan's first action.
    if (AgentHuman* owner = Owner()) owner->BlackBoard.Desires.LookAtTarget = true;
    return GOAPGoal::Activate(std::move(plan));
}

bool GOAPGoalCheckBait::IsWSSatisfiedForPlanning(const WorldState& worldState) {
    return IsFlagFalse(worldState, E_PropKey::CheckBait);
}

void GOAPGoalCheckBait::SetWSSatisfactionForPlanning(WorldState& worldState) {
    worldState.SetWSProperty(E_PropKey::CheckBait, false);
}

// A fixed 0.1 s replaces the base's random 0.1 to 0.2 s.
void GOAPGoalCheckBait::SetDisableTime() {
    NextEvaluationTime = LevelTime() + kRest;
}

}  // namespace game
