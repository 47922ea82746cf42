#pragma once
// The generic best-first A* search over an AStarMap towards an AStarGoal. It starts from the node
// `End` names and leaves its result in CurrentNode: the node that finished the search, or null.
//
// A search makes at most MaxNodes nodes (the start node included). An action set whose
// regression never closes would otherwise keep a search growing inside one agent update; past the
// limit the search ends without a result and NodeLimitReached says why.

#include <cstdint>

namespace game {

class AgentHuman;
class AStarGOAPGoal;
class AStarGOAPMap;
class AStarGoal;
class AStarMap;
class AStarNode;
class AStarStorage;

class AStarEngine {
public:
    // Nodes one search may make by default: the configured action sets need a few dozen.
    static constexpr int kDefaultMaxNodes = 300;

    // Keeps the three parts and resets the storage.
    void Setup(AStarGoal* goal, AStarStorage* storage, AStarMap* map);
    void RunAStar(AgentHuman* ai);
    void Cleanup();

    AStarNode* CurrentNode = nullptr;
    int16_t Start = 0;  // not read by the search
    int16_t End = 0;    // the node the search starts from
    AStarGoal* Goal = nullptr;
    AStarMap* Map = nullptr;
    AStarStorage* Storage = nullptr;
    int MaxNodes = kDefaultMaxNodes;  // > 0
    // Set by the last search: it ended at the node limit.
    bool NodeLimitReached = false;
    // Nodes the last search made.
    int NodesCreated = 0;

private:
    // The last parts searched with, and the same as the planner's classes when they are those.
    AStarMap* m_KnownMap = nullptr;
    AStarGoal* m_KnownGoal = nullptr;
    AStarGOAPMap* m_PlanMap = nullptr;
    AStarGOAPGoal* m_PlanGoal = nullptr;
};

}  // namespace game
