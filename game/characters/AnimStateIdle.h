#pragma once
// Standing: the set's idle clip; fire, reload and turn clips and hit reactions play over it
// without leaving the state. The default state of every machine.

#include <string>

#include "game/characters/AgentAction.h"
#include "game/characters/AnimState.h"

namespace game {

class AnimStateIdle : public AnimState {
public:
    using AnimState::AnimState;
    std::string_view Name() const override { return "AnimStateIdle"; }

    bool HandleNewAction(AgentAction* action) override;
    void Initialize(AgentAction* action) override;
    void OnDeactivate() override;
    void Reset() override;
    void Update() override;

    // The set's idle clip, cross-faded in unless it plays already.
    void PlayIdleAnim();
    // The player turning on the spot: the strafe clip of the turn's side, weighted by the yaw gap
    // (full at 10 degrees); below a weight of 0.1 both strafe clips fade out.
    void PlayStrafeAnim();
    void StopStrafeAnim();

private:
    void DropActions();

    std::string AnimNameBase;
    KeptClipState IdleClip;  // the state of AnimNameBase
    AgentActionRef<> WeaponAction, ReloadAction, RotateAction;
    float TimeToFinishWeaponAction = 0.f, TimeToFinishReloadAction = 0.f, TimeToFinishRotateAction = 0.f;
};

}  // namespace game
