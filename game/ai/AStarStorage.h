#pragma once
// The open and closed lists of an A* search, doubly linked through the nodes. The open list stays
// sorted by F, lowest first; the closed list holds the most recently closed node first.

#include <cstdint>

#include "game/ai/AStarNode.h"

namespace game {

class AStarMap;

class AStarStorage {
public:
    // Unlinks every node of both lists (the map is told each one is unchecked), empties both and
    // hands the nodes back to the map.
    void ResetStorage(AStarMap& map);
    // Sorted insertion by F; among equal F a node goes before the first one the map ranks after
    // it, else after the last one (so equal nodes keep the order they came in).
    void AddToOpenList(AStarNode* node, AStarMap& map);
    AStarNode* RemoveCheapestOpenNode(AStarMap& map);
    void AddToClosedList(AStarNode* node, AStarMap& map);
    void RemoveFromClosedList(int16_t id, AStarMap& map);
    void RemoveFromOpenList(int16_t id, AStarMap& map);
    AStarNode* FindInOpenList(int16_t id) const;
    AStarNode* FindInClosedList(int16_t id) const;
    // True when the open list has a head with no successor while it counts more than one node.
    bool CheckStorage() const;
    void Cleanup();

    uint16_t OpenSize() const { return openSize; }

private:
    static AStarNode* Find(AStarNode* head, int16_t id);
    static void Unlink(AStarNode*& head, AStarNode* node);

    AStarNode* headOfClosedList = nullptr;
    AStarNode* headOfOpenList = nullptr;
    uint16_t openSize = 0;
};

}  // namespace game
