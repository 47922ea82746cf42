#include "game/ai/AStarStorage.h"

#include "game/ai/AStarMap.h"

namespace game {

using Flags = AStarNode::E_AStarFlags;

void AStarStorage::ResetStorage(AStarMap& map) {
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

void AStarStorage::AddToOpenList(AStarNode* node, AStarMap& map) {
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

AStarNode* AStarStorage::RemoveCheapestOpenNode(AStarMap& map) {
    AStarNode* node = headOfOpenList;
    if (node == nullptr) return nullptr;
    headOfOpenList = node->Next;
    if (headOfOpenList != nullptr) headOfOpenList->Previous = nullptr;
    node->Next = node->Previous = nullptr;
    node->Flag = Flags::Unchecked;
    map.SetAStarFlags(node->NodeID, Flags::Unchecked);
    --openSize;
    return node;
}

void AStarStorage::AddToClosedList(AStarNode* node, AStarMap& map) {
    if (node == nullptr) return;
    node->Previous = nullptr;
    node->Next = headOfClosedList;
    if (headOfClosedList != nullptr) headOfClosedList->Previous = node;
    headOfClosedList = node;
    node->Flag = Flags::Closed;
    map.SetAStarFlags(node->NodeID, Flags::Closed);
}

void AStarStorage::Unlink(AStarNode*& head, AStarNode* node) {
    if (node->Previous != nullptr)
        node->Previous->Next = node->Next;
    else
        head = node->Next;
    if (node->Next != nullptr) node->Next->Previous = node->Previous;
    node->Next = node->Previous = nullptr;
    node->Flag = Flags::Unchecked;
}

void AStarStorage::RemoveFromClosedList(int16_t id, AStarMap& map) {
    AStarNode* node = Find(headOfClosedList, id);
    if (node == nullptr) return;
    Unlink(headOfClosedList, node);
    map.SetAStarFlags(id, Flags::Unchecked);
}

void AStarStorage::RemoveFromOpenList(int16_t id, AStarMap& map) {
    AStarNode* node = Find(headOfOpenList, id);
    if (node == nullptr) return;
    Unlink(headOfOpenList, node);
    map.SetAStarFlags(id, Flags::Unchecked);
    --openSize;
}

AStarNode* AStarStorage::Find(AStarNode* head, int16_t id) {
    for (AStarNode* node = head; node != nullptr; node = node->Next)
        if (node->NodeID == id) return node;
    return nullptr;
}

AStarNode* AStarStorage::FindInOpenList(int16_t id) const {
    return Find(headOfOpenList, id);
}

AStarNode* AStarStorage::FindInClosedList(int16_t id) const {
    return Find(headOfClosedList, id);
}

bool AStarStorage::CheckStorage() const {
    return headOfOpenList != nullptr && headOfOpenList->Next == nullptr && openSize > 1;
}

void AStarStorage::Cleanup() {
    headOfOpenList = headOfClosedList = nullptr;
    openSize = 0;
}

}  // namespace game
