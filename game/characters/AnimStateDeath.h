#pragma once
// Dying: the set's death clip for the body part hit; the state never ends by itself (the agent
// leaves play dead).

#include <string>

#include "game/characters/AgentAction.h"
#include "game/characters/AnimState.h"
#include "game/foundation/Engine.h"

namespace game {

class AnimStateDeath : public AnimState {
public:
    using AnimState::AnimState;
    std::string_view Name() const override { return "AnimStateDeath"; }

    bool HandleNewAction(AgentAction* action) override;
    void Initialize(AgentAction* action) override;
    void OnDeactivate() override;
    void Reset() override;
    void Update() override;

private:
    AgentActionRef<> Action;

};

}  // namespace game
