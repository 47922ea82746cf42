#pragma once
// Move in combat relative to a target. (The class name is spelled without the n of Action.)

#include "game/characters/AgentAction.h"
#include "game/foundation/Engine.h"
#include "game/characters/E_MotionType.h"

namespace game {

class AgentHuman;

class AgentActioCombatMove : public AgentAction {
public:
    AgentActioCombatMove() : AgentAction(E_AgentActionType::CombatMove) {}

    void Reset() override {
        DistanceToMove = 0.f;
        MinDistanceToTarget = 0.f;
        MoveType = E_MoveType::Forward;
        MotionType = E_MotionType::Walk;
    }

    Ref<AgentHuman> Target;
    float DistanceToMove = 0.f;  // metres
    float MinDistanceToTarget = 0.f;  // metres
    E_MoveType MoveType = E_MoveType::Forward;
    E_MotionType MotionType = E_MotionType::Walk;
};

}  // namespace game
