#pragma once
// The player walking and running with its character controller in the desired move direction, on
// real time so slow motion keeps its pace; fire and reload clips and the strafe clips play over
// the move. It runs while its Move action is active and ends on an Idle action.
#include <string>
#include "game/characters/AgentAction.h"
#include "game/characters/AnimState.h"
#include "game/characters/E_MotionType.h"
#include "game/characters/E_StrafeDirection.h"
#include "game/foundation/Engine.h"
namespace game {
class AnimStateMove : public AnimState {
public:
    using AnimState::AnimState;
    std::string_view Name() const override { return "AnimStateMove"; }
    bool HandleNewAction(AgentAction* action) override;
    void Initialize(AgentAction* action) override;
    void OnDeactivate() override;
    void Reset() override;
    void Update() override;
    // ActionPoint on an action point, Run above half the gap between the walk and run speeds,
    // else Walk.
    E_MotionType GetMotionType() const;
    // From the angles between the agent's forward and right and the desired move direction (stored
    // on the blackboard): Forward within 45 degrees, Backward beyond 135, else a strafe side.
    E_MoveType GetMoveType() const;
    // The set's move clip for the motion and direction; with force a playing clip starts again.
    void PlayMoveAnim(bool force);
    void PlayStrafeAnim();
    // The strafe clips faded out (both, or with justOne only `whichOne`).
    void StopStrafeAnim(bool justOne, E_StrafeDirection whichOne);
    float MaxSpeed = 0.f;  // m/s aimed at this frame
private:
    AgentActionRef<> Action;
};
}  // namespace game
