#pragma once
// Go to a place moved by the clips themselves.

#include "game/characters/AgentAction.h"
#include "game/foundation/Engine.h"
#include "game/characters/E_MotionType.h"

namespace game {

class AgentActionGoToByAnim : public AgentAction {
public:
    AgentActionGoToByAnim() : AgentAction(E_AgentActionType::GotoByAnim) {}

    void Reset() override {
        MoveType = E_MoveType::Forward;
        MinDistance = 0.6f;
        UseNavMeshAgentRotation = false;
    }

    Vector3 FinalPosition;
    E_MoveType MoveType = E_MoveType::Forward;
    float MinDistance = 0.3f;  // metres
    bool UseNavMeshAgentRotation = false;
};

}  // namespace game
