/*
 * Turns a teleport request down on the spot: activation clears the agent's motion on the
 * blackboard, logs an error, marks the action failed and releases the state within the same call.
 */
#include "game/characters/AnimStateTeleport.h"

#include "engine/core/PlatformLog.h"
#include "game/characters/AgentAction.h"
#include "game/characters/AgentHuman.h"

namespace game {

void AnimStateTeleport::OnActivate(AgentAction* action) {
    AnimState::OnActivate(action);
    BlackBoard& blackBoard = Agent().BlackBoard;
    blackBoard.MotionType = E_MotionType::None;
    blackBoard.MoveDir = Vector3::Zero();
    blackBoard.Speed = 0.f;
    engine::PlatformLog::Error(std::string(Name()) + ": teleporting is not supported by the animation states");
    if (action != nullptr) action->SetFailed();
    Release();
}

}  // namespace game
