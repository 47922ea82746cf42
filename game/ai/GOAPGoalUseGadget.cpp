/*
 * Answers a request to use a gadget, raised as UseGadget in the world state, with a plan whose end
 * state has the flag lowered. The running goal is satisfied by its finished plan, not by reading
 * the flag again.
 */
#include "game/ai/GOAPGoalUseGadget.h"

#include "game/ai/GOAPGoalFactory.h"
#include "game/ai/GOAPPlan.h"
#include "game/ai/WorldStateQuery.h"
#include "game/characters/AgentHuman.h"


namespace game {
namespace {

const GOAPGoalFactory::Registration s_goal(E_GOAPGoals::UseGadget,
                                           [](AgentHuman* owner) { return std::make_unique<GOAPGoalUseGadget>(owner); });

}  // namespace

void GOAPGoalUseGadget::CalculateGoalRelevancy() {
    const AgentHuman* owner = Owner();
    if (owner == nullptr) {
        GoalRelevancy = 0.f;
        return;
    }
    GoalRelevancy = PropIs(owner->WorldState(), E_PropKey::UseGadget, true) ? owner->BlackBoard.GoapSetup.UseWorlObjectRelevancy : 0.f;
}

// GOAPManager compares this ceiling with its best candidate before it calculates the relevancy, so
// it must not be lower than what CalculateGoalRelevancy can give.
float GOAPGoalUseGadget::GetMaxRelevancy() {
    const AgentHuman* owner = Owner();
    return owner != nullptr ? owner->BlackBoard.GoapSetup.UseWorlObjectRelevancy : 0.f;
}

bool GOAPGoalUseGadget::IsSatisfied() {
    return IsPlanFinished();
}

bool GOAPGoalUseGadget::IsWSSatisfiedForPlanning(const WorldState& worldState) {
    const WorldStateProp* prop = worldState.GetWSProperty(E_PropKey::UseGadget);
    // A world state without the property does not count as satisfied; the flag must be present and
    // false.
    return prop != nullptr && prop->GetBool() == false;
}

void GOAPGoalUseGadget::SetWSSatisfactionForPlanning(WorldState& worldState) {
    worldState.SetWSProperty(E_PropKey::UseGadget, false);
}

void GOAPGoalUseGadget::SetDisableTime() {
    const AgentHuman* owner = Owner();
    NextEvaluationTime = Time::TimeSinceLevelLoad() + (owner != nullptr ? owner->BlackBoard.GoapSetup.UseWorlObjectDelay : 0.f);
}

}  // namespace game
