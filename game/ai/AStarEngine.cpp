#include "game/ai/AStarEngine.h"

#include "game/ai/AStarGOAPGoal.h"
#include "game/ai/AStarGOAPMap.h"
#include "game/ai/AStarGoal.h"
#include "game/ai/AStarMap.h"
#include "game/ai/AStarStorage.h"
#include "game/characters/AgentHuman.h"

namespace game {

using Flags = AStarNode::E_AStarFlags;

void AStarEngine::Setup(AStarGoal* goal, AStarStorage* storage, AStarMap* map) {
    Goal = goal;
    Storage = storage;
    Map = map;
    m_KnownMap = nullptr;
    m_KnownGoal = nullptr;
    if (Storage != nullptr && Map != nullptr) Storage->ResetStorage(*Map);
}

void AStarEngine::Cleanup() {
    CurrentNode = nullptr;
    Goal = nullptr;
    Map = nullptr;
    Storage = nullptr;
    Start = End = 0;
    m_KnownMap = nullptr;
    m_KnownGoal = nullptr;
}

namespace {

// One search over a map and goal of the given kinds: the generic interfaces, or the planner's own
// (final) classes, whose calls then go straight to them.
template <class Map, class Goal>
void Search(AStarEngine& engine, Map& map, Goal& goal, AStarStorage& storage, AgentHuman* ai) {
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

}  // namespace

void AStarEngine::RunAStar(AgentHuman* ai) {
    NodeLimitReached = false;
    NodesCreated = 0;
    CurrentNode = nullptr;
    if (Goal == nullptr || Map == nullptr || Storage == nullptr) return;
    // Whether the parts are the planner's, looked up again only when they change.
    if (Map != m_KnownMap || Goal != m_KnownGoal) {
        m_KnownMap = Map;
        m_KnownGoal = Goal;
        m_PlanMap = dynamic_cast<AStarGOAPMap*>(Map);
        m_PlanGoal = dynamic_cast<AStarGOAPGoal*>(Goal);
    }
    if (m_PlanMap != nullptr && m_PlanGoal != nullptr)
        Search(*this, *m_PlanMap, *m_PlanGoal, *Storage, ai);
    else
        Search(*this, *Map, *Goal, *Storage, ai);
}

}  // namespace game
