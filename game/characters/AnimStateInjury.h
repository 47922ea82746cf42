#pragma once
// The player's hit reaction as a state of its own; it ends when the reaction has played.

#include <string>

#include "game/characters/AgentAction.h"
#include "game/characters/AnimState.h"
#include "game/foundation/Engine.h"

namespace game {

class AnimStateInjury : public AnimState {
public:
    using AnimState::AnimState;
    std::string_view Name() const override { return "AnimStateInjury"; }

    bool HandleNewAction(AgentAction* action) override;
    void Initialize(AgentAction* action) override;
    void OnDeactivate() override;
    void Reset() override;
    void Update() override;

private:
    AgentActionRef<> Action;

};

}  // namespace game
