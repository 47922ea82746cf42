#pragma once
// The plan search's goal: costs are the actions' costs, the heuristic counts the properties on
// which a node's wanted and assumed states differ, and a node ends the search when they agree and
// its chain of actions, played forwards from its wanted state, satisfies the planner's goal.

#include <limits>
#include <memory>

#include "game/ai/AStarGOAPMap.h"
#include "game/ai/AStarGoal.h"
#include "game/ai/WorldState.h"

namespace game {

class AStarEngine;
class AStarStorage;
class GOAPGoal;

class AStarGOAPGoal final : public AStarGoal {
public:
    void Initialise(AgentHuman* ai, AStarGOAPMap* map, GOAPGoal* goal);

    void Cleanup() override {}
    // nodeTwo takes copies of nodeOne's states; its action's cost (the largest float without one).
    float GetActualCost(AStarNode& nodeOne, AStarNode& nodeTwo) override {
        auto& from = static_cast<AStarGOAPNode&>(nodeOne);
        auto& to = static_cast<AStarGOAPNode&>(nodeTwo);
        to.CurrentState.CopyWorldState(from.CurrentState);
        to.GoalState.CopyWorldState(from.GoalState);
        const GOAPAction* action = Map != nullptr ? Map->ActionOf(to.NodeID) : nullptr;
        return action != nullptr ? action->Cost : std::numeric_limits<float>::max();
    }
    float GetHeuristicDistance(AgentHuman* ai, AStarNode& node, bool firstRun) override;
    // The engine's search over the planner's map with this goal, its steps inlined.
    void RunSearch(AStarEngine& engine, AStarGOAPMap& map, AStarStorage& storage, AgentHuman* ai);
    bool IsAStarFinished(AStarNode* currNode) override;
    bool IsAStarNodePassable(int16_t /*node*/) override { return true; }
    void SetDestNode(AStarNode* /*destNode*/) override {}

    GOAPGoal* Goal = nullptr;
    AStarGOAPMap* Map = nullptr;

private:
    // Flat states in the map's arena, made when the adapter is first bound to a map.
    void BindStates();
    // GetHeuristicDistance's steps: for a node reached by its action, and (both) the keys it
    // lacks taken from the agent, then the count.
    float ExpandHeuristic(AgentHuman* ai, AStarGOAPNode& planNode);
    float LackingFromAgent(AgentHuman* ai, AStarGOAPNode& planNode);
    // IsAStarFinished's steps: the node's states agree, then its chain played forwards.
    bool Finished(AStarNode* currNode);
    bool ChecksForwards(AStarGOAPNode& node);

    AStarGOAPMap* m_StatesMap = nullptr;  // the map whose arena holds the two states below
    std::unique_ptr<WorldState> m_Check;   // the forward check's state
    // The agent's own state as a flat copy of the keys a search needed so far (the search never
    // changes the agent's state); nodes copy the properties they lack from here.
    std::unique_ptr<WorldState> m_Actual;
    AgentHuman* m_ActualOf = nullptr;  // whose state m_Actual holds, null at a search's start
    uint32_t m_Fetched = 0;            // keys copied from the agent, whether it had them or not
};

}  // namespace game
