#include "game/ai/AStarGOAPGoal.h"

#include <limits>

#include "game/ai/AStarGOAPMap.h"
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
    if (m_Check != nullptr && m_StatesMap == Map) return;
    m_StatesMap = Map;
    m_Check = Map != nullptr ? std::make_unique<WorldState>(Map->Values()) : std::make_unique<WorldState>();
    m_Actual = Map != nullptr ? std::make_unique<WorldState>(Map->Values()) : std::make_unique<WorldState>();
    m_ActualOf = nullptr;
}

float AStarGOAPGoal::GetHeuristicDistance(AgentHuman* ai, AStarNode& node, bool firstRun) {
    auto& planNode = static_cast<AStarGOAPNode&>(node);
    if (m_Check == nullptr) BindStates();
    if (firstRun) {
        planNode.GoalState.Reset();
        if (Goal != nullptr) {
            Goal->SetWSSatisfactionForPlanning(planNode.GoalState);
            Goal->ChangeCurrentWSForPlanning(planNode.CurrentState);
        }
        m_ActualOf = nullptr;  // a new search reads the agent's state afresh
    } else if (GOAPAction* action = Map != nullptr ? Map->ActionOf(planNode.NodeID) : nullptr) {
        action->SolvePlanWSVariable(planNode.CurrentState, planNode.GoalState);
        action->SetPlanWSPreconditions(planNode.GoalState);
    }
    // Every key wanted but not assumed takes the agent's own property, when it has one.
    const uint32_t lacking = planNode.GoalState.SetKeys() & ~planNode.CurrentState.SetKeys();
    if (ai != nullptr && lacking != 0) {
        if (m_ActualOf != ai) {
            m_Actual->Reset();
            m_Fetched = 0;
            m_ActualOf = ai;
        }
        // The agent's properties are copied into the flat copy once per search, as first needed.
        if (const uint32_t fetch = lacking & ~m_Fetched; fetch != 0) {
            m_Actual->CopyWSProperties(ai->WorldState(), fetch);
            m_Fetched |= fetch;
        }
        planNode.CurrentState.CopyWSProperties(*m_Actual, lacking);
    }
    return static_cast<float>(planNode.GoalState.GetNumWorldStateDifferences(planNode.CurrentState));
}

bool AStarGOAPGoal::IsAStarFinished(AStarNode* currNode) {
    if (currNode == nullptr) return true;
    auto* planNode = static_cast<AStarGOAPNode*>(currNode);
    if (planNode->GoalState.GetDifferentKeys(planNode->CurrentState) != 0) return false;
    if (m_Check == nullptr) BindStates();
    WorldState& check = *m_Check;
    check.CopyWorldState(planNode->GoalState);
    for (AStarNode* step = currNode; step != nullptr && step->NodeID != -1; step = step->Parent) {
        GOAPAction* action = Map != nullptr ? Map->ActionOf(step->NodeID) : nullptr;
        if (action == nullptr) return false;
        if (!action->ValidateWSPreconditions(check) || !action->ValidateContextPreconditions(&check, true))
            return false;
        action->ApplyWSEffects(check);
    }
    return Goal != nullptr && Goal->IsWSSatisfiedForPlanning(check);
}

}  // namespace game
