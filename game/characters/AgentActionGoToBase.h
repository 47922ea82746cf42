#pragma once
// What the go-to and crawl-to actions share: where to, how, and when it counts as arrived.

#include "game/characters/AgentAction.h"
#include "game/characters/E_MotionType.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentActionGoToBase : public AgentAction {
public:
    void Reset() override {
        LookTarget = nullptr;
        MoveType = E_MoveType::Forward;
        Motion = E_MotionType::Run;
        MinDistance = 0.5f;
        DontChangeParameters = false;
        UseNavMeshAgentRotation = true;
    }

    Vector3 FinalPosition;
    E_MoveType MoveType = E_MoveType::Forward;
    E_MotionType Motion = E_MotionType::Run;
    Ref<Transform> LookTarget;  // faced on the way; none to face the way
    float MinDistance = 0.5f;   // metres from FinalPosition that count as arrived
    bool DontChangeParameters = false;
    bool UseNavMeshAgentRotation = true;

protected:
    explicit AgentActionGoToBase(E_AgentActionType type) : AgentAction(type) {}
};

}  // namespace game
