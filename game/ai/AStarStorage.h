#pragma once
// The open and closed lists of an A* search, doubly linked through the nodes. The open list stays
// sorted by F, lowest first; the closed list holds the most recently closed node first.

#include <cstdint>

#include "game/ai/AStarMap.h"
#include "game/ai/AStarNode.h"

namespace game {

class AStarMap;

class AStarStorage {
public:
    // Unlinks every node of both lists (the map is told each one is unchecked), empties both and
    // hands the nodes back to the map.
    void ResetStorage(AStarMap& map) { ResetStorageOf(map); }
    template <class Map>
    void ResetStorageOf(Map& map);
    // Sorted insertion by F; among equal F a node goes before the first one the map ranks after
    // it, else after the last one (so equal nodes keep the order they came in).
    void AddToOpenList(AStarNode* node, AStarMap& map) { AddToOpenListOf(node, map); }
    AStarNode* RemoveCheapestOpenNode(AStarMap& map) { return RemoveCheapestOpenNodeOf(map); }
    void AddToClosedList(AStarNode* node, AStarMap& map) { AddToClosedListOf(node, map); }
    // The same for a map of a known kind, so that a search over it calls the map directly.
    template <class Map>
    void AddToOpenListOf(AStarNode* node, Map& map);
    template <class Map>
    AStarNode* RemoveCheapestOpenNodeOf(Map& map);
    template <class Map>
    void AddToClosedListOf(AStarNode* node, Map& map);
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

template <class Map>
void AStarStorage::ResetStorageOf(Map& map) {
    using Flags = AStarNode::E_AStarFlags;
    for (AStarNode* node = headOfOpenList; node != nullptr;) {
        AStarNode* next = node->Next;
        node->Next = node->Previous = node->Parent = nullptr;
        node->Flag = Flags::Unchecked;
        map.SetAStarFlags(node->NodeID, Flags::Unchecked);
        node = next;
    }
    for (AStarNode* node = headOfClosedList; node != nullptr;) {
        AStarNode* next = node->Next;
        node->Next = node->Previous = node->Parent = nullptr;
        map.SetAStarFlags(node->NodeID, Flags::Unchecked);
        node = next;
    }
    headOfOpenList = headOfClosedList = nullptr;
    openSize = 0;
    map.ReleaseNodes();
}

template <class Map>
[[gnu::always_inline]] inline void AStarStorage::AddToOpenListOf(AStarNode* node, Map& map) {
    using Flags = AStarNode::E_AStarFlags;
    if (node == nullptr || map.GetAStarFlags(node->NodeID) == Flags::Open) return;
    node->Flag = Flags::Open;
    map.SetAStarFlags(node->NodeID, Flags::Open);
    ++openSize;
    if (headOfOpenList == nullptr) {
        node->Next = node->Previous = nullptr;
        headOfOpenList = node;
        return;
    }
    AStarNode* before = nullptr;  // the node the new one goes after
    AStarNode* cursor = headOfOpenList;
    while (cursor != nullptr && cursor->F < node->F) {
        before = cursor;
        cursor = cursor->Next;
    }
    while (cursor != nullptr && cursor->F == node->F && !map.CompareNodes(*cursor, *node)) {
        before = cursor;
        cursor = cursor->Next;
    }
    node->Previous = before;
    node->Next = cursor;
    if (cursor != nullptr) cursor->Previous = node;
    if (before != nullptr)
        before->Next = node;
    else
        headOfOpenList = node;
}

template <class Map>
AStarNode* AStarStorage::RemoveCheapestOpenNodeOf(Map& map) {
    AStarNode* node = headOfOpenList;
    if (node == nullptr) return nullptr;
    headOfOpenList = node->Next;
    if (headOfOpenList != nullptr) headOfOpenList->Previous = nullptr;
    node->Next = node->Previous = nullptr;
    node->Flag = AStarNode::E_AStarFlags::Unchecked;
    map.SetAStarFlags(node->NodeID, AStarNode::E_AStarFlags::Unchecked);
    --openSize;
    return node;
}

template <class Map>
void AStarStorage::AddToClosedListOf(AStarNode* node, Map& map) {
    if (node == nullptr) return;
    node->Previous = nullptr;
    node->Next = headOfClosedList;
    if (headOfClosedList != nullptr) headOfClosedList->Previous = node;
    headOfClosedList = node;
    node->Flag = AStarNode::E_AStarFlags::Closed;
    map.SetAStarFlags(node->NodeID, AStarNode::E_AStarFlags::Closed);
}

}  // namespace game
