#pragma once
// A node of the generic A* search: its identifier, costs, links in the open or closed list and
// the node it was reached from. Nodes belong to the map that creates them (AStarGOAPMap keeps the
// nodes of one search in an arena that the storage's reset hands back); lists and parents only
// refer to them.

#include <cstdint>
#include <limits>

namespace game {

class AStarNode {
public:
    enum class E_AStarFlags : int32_t { Unchecked = 0, Open = 1, Closed = 2, NotPassable = 3 };

    virtual ~AStarNode() = default;

    // Back to a new node's values with this identifier.
    void Clear(int16_t id) {
        NodeID = id;
        G = H = 0.f;
        F = std::numeric_limits<float>::max();
        Next = Previous = Parent = nullptr;
        Flag = E_AStarFlags::Unchecked;
    }

    int16_t NodeID = -1;  // -1 for the start node
    float G = 0.f;        // cost from the start node
    float H = 0.f;        // estimate to the end
    float F = std::numeric_limits<float>::max();  // G + H; any first cost improves a new node
    AStarNode* Next = nullptr;
    AStarNode* Previous = nullptr;
    AStarNode* Parent = nullptr;
    E_AStarFlags Flag = E_AStarFlags::Unchecked;
};

}  // namespace game
