#pragma once
// A node of the plan search: an A* node whose identifier is an action kind (-1 for the start), with
// the world state still wanted at this point of the regression (GoalState) and the one assumed to
// hold there (CurrentState). Both are flat states in the search's arena, so making, copying and
// comparing them takes and returns no pooled property.

#include "game/ai/AStarNode.h"
#include "game/ai/WorldState.h"

namespace game {

class AStarGOAPNode : public AStarNode {
public:
    explicit AStarGOAPNode(WorldStateArena& arena) : CurrentState(arena), GoalState(arena) {}

    WorldState CurrentState;
    WorldState GoalState;
};

}  // namespace game
