#pragma once
// The player's walk or run to a Goto action's FinalPosition in a straight line through the
// character controller: a quick turn (1/12 s) towards the target, the speed eased towards the walk
// or run speed (walking inside the last 1.5 m), the move clip swapped when the motion changes, and
// arrival within 0.3 m on the ground plane. Reloads play on top; any other action ends the state.

#include <string>

#include "game/characters/AgentAction.h"
#include "game/characters/AnimState.h"
#include "game/characters/E_MotionType.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentActionGoToBase;

class AnimStateGoToWithoutNavmesh : public AnimState {
public:
    using AnimState::AnimState;
    std::string_view Name() const override { return "AnimStateGoToWithoutNavmesh"; }

    bool HandleNewAction(AgentAction* action) override;
    void Initialize(AgentAction* action) override;
    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    void Reset() override;
    void Update() override;

    E_MotionType GetMotionType() const;
    void PlayAnim(E_MotionType motion);

    float GetMaxSpeed() const { return MaxSpeed; }
    float GetRotationProgress() const { return RotationProgress; }

private:
    AgentActionRef<AgentActionGoToBase> Action;
    std::string AnimName;
    Quaternion FinalRotation{0.f, 0.f, 0.f, 0.f};
    Quaternion StartRotation{0.f, 0.f, 0.f, 0.f};
    float MaxSpeed = 0.f;
    float RotationProgress = 0.f;  // 0..1
};

}  // namespace game
