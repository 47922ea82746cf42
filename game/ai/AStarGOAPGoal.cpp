/*
 * Plans backwards from a goal: each node holds the state still wanted (GoalState) and the state
 * assumed so far (CurrentState). Expanding a node applies its action to both, fills missing keys
 * from the agent and counts the differences as the heuristic. When none remain, the plan is
 * replayed forwards before it is accepted. The scratch states m_Check and m_Actual are reused
 * between searches, so a goal object can serve only one search at a time.
 */
#include "game/ai/AStarGOAPGoal.h"

#include <limits>

#include "game/ai/AStarGOAPMap.h"
#include "game/ai/AStarSearch.h"
#include "game/ai/GOAPAction.h"
#include "game/ai/GOAPGoal.h"
#include "game/characters/AgentHuman.h"

namespace game {

void AStarGOAPGoal::Initialise(AgentHuman* /*ai*/, AStarGOAPMap* map, GOAPGoal* goal) {
    Goal = goal;
    Map = map;
    BindStates();
}

void AStarGOAPGoal::BindStates() {
    // The scratch states are built from the map's values, so they are kept until another map is
    // set.
    if (m_Check != nullptr && m_StatesMap == Map) return;
    m_StatesMap = Map;
    m_Check = Map != nullptr ? std::make_unique<WorldState>(Map->Values()) : std::make_unique<WorldState>();
    m_Actual = Map != nullptr ? std::make_unique<WorldState>(Map->Values()) : std::make_unique<WorldState>();
    m_ActualOf = nullptr;
}

// The steps of an expansion, inlined into the search (and into the interface's functions).
[[gnu::always_inline]] inline float AStarGOAPGoal::LackingFromAgent(AgentHuman* ai, AStarGOAPNode& planNode) {
    // Every key wanted but not assumed takes the agent's own property, when it has one.
    const uint32_t lacking = planNode.GoalState.SetKeys() & ~planNode.CurrentState.SetKeys();
    // If keys 1 and 2 are wanted (binary 110) and key 1 is already assumed (010), only key 2 (100)
    // is lacking.
    if (ai != nullptr && lacking != 0) {
        if (m_ActualOf != ai) {
            m_Actual->Reset();
            m_Fetched = 0;
            m_ActualOf = ai;
        }
        // The agent's properties are copied into the flat copy once per search, as first needed.
        if (const uint32_t fetch = lacking & ~m_Fetched; fetch != 0) {
            // Only keys not yet fetched in this search are copied, so later nodes reuse the flat
            // copy.
            m_Actual->CopyWSProperties(ai->WorldState(), fetch);
            m_Fetched |= fetch;
        }
        planNode.CurrentState.CopyWSProperties(*m_Actual, lacking);
    }
    return static_cast<float>(planNode.GoalState.GetNumWorldStateDifferences(planNode.CurrentState));
}

[[gnu::always_inline]] inline float AStarGOAPGoal::ExpandHeuristic(AgentHuman* ai, AStarGOAPNode& planNode) {
    if (m_Check == nullptr) BindStates();
    if (GOAPAction* action = Map != nullptr ? Map->ActionOf(planNode.NodeID) : nullptr) {
        // The action is solved against the wanted state before its own preconditions are added to
        // that state. Missing keys are filled in last, so they cover the new preconditions too.
        action->SolvePlanWSVariable(planNode.CurrentState, planNode.GoalState);
        action->SetPlanWSPreconditions(planNode.GoalState);
    }
    return LackingFromAgent(ai, planNode);
}

[[gnu::always_inline]] inline bool AStarGOAPGoal::Finished(AStarNode* currNode) {
    // No node left also ends the search.
    if (currNode == nullptr) return true;
    auto* planNode = static_cast<AStarGOAPNode*>(currNode);
    // The key comparison comes first, so the replay runs only for nodes with nothing left open.
    if (planNode->GoalState.GetDifferentKeys(planNode->CurrentState) != 0) return false;
    return ChecksForwards(*planNode);
}

float AStarGOAPGoal::GetHeuristicDistance(AgentHuman* ai, AStarNode& node, bool firstRun) {
    auto& planNode = static_cast<AStarGOAPNode&>(node);
    if (!firstRun) return ExpandHeuristic(ai, planNode);
    if (m_Check == nullptr) BindStates();
    planNode.GoalState.Reset();
    if (Goal != nullptr) {
        Goal->SetWSSatisfactionForPlanning(planNode.GoalState);
        Goal->ChangeCurrentWSForPlanning(planNode.CurrentState);
    }
    // Without this reset the same agent would keep the properties copied during its previous
    // search.
    m_ActualOf = nullptr;  // a new search reads the agent's state afresh
    return LackingFromAgent(ai, planNode);
}

bool AStarGOAPGoal::IsAStarFinished(AStarNode* currNode) { return Finished(currNode); }

// The search runs from the goal back, so following Parent gives the actions in the order they are
// carried out. For start (-1), then B, then A, the replay does A, then B, and stops at the start
// node.
bool AStarGOAPGoal::ChecksForwards(AStarGOAPNode& node) {
    if (m_Check == nullptr) BindStates();
    WorldState& check = *m_Check;
    check.CopyWorldState(node.GoalState);
    for (AStarNode* step = &node; step != nullptr && step->NodeID != -1; step = step->Parent) {
        GOAPAction* action = Map != nullptr ? Map->ActionOf(step->NodeID) : nullptr;
        if (action == nullptr) return false;
        // Each action is tested against the state left by the actions before it, so its effects
        // are applied only after both checks.
        if (!action->ValidateWSPreconditions(check) || !action->ValidateContextPreconditions(&check, true))
            return false;
        action->ApplyWSEffects(check);
    }
    // For the start node the loop does nothing, and the goal is tested directly on the copied
    // state.
    return Goal != nullptr && Goal->IsWSSatisfiedForPlanning(check);
}

void AStarGOAPGoal::RunSearch(AStarEngine& engine, AStarGOAPMap& map, AStarStorage& storage, AgentHuman* ai) {
    // This goal's steps as the search calls them, the frequent ones inlined.
    struct Steps {
        // Refers to this goal without owning it; the struct lives only for this call.
        AStarGOAPGoal& goal;
        float GetActualCost(AStarNode& from, AStarNode& to) { return goal.GetActualCost(from, to); }
        float GetHeuristicDistance(AgentHuman* agent, AStarNode& node, bool firstRun) {
            // Only the start node takes the full function, which sets up the goal state; other
            // nodes go straight to the expansion.
            return firstRun ? goal.GetHeuristicDistance(agent, node, true)
                            : goal.ExpandHeuristic(agent, static_cast<AStarGOAPNode&>(node));
        }
        bool IsAStarFinished(AStarNode* node) { return goal.Finished(node); }
        bool IsAStarNodePassable(int16_t id) { return goal.IsAStarNodePassable(id); }
    } steps{*this};
    SearchAStar(engine, map, steps, storage, ai);
}

}  // namespace game
