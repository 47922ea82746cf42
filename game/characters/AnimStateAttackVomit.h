#pragma once
// A spit at the target: the set's vomit clip, facing the attack; ends with the clip.

#include <string>

#include "game/characters/AgentAction.h"
#include "game/characters/AnimState.h"
#include "game/foundation/Engine.h"

namespace game {

class AnimStateAttackVomit : public AnimState {
public:
    using AnimState::AnimState;
    std::string_view Name() const override { return "AnimStateAttackVomit"; }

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
