#pragma once
// Play an idle action clip; no data.

#include "game/characters/AgentAction.h"

namespace game {

class AgentActionPlayIdleAnim : public AgentAction {
public:
    AgentActionPlayIdleAnim() : AgentAction(E_AgentActionType::PlayIdleAnim) {}
};

}  // namespace game
