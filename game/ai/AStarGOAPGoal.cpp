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
}

float AStarGOAPGoal::GetActualCost(AStarNode& nodeOne, AStarNode& nodeTwo) {
    auto& from = static_cast<AStarGOAPNode&>(nodeOne);
    auto& to = static_cast<AStarGOAPNode&>(nodeTwo);
    to.CurrentState.CopyWorldState(from.CurrentState);
    to.GoalState.CopyWorldState(from.GoalState);
    const GOAPAction* action = Map != nullptr ? Map->GetAction(to.NodeID) : nullptr;
    return action != nullptr ? action->Cost : std::numeric_limits<float>::max();
}

float AStarGOAPGoal::GetHeuristicDistance(AgentHuman* ai, AStarNode& node, bool firstRun) {
    auto& planNode = static_cast<AStarGOAPNode&>(node);
    if (firstRun) {
        planNode.GoalState.Reset();
        if (Goal != nullptr) {
            Goal->SetWSSatisfactionForPlanning(planNode.GoalState);
            Goal->ChangeCurrentWSForPlanning(planNode.CurrentState);
        }
    } else if (GOAPAction* action = Map != nullptr ? Map->GetAction(planNode.NodeID) : nullptr) {
        action->SolvePlanWSVariable(planNode.CurrentState, planNode.GoalState);
        action->SetPlanWSPreconditions(planNode.GoalState);
    }
    if (ai != nullptr) {
        const WorldState& actual = ai->WorldState();
        for (int i = 0; i < WorldState::Size; ++i) {
            const auto key = static_cast<E_PropKey>(i);
            if (planNode.GoalState.IsWSPropertySet(key) && !planNode.CurrentState.IsWSPropertySet(key))
                planNode.CurrentState.SetWSProperty(actual.GetWSProperty(key));
        }
    }
    return static_cast<float>(planNode.GoalState.GetNumWorldStateDifferences(planNode.CurrentState));
}

bool AStarGOAPGoal::IsAStarFinished(AStarNode* currNode) {
    if (currNode == nullptr) return true;
    auto* planNode = static_cast<AStarGOAPNode*>(currNode);
    if (planNode->GoalState.GetNumWorldStateDifferences(planNode->CurrentState) != 0) return false;
    m_Check.CopyWorldState(planNode->GoalState);
    for (AStarNode* step = currNode; step != nullptr && step->NodeID != -1; step = step->Parent) {
        GOAPAction* action = Map != nullptr ? Map->GetAction(step->NodeID) : nullptr;
        if (action == nullptr) return false;
        if (!action->ValidateWSPreconditions(m_Check) || !action->ValidateContextPreconditions(&m_Check, true))
            return false;
        action->ApplyWSEffects(m_Check);
    }
    return Goal != nullptr && Goal->IsWSSatisfiedForPlanning(m_Check);
}

}  // namespace game
