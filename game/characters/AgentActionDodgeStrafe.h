/*
 * Carries a sidestep request: its side, its motion and its end point.
 */
#pragma once
// A sidestep.

#include "game/characters/AgentAction.h"
#include "game/foundation/Engine.h"
#include "game/characters/E_MotionType.h"
#include "game/characters/E_StrafeDirection.h"

namespace game {

class AgentActionDodgeStrafe : public AgentAction {
public:
    AgentActionDodgeStrafe() : AgentAction(E_AgentActionType::DodgeStrafe) {}

    // Clears AnimationDriven alone; the direction, motion and end point stay from the previous use
    // until the sender fills them in.
    void Reset() override {
        AnimationDriven = false;
    }

    E_StrafeDirection StrafeDirection = E_StrafeDirection::Left;
    E_MotionType Motion = E_MotionType::None;
    bool AnimationDriven = false;
    Vector3 FinalPos;
};

}  // namespace game
