/*
 * Holds the parts of one search and picks the loop that runs it: the planner's own when both map
 * and goal are its classes, otherwise the generic one. Setup comes before RunAStar; Cleanup drops
 * the parts without deleting them.
 */
#include "game/ai/AStarEngine.h"

#include "game/ai/AStarGOAPGoal.h"
#include "game/ai/AStarGOAPMap.h"
#include "game/ai/AStarGoal.h"
#include "game/ai/AStarMap.h"
#include "game/ai/AStarSearch.h"
#include "game/ai/AStarStorage.h"
#include "game/characters/AgentHuman.h"

namespace game {

void AStarEngine::Setup(AStarGoal* goal, AStarStorage* storage, AStarMap* map) {
    Goal = goal;
    Storage = storage;
    Map = map;
    // Forgetting the known parts forces fresh casts, since a new object may sit at an old one's
    // address.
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

void AStarEngine::RunAStar(AgentHuman* ai) {
    // Cleared before the early return, so a run without parts leaves no earlier result behind.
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
        m_PlanGoal->RunSearch(*this, *m_PlanMap, *Storage, ai);
    else
        SearchAStar(*this, *Map, *Goal, *Storage, ai);
}

}  // namespace game
