/*
 * Chooses which goal an agent pursues and finds the actions that reach it. Goals are filtered by
 * rest time and relevancy, the winner is handed to an A* search, and the resulting chain of
 * actions becomes a plan that the goal then owns and runs. At most one goal is current, and
 * switching goes through DeactivateCurrentGoal so that the old goal ends before the new one
 * starts. The search parts must be bound by Initialize before a plan can be built, and again after
 * a full reset.
 */
#include "game/ai/GOAPManager.h"

#include <algorithm>
#include <string>

#include "engine/core/PlatformLog.h"
#include "game/ai/AStarEngine.h"
#include "game/ai/AStarGOAPGoal.h"
#include "game/ai/AStarGOAPMap.h"
#include "game/ai/AStarStorage.h"
#include "game/ai/GOAPAction.h"
#include "game/ai/GOAPGoal.h"
#include "game/ai/GOAPGoalFactory.h"
#include "game/ai/GOAPPlan.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

constexpr int kFailChanceRange = 100;  // percent

std::string Now() {
    return std::to_string(Time::TimeSinceLevelLoad());
}

size_t Index(E_GOAPGoals type) {
    return static_cast<size_t>(type);
}

}  // namespace

GOAPManager::GOAPManager(AgentHuman* ai)
    : m_AStar(std::make_unique<AStarEngine>()),
      m_Goal(std::make_unique<AStarGOAPGoal>()),
      m_Map(std::make_unique<AStarGOAPMap>()),
      m_Storage(std::make_unique<AStarStorage>()),
      m_Owner(ai) {}

// The agent is going away with its actions: plans are dropped without ending their steps.
GOAPManager::~GOAPManager() = default;

bool GOAPManager::Debug() const {
    const AgentHuman* owner = m_Owner.Get();
    return owner != nullptr && owner->debugGOAP;
}

void GOAPManager::DebugLog(const std::string& text) const {
    if (Debug()) engine::PlatformLog::Info(text);
}

// The map gets its agent before the table of effects is built from it, and the engine is then
// given plain pointers to the three parts. Replacing one of the parts therefore calls for another
// Initialize; until then m_Bound keeps BuildPlan from searching.
void GOAPManager::Initialize() {
    m_Map->Initialise(m_Owner.Get());
    m_Map->BuildActionsEffectsTable();
    m_AStar->Setup(m_Goal.get(), m_Storage.get(), m_Map.get());
    m_Bound = true;
}

GOAPGoal* GOAPManager::AddGoal(E_GOAPGoals type) {
    if (GetGoal(type) != nullptr) return nullptr;
    return AddGoal(GOAPGoalFactory::Create(type, m_Owner.Get()));
}

// The returned pointer survives later additions, because the vector moves the owning pointers and
// not the goals. It ends with Reset(true).
GOAPGoal* GOAPManager::AddGoal(std::unique_ptr<GOAPGoal> goal) {
    if (goal == nullptr || GetGoal(goal->GoalType) != nullptr) return nullptr;
    m_Goals.push_back(std::move(goal));
    return m_Goals.back().get();
}

GOAPGoal* GOAPManager::GetGoal(E_GOAPGoals type) const {
    for (const std::unique_ptr<GOAPGoal>& goal : m_Goals)
        if (goal->GoalType == type) return goal.get();
    return nullptr;
}

GOAPPlan* GOAPManager::GetPlan() const {
    return m_CurrentGoal != nullptr ? m_CurrentGoal->GetPlan() : nullptr;
}

void GOAPManager::DeactivateCurrentGoal() {
    if (m_CurrentGoal == nullptr) return;
    GOAPGoal* goal = m_CurrentGoal;
    // Cleared before the call, so code reached from the goal's Deactivate already sees no current
    // goal.
    m_CurrentGoal = nullptr;
    goal->Deactivate();
}

void GOAPManager::Reset(bool resetAll) {
    // This has to precede the clearing of m_Goals below, which would otherwise leave m_CurrentGoal
    // pointing at a destroyed goal.
    DeactivateCurrentGoal();
    if (!resetAll) {
        for (const std::unique_ptr<GOAPGoal>& goal : m_Goals) goal->Reset();
        return;
    }
    m_Goals.clear();
    m_AStar = std::make_unique<AStarEngine>();
    m_Goal = std::make_unique<AStarGOAPGoal>();
    m_Map = std::make_unique<AStarGOAPMap>();
    m_Storage = std::make_unique<AStarStorage>();
    m_Bound = false;
    m_NodeLimitLogged.reset();
}

void GOAPManager::Clean() {
    m_AStar->Cleanup();
}

// Rebinds the map and the goal to the present state, runs the search and turns its node chain into
// a plan. The current goal is not touched, so a caller can try a plan before giving up the one
// that runs.
std::unique_ptr<GOAPPlan> GOAPManager::BuildPlan(GOAPGoal* goal) {
    if (goal == nullptr || !m_Bound) return nullptr;
    AgentHuman* owner = m_Owner.Get();
    m_Map->Initialise(owner);
    m_Goal->Initialise(owner, m_Map.get(), goal);
    m_Storage->ResetStorageOf(*m_Map);
    m_AStar->End = -1;
    // A configured limit of 0 or less becomes 1. Without an owner the engine keeps the limit it
    // had.
    if (owner != nullptr) m_AStar->MaxNodes = std::max(1, owner->BlackBoard.GoapSetup.MaxPlanNodes);
    m_AStar->RunAStar(owner);

    if (m_AStar->NodeLimitReached) {
        const size_t index = Index(goal->GoalType);
        // One message per goal kind keeps a goal that fails again and again from flooding the log;
        // Reset(true) allows the message again.
        if (index < m_NodeLimitLogged.size() && !m_NodeLimitLogged.test(index)) {
            m_NodeLimitLogged.set(index);
            engine::PlatformLog::Error("GOAPManager::BuildPlan(): the plan search for " + goal->ToString() + " of " +
                                       (owner != nullptr ? owner->Owner().Name() : std::string("null")) +
                                       " made " + std::to_string(m_AStar->MaxNodes) +
                                       " nodes without a plan; the goal gets no plan");
        }
        return nullptr;
    }
    const AStarNode* node = m_AStar->CurrentNode;
    // An id of -1 stands for no action, so a search that ends on such a node has nothing to run.
    if (node == nullptr || node->NodeID == -1) return nullptr;

    // Reuses a plan object the goal has kept, if there is one, to save an allocation.
    std::unique_ptr<GOAPPlan> plan = goal->TakeSparePlan();
    if (plan == nullptr) plan = std::make_unique<GOAPPlan>();
    size_t steps = 0;
    for (const AStarNode* step = node; step != nullptr && step->NodeID != -1; step = step->Parent) ++steps;
    plan->Reserve(steps);
    // The search runs backward from the goal, so its last node is the first action to perform and
    // the parents lead on toward the goal. For a chain A, parent B, parent -1, the plan is A then
    // B, with no reversal needed.
    for (; node != nullptr && node->NodeID != -1; node = node->Parent) {
        GOAPAction* action = m_Map->ActionOf(node->NodeID);  // the kinds the search met
        if (action == nullptr) {
            engine::PlatformLog::Error(Now() + " " + goal->ToString() + ": canot find action (" +
                                       std::to_string(node->NodeID) + ")");
            return nullptr;
        }
        plan->PushBack(action);
    }
    if (plan->IsDone()) {
        engine::PlatformLog::Error(Now() + " " + goal->ToString() + ": plan is already  done !!! (" +
                                   std::to_string(plan->CurrentStepIndex()) + "," +
                                   std::to_string(plan->NumberOfSteps()) + ")");
        return nullptr;
    }
    return plan;
}

// One pass that raises the bar with each better goal. From a bar of 0, relevancies 0.4, 0.7 and
// 0.7 select the second goal: comparisons are strict, so a tie goes to the one added first.
GOAPGoal* GOAPManager::GetMostImportantGoal(float minRelevancy,
                                            const std::bitset<static_cast<size_t>(E_GOAPGoals::Count)>* skip) {
    GOAPGoal* best = nullptr;
    float bar = minRelevancy;
    const float now = Time::TimeSinceLevelLoad();
    for (const std::unique_ptr<GOAPGoal>& entry : m_Goals) {
        GOAPGoal* goal = entry.get();
        // The size check comes first because bitset::test throws for an index out of range.
        if (skip != nullptr && Index(goal->GoalType) < skip->size() && skip->test(Index(goal->GoalType))) continue;
        if (!(goal->NextEvaluationTime < now)) continue;
        if (goal->GetDisabledForEverybodyTimer() > now) continue;
        // A goal whose ceiling cannot beat the bar is dropped before the costlier calculation.
        if (!(goal->GetMaxRelevancy() > bar)) continue;
        // An active goal keeps the relevancy it already has, so changes in the world do not alter
        // its score while it runs.
        if (!goal->Active) goal->CalculateGoalRelevancy();
        if (goal->GoalRelevancy > bar) {
            best = goal;
            bar = goal->GoalRelevancy;
        }
    }
    return best;
}

bool GOAPManager::PassesFailChance(const GOAPGoal& goal) const {
    // With a FailChance of 30 a roll of 29 fails and a roll of 30 passes.
    return !(Random::Range(0, kFailChanceRange) < goal.FailChance);
}

void GOAPManager::CreatePlan(GOAPGoal* goal) {
    // The plan is built while the old goal still runs; if the search fails, that goal carries on
    // and the new one is put to rest.
    std::unique_ptr<GOAPPlan> plan = BuildPlan(goal);
    AgentHuman* owner = m_Owner.Get();
    if (plan == nullptr) {
        if (Debug())
            DebugLog(Now() + " BUILD PLAN - " + goal->ToString() + " FAILED !!! " +
                     (owner != nullptr ? owner->WorldState().ToString() : std::string()));
        goal->SetDisableTime();
        return;
    }
    DeactivateCurrentGoal();
    if (Debug()) {
        DebugLog(Now() + " BUILD " + goal->ToString() + " - " + plan->ToString() + " " +
                 (owner != nullptr ? owner->WorldState().ToString() : std::string()));
        for (const std::unique_ptr<GOAPGoal>& other : m_Goals)
            if (other.get() != goal && other->GoalRelevancy > 0.f) DebugLog(other->ToString());
    }
    m_CurrentGoal = goal;
    goal->Activate(std::move(plan));
}

void GOAPManager::FindNewGoal() {
    DeactivateCurrentGoal();
    // Each goal is tried at most once per call, so the search ends whatever rests the goals
    // give themselves (a rest from data may lie in the past).
    std::bitset<static_cast<size_t>(E_GOAPGoals::Count)> tried;
    for (;;) {
        GOAPGoal* goal = GetMostImportantGoal(0.f, &tried);
        if (goal == nullptr) return;
        // Marked before the attempt, so a goal that fails cannot be picked again by this loop even
        // when its rest has already expired.
        if (Index(goal->GoalType) < tried.size()) tried.set(Index(goal->GoalType));
        if (PassesFailChance(*goal)) {
            CreatePlan(goal);
            if (m_CurrentGoal != nullptr) return;
        }
        goal->SetDisableTime();
    }
}

void GOAPManager::FindMostImportantGoal() {
    // The current relevancy is the bar, so an equally relevant goal does not displace the running
    // one.
    GOAPGoal* best = GetMostImportantGoal(m_CurrentGoal != nullptr ? m_CurrentGoal->GoalRelevancy : 0.f);
    if (best == nullptr) return;
    if (!PassesFailChance(*best)) {
        if (Debug()) DebugLog(Now() + " " + best->ToString() + " Failed chance !!");
        best->SetDisableTime();
        return;
    }
    if (best != m_CurrentGoal) CreatePlan(best);
}

// Gives the same goal a fresh plan without deactivating it. On false the goal remains current, and
// the caller decides what follows.
bool GOAPManager::ReplanCurrentGoal() {
    if (m_CurrentGoal == nullptr) return false;
    m_CurrentGoal->ReplanReset();
    std::unique_ptr<GOAPPlan> plan = BuildPlan(m_CurrentGoal);
    if (plan == nullptr) return false;
    m_CurrentGoal->Activate(std::move(plan));
    return true;
}

// The order of the tests matters: a wanted replan comes before validity, and both invalid and
// satisfied goals are dropped even when the current step may not be interrupted. Interruptibility
// only holds back the switch to a more relevant goal.
void GOAPManager::ManageGoals() {
    if (m_CurrentGoal == nullptr) {
        FindNewGoal();
        return;
    }
    if (m_CurrentGoal->ReplanRequired()) {
        if (Debug()) DebugLog(Now() + " " + m_CurrentGoal->ToString() + " - REPLAN required !!");
        if (!ReplanCurrentGoal()) {
            if (Debug()) DebugLog(Now() + " " + m_CurrentGoal->ToString() + " - REPLAN failed, find new goal");
            FindNewGoal();
        }
        return;
    }
    if (!m_CurrentGoal->IsPlanValid()) {
        if (Debug()) DebugLog(Now() + " " + m_CurrentGoal->ToString() + " - INVALID, find new goal");
        FindNewGoal();
        return;
    }
    if (m_CurrentGoal->IsSatisfied()) {
        FindNewGoal();
        return;
    }
    if (!m_CurrentGoal->IsPlanInterruptible()) return;
    FindMostImportantGoal();
}

void GOAPManager::UpdateCurrentGoal() {
    GOAPGoal* goal = m_CurrentGoal;
    if (goal == nullptr) return;
    if (goal->UpdateGoal()) {
        if (goal->ReplanRequired()) {
            if (Debug()) DebugLog(Now() + " " + goal->ToString() + " - REPLAN required !!");
            ReplanCurrentGoal();
        }
        // Fetched after the possible replan, which may have replaced the plan.
        const GOAPPlan* plan = goal->GetPlan();
        if (plan != nullptr && !plan->IsDone()) return;
        if (Debug()) DebugLog(Now() + " " + goal->ToString() + " - FINISHED");
    }
    DeactivateCurrentGoal();
}

}  // namespace game
