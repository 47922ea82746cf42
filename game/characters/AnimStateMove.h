#pragma once
// The player walking and running with its character controller in the desired move direction.

#include <string>

#include "game/characters/AgentAction.h"
#include "game/characters/AnimState.h"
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

    // The motion and direction from the speed and the wish, and the set's move clip for them.
    void PlayMoveAnim();

private:
    AgentActionRef<> Action;

};

}  // namespace game
