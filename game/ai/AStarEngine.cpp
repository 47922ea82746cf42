#include "game/ai/AStarEngine.h"

#include "game/ai/AStarGoal.h"
#include "game/ai/AStarMap.h"
#include "game/ai/AStarStorage.h"

namespace game {

using Flags = AStarNode::E_AStarFlags;

void AStarEngine::Setup(AStarGoal* goal, AStarStorage* storage, AStarMap* map) {
    Goal = goal;
    Storage = storage;
    Map = map;
    if (Storage != nullptr && Map != nullptr) Storage->ResetStorage(*Map);
}

void AStarEngine::Cleanup() {
    CurrentNode = nullptr;
    Goal = nullptr;
    Map = nullptr;
    Storage = nullptr;
    Start = End = 0;
}

void AStarEngine::RunAStar(AgentHuman* ai) {
    NodeLimitReached = false;
    NodesCreated = 0;
    CurrentNode = nullptr;
    if (Goal == nullptr || Map == nullptr || Storage == nullptr) return;

    CurrentNode = Map->CreateANode(End);
    if (CurrentNode == nullptr) return;
    ++NodesCreated;
    Storage->AddToOpenList(CurrentNode, *Map);
    const float startH = Goal->GetHeuristicDistance(ai, *CurrentNode, true);
    CurrentNode->G = 0.f;
    CurrentNode->H = startH;
    CurrentNode->F = startH;

    for (;;) {
        CurrentNode = Storage->RemoveCheapestOpenNode(*Map);
        if (CurrentNode == nullptr) return;
        Storage->AddToClosedList(CurrentNode, *Map);
        if (Goal->IsAStarFinished(CurrentNode)) return;

        const int count = Map->GetNumAStarNeighbours(*CurrentNode);
        for (int16_t i = 0; i < count; ++i) {
            const int16_t id = Map->GetAStarNeighbour(*CurrentNode, i);
            if (id == -1) break;
            AStarNode* node = nullptr;
            switch (Map->GetAStarFlags(id)) {
                case Flags::Closed:
                    node = Storage->FindInClosedList(id);
                    break;
                case Flags::Open:
                    node = Storage->FindInOpenList(id);
                    break;
                default:
                    if (!Goal->IsAStarNodePassable(id)) break;
                    if (NodesCreated >= MaxNodes) {
                        NodeLimitReached = true;
                        CurrentNode = nullptr;
                        return;
                    }
                    node = Map->CreateANode(id);
                    if (node != nullptr) ++NodesCreated;
                    break;
            }
            if (node == nullptr || node == CurrentNode->Parent) continue;

            // The cost step prepares the node's states, the heuristic step works on them.
            const float cost = Goal->GetActualCost(*CurrentNode, *node);
            const float h = Goal->GetHeuristicDistance(ai, *node, false);
            const float g = CurrentNode->G + cost;
            if (g + h < node->F) {
                node->H = h;
                node->F = g + h;
                node->G = g;
                if (node->Flag == Flags::Closed) Storage->RemoveFromClosedList(id, *Map);
                Storage->AddToOpenList(node, *Map);
                node->Parent = CurrentNode;
            }
        }
    }
}

}  // namespace game
