/*
 * Turns the agent's rage into attacks on the target it sees. Enough rage sets the relevancy;
 * Activate then clears fear, asks to face the target and starts the plan, and Deactivate clears
 * the rage that led to it. The everybody rest sits in a static, so one agent's activation delays
 * the goal for all agents, while SetDisableTime adds a rest for this agent alone.
 */
#include "game/ai/GOAPGoalKillTarget.h"

#include <algorithm>

#include "game/ai/BehaviourSupport.h"
#include "game/ai/GOAPGoalFactory.h"
#include "game/ai/GOAPPlan.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const GOAPGoalFactory::Registration s_goal(E_GOAPGoals::KillTarget, [](AgentHuman* owner) {
    return std::make_unique<GOAPGoalKillTarget>(owner);
});

constexpr float kMinRage = 0.15f;            // of the full rage: calmer agents do not attack
constexpr float kEverybodyDelay = 1.f;       // seconds, times 0.5 to 1.5
constexpr float kMinRest = 0.1f;             // seconds

// Whether the agent could strike now: not busy and not crossing an action point. (A held weapon
// that is busy or has an empty clip also forbids it, once agents carry weapons holders.)
bool CanFire(const AgentHuman& agent) {
    return !agent.BlackBoard.BusyAction && !agent.IsActionPointOn();
}

}  // namespace

GOAPGoalKillTarget::GOAPGoalKillTarget(AgentHuman* owner) : GOAPGoal(E_GOAPGoals::KillTarget, owner) {
    s_DisabledForEverybodyTimer = 0.f;
}

void GOAPGoalKillTarget::InitGoal() {
    FailChance = 10;
    SetDisabledForEverybodyTimer(0.f);
    SetDisabledForEverybodyDelay(kEverybodyDelay);
}

float GOAPGoalKillTarget::GetMaxRelevancy() {
    const AgentHuman* owner = Owner();
    return owner != nullptr ? owner->BlackBoard.GoapSetup.KillTargetRelevancy : 0.f;
}

void GOAPGoalKillTarget::CalculateGoalRelevancy() {
    GoalRelevancy = 0.f;
    const AgentHuman* owner = Owner();
    if (owner == nullptr || owner->BlackBoard.VisibleTarget.Get() == nullptr || !CanFire(*owner)) return;
    // Rage as a share of its full value: at a full value of 100, a rage of 50 gives half the
    // maximum relevancy, and a rage of 10 falls under kMinRage and gives 0.
    const float rage = owner->BlackBoard.Rage / BlackBoard::CombatSettings::MaxValue;
    if (rage >= kMinRage) GoalRelevancy = std::clamp(rage, 0.f, 1.f) * GetMaxRelevancy();
}

bool GOAPGoalKillTarget::Activate(std::unique_ptr<GOAPPlan> plan) {
    GoalRelevancy = GetMaxRelevancy();
    if (AgentHuman* owner = Owner()) {
        owner->BlackBoard.SetFear(0.f);
        owner->BlackBoard.Desires.LookAtTarget = true;
    }
    return GOAPGoal::Activate(std::move(plan));
}

void GOAPGoalKillTarget::Deactivate() {
    // Zero rage is below kMinRage, so the goal stays irrelevant until rage builds up again, even
    // after its rests are over. ReplanReset does not come through here, so a replan keeps the
    // rage.
    if (AgentHuman* owner = Owner()) owner->BlackBoard.SetRage(0.f);
    GOAPGoal::Deactivate();
}

bool GOAPGoalKillTarget::IsWSSatisfiedForPlanning(const WorldState& worldState) {
    return IsFlagTrue(worldState, E_PropKey::KillTarget);
}

void GOAPGoalKillTarget::SetWSSatisfactionForPlanning(WorldState& worldState) {
    worldState.SetWSProperty(E_PropKey::KillTarget, true);
}

void GOAPGoalKillTarget::SetDisableTime() {
    const AgentHuman* owner = Owner();
    const float delay = owner != nullptr ? owner->BlackBoard.GoapSetup.KillTargetDelay : kMinRest;
    // The inner max keeps the range from inverting when the configured delay is under 0.1 s; a
    // delay of 2 gives a rest of 0.1 to 2 s.
    NextEvaluationTime = LevelTime() + Random::Range(kMinRest, std::max(kMinRest, delay));
}

}  // namespace game
