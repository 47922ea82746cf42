#pragma once
// One A* search over a map and goal of the given kinds: the generic interfaces (AStarEngine), or
// the planner's own final classes (AStarGOAPGoal::RunSearch), whose calls then go straight to them
// and are inlined where their definitions are visible.

#include "game/ai/AStarEngine.h"
#include "game/ai/AStarNode.h"
#include "game/ai/AStarStorage.h"

namespace game {

template <class Map, class Goal>
inline void SearchAStar(AStarEngine& engine, Map& map, Goal& goal, AStarStorage& storage, AgentHuman* ai) {
    using Flags = AStarNode::E_AStarFlags;
    AStarNode*& current = engine.CurrentNode;
    current = map.CreateANode(engine.End);
    if (current == nullptr) return;
    ++engine.NodesCreated;
    storage.AddToOpenListOf(current, map);
    const float startH = goal.GetHeuristicDistance(ai, *current, true);
    current->G = 0.f;
    current->H = startH;
    current->F = startH;

    for (;;) {
        current = storage.RemoveCheapestOpenNodeOf(map);
        if (current == nullptr) return;
        storage.AddToClosedListOf(current, map);
        if (goal.IsAStarFinished(current)) return;

        const int count = map.GetNumAStarNeighbours(*current);
        for (int16_t i = 0; i < count; ++i) {
            const int16_t id = map.GetAStarNeighbour(*current, i);
            if (id == -1) break;
            AStarNode* node = nullptr;
            switch (map.GetAStarFlags(id)) {
                case Flags::Closed:
                    node = storage.FindInClosedList(id);
                    break;
                case Flags::Open:
                    node = storage.FindInOpenList(id);
                    break;
                default:
                    if (!goal.IsAStarNodePassable(id)) break;
                    if (engine.NodesCreated >= engine.MaxNodes) {
                        engine.NodeLimitReached = true;
                        current = nullptr;
                        return;
                    }
                    node = map.CreateANode(id);
                    if (node != nullptr) ++engine.NodesCreated;
                    break;
            }
            if (node == nullptr || node == current->Parent) continue;

            // The cost step prepares the node's states, the heuristic step works on them.
            const float cost = goal.GetActualCost(*current, *node);
            const float h = goal.GetHeuristicDistance(ai, *node, false);
            const float g = current->G + cost;
            if (g + h < node->F) {
                node->H = h;
                node->F = g + h;
                node->G = g;
                if (node->Flag == Flags::Closed) storage.RemoveFromClosedList(id, map);
                storage.AddToOpenListOf(node, map);
                node->Parent = current;
            }
        }
    }
}

}  // namespace game
