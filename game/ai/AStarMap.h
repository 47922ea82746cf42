#pragma once
// What the generic A* search asks of the graph it walks: nodes, their neighbours and their flags.

#include <cstdint>

#include "game/ai/AStarNode.h"

namespace game {

class AStarMap {
public:
    virtual ~AStarMap() = default;

    virtual void Cleanup() = 0;
    // Whether node1 goes after node2 among open nodes of equal cost.
    virtual bool CompareNodes(const AStarNode& node1, const AStarNode& node2) const = 0;
    // A new node, or null when none can be made (the map's node limit is reached).
    virtual AStarNode* CreateANode(int16_t id) = 0;
    virtual AStarNode::E_AStarFlags GetAStarFlags(int16_t nodeId) const = 0;
    virtual int16_t GetAStarNeighbour(const AStarNode& node, int16_t index) const = 0;
    virtual int GetNumAStarNeighbours(const AStarNode& node) = 0;
    virtual void SetAStarFlags(int16_t /*nodeId*/, AStarNode::E_AStarFlags /*flag*/) {}
    // Every node made since the last reset may be made again: the storage has let go of them.
    virtual void ReleaseNodes() {}
};

}  // namespace game
