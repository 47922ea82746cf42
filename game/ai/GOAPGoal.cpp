/*
 * Carries a goal through its life: Activate takes a plan and starts it, UpdateGoal steps it, and
 * Deactivate, ReplanReset or Reset drops it. A dropped plan moves to the spare slot, where
 * TakeSparePlan fetches it for refilling. Two rests are kept as level times: NextEvaluationTime
 * for this goal, and the everybody timer, reached through virtual accessors so that a kind can
 * share it.
 */
#include "game/ai/GOAPGoal.h"

#include <sstream>

#include "engine/core/PlatformLog.h"
#include "game/ai/GOAPPlan.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

constexpr float kMinRest = 0.1f;  // seconds
constexpr float kMaxRest = 0.2f;  // seconds
constexpr float kMinEverybodyRestFactor = 0.5f;
constexpr float kMaxEverybodyRestFactor = 1.5f;

}  // namespace

// The constructor cannot reach a kind's overrides, so the rests start at 0 in the base's fields
// and a kind that shares them clears its own in its constructor.
GOAPGoal::GOAPGoal(E_GOAPGoals type, AgentHuman* ai) : GoalType(type), m_Owner(ai) {}

// Defined here, where GOAPPlan is complete, because the unique_ptr members need its full type to
// delete it.
GOAPGoal::~GOAPGoal() = default;

AgentHuman* GOAPGoal::Owner() const {
    return m_Owner.Get();
}

void GOAPGoal::DebugLog(const std::string& what) const {
    const AgentHuman* owner = Owner();
    if (owner == nullptr || !owner->debugGOAP) return;
    engine::PlatformLog::Info(std::to_string(Time::TimeSinceLevelLoad()) + " " + ToString() + " - " + what);
}

std::string GOAPGoal::ToString() const {
    std::ostringstream out;
    out << ClassName() << "(Releavancy: " << GoalRelevancy << (Active ? "Active " : " Deactive ")
        << (IsDisabled() ? " Disabled " : " Enabled ") << ")";
    return out.str();
}

bool GOAPGoal::Activate(std::unique_ptr<GOAPPlan> plan) {
    UID = ++id;
    Active = true;
    Plan = std::move(plan);
    DisableGoalForEveryone();
    // The start comes last: when the plan refuses, the goal is already Active, holds the plan and
    // has rested its kind, and it stays so until the plan is dropped.
    return Plan != nullptr && Plan->Activate(Owner(), this);
}

std::unique_ptr<GOAPPlan> GOAPGoal::TakeSparePlan() { return std::move(m_SparePlan); }

void GOAPGoal::ReturnUnusedPlan(std::unique_ptr<GOAPPlan> plan) {
    if (plan == nullptr) return;
    plan->Clear();
    m_SparePlan = std::move(plan);
}

void GOAPGoal::DropPlan() {
    if (Plan != nullptr) {
        Plan->Deactivate();
        // The move leaves Plan null, so IsPlanFinished is true and IsPlanValid false from here on.
        m_SparePlan = std::move(Plan);
    }
}

void GOAPGoal::Deactivate() {
    Active = false;
    DropPlan();
    GoalRelevancy = 0.f;
    SetDisableTime();
    DebugLog("Deactivated");
}

bool GOAPGoal::IsPlanInterruptible() const {
    return Plan == nullptr || Plan->IsPlanStepInterruptible();
}

bool GOAPGoal::IsPlanValid() const {
    return Plan != nullptr && Plan->IsPlanValid();
}

// Unlike Deactivate, keeps GoalRelevancy and starts no rest.
void GOAPGoal::ReplanReset() {
    Active = false;
    DropPlan();
    DebugLog("replan Reset");
}

void GOAPGoal::Reset() {
    Active = false;
    DropPlan();
    GoalRelevancy = 0.f;
    NextEvaluationTime = 0.f;
    SetDisabledForEverybodyTimer(0.f);
    DebugLog("Reset");
}

void GOAPGoal::SetDisableTime() {
    NextEvaluationTime = Time::TimeSinceLevelLoad() + Random::Range(kMinRest, kMaxRest);
}

void GOAPGoal::DisableGoalForEveryone() {
    // With a delay of 1 s at level time 20 the timer lands between 20.5 and 21.5; with the default
    // delay of 0 it equals the current time and holds nothing back.
    SetDisabledForEverybodyTimer(Time::TimeSinceLevelLoad() +
                                 Random::Range(kMinEverybodyRestFactor, kMaxEverybodyRestFactor) *
                                     GetDisabledForEverybodyDelay());
}

bool GOAPGoal::UpdateGoal() {
    if (Plan == nullptr) return false;
    Plan->Update();
    if (Plan->IsPlanStepComplete()) return Plan->AdvancePlan();
    return true;
}

bool GOAPGoal::IsPlanFinished() const {
    return Plan == nullptr || Plan->IsDone();
}

bool GOAPGoal::IsDisabled() const {
    // A time equal to now still counts as resting, whereas IsDisabledForEveryone treats it as
    // over.
    return !(NextEvaluationTime < Time::TimeSinceLevelLoad());
}

bool GOAPGoal::IsDisabledForEveryone() const {
    return GetDisabledForEverybodyTimer() > Time::TimeSinceLevelLoad();
}

}  // namespace game
