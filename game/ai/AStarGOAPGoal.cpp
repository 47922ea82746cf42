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

float AStarGOAPGoal::GetActualCost(AStarNode& nodeOne, AStarNode& nodeTwo) {
    auto& from = static_cast<AStarGOAPNode&>(nodeOne);
    auto& to = static_cast<AStarGOAPNode&>(nodeTwo);
    to.CurrentState.CopyWorldState(from.CurrentState);
    to.GoalState.CopyWorldState(from.GoalState);
    const GOAPAction* action = Map != nullptr ? Map->ActionOf(to.NodeID) : nullptr;
    return action != nullptr ? action->Cost : std::numeric_limits<float>::max();
}

float AStarGOAPGoal::GetHeuristicDistance(AgentHuman* ai, AStarNode& node, bool firstRun) {
    auto& planNode = static_cast<AStarGOAPNode&>(node);
    BindStates();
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
    if (ai != nullptr) {
        if (m_ActualOf != ai) {
            m_Actual->CopyWorldState(ai->WorldState());
            m_ActualOf = ai;
        }
        // Every key wanted but not assumed takes the agent's own property, when it has one.
        planNode.CurrentState.CopyWSProperties(*m_Actual,
                                               planNode.GoalState.SetKeys() & ~planNode.CurrentState.SetKeys());
    }
    return static_cast<float>(planNode.GoalState.GetNumWorldStateDifferences(planNode.CurrentState));
}

bool AStarGOAPGoal::IsAStarFinished(AStarNode* currNode) {
    if (currNode == nullptr) return true;
    auto* planNode = static_cast<AStarGOAPNode*>(currNode);
    if (planNode->GoalState.GetNumWorldStateDifferences(planNode->CurrentState) != 0) return false;
    BindStates();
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
