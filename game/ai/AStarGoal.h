#pragma once
// What the generic A* search asks of its goal: costs, the heuristic and the end test.

#include <cstdint>

#include "game/ai/AStarNode.h"

namespace game {

class AgentHuman;

class AStarGoal {
public:
    virtual ~AStarGoal() = default;

    virtual void Cleanup() = 0;
    // The cost of the step from nodeOne (being expanded) to nodeTwo (its new neighbour).
    virtual float GetActualCost(AStarNode& nodeOne, AStarNode& nodeTwo) = 0;
    virtual float GetHeuristicDistance(AgentHuman* ai, AStarNode& node, bool firstRun) = 0;
    // True when the node ends the search (also for none).
    virtual bool IsAStarFinished(AStarNode* currNode) = 0;
    virtual bool IsAStarNodePassable(int16_t node) = 0;
    virtual void SetDestNode(AStarNode* destNode) = 0;
};

}  // namespace game
