#pragma once
// Turn on the spot.

#include "game/characters/AgentAction.h"
#include "game/characters/E_RotationType.h"

namespace game {

class AgentActionRotate : public AgentAction {
public:
    AgentActionRotate() : AgentAction(E_AgentActionType::Rotate) {}

    E_RotationType Rotation = E_RotationType::None;
    float Angle = 0.f;  // degrees
};

}  // namespace game
