#pragma once
// A blow with a hand: the set's clip for the action's hand, facing the attack; ends with the clip.

#include <string>

#include "game/characters/AgentAction.h"
#include "game/characters/AnimState.h"
#include "game/foundation/Engine.h"

namespace game {

class AnimStateAttackMelee : public AnimState {
public:
    using AnimState::AnimState;
    std::string_view Name() const override { return "AnimStateAttackMelee"; }

    bool HandleNewAction(AgentAction* action) override;
    void Initialize(AgentAction* action) override;
    void OnDeactivate() override;
    void Reset() override;
    void Update() override;

private:
    AgentActionRef<> Action;
    float EndOfStateTime = 0.f;  // level time
};

}  // namespace game
