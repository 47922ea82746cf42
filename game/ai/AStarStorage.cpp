/*
 * Looks nodes up by identifier and takes single ones out of the open or closed list, keeping
 * links, node flag and map flag in step. An identifier that isn't in the list changes nothing.
 */
#include "game/ai/AStarStorage.h"

#include "game/ai/AStarMap.h"

namespace game {

using Flags = AStarNode::E_AStarFlags;

// The node must be in the list that head starts: one without a predecessor is taken to be the
// head.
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

// Linear walk from the head; among nodes with the same identifier the one nearest the head wins.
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

// Only forgets the lists: unlike ResetStorage, nodes keep their links and flags and the map isn't
// told.
void AStarStorage::Cleanup() {
    headOfOpenList = headOfClosedList = nullptr;
    openSize = 0;
}

}  // namespace game
