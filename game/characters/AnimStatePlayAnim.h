#pragma once
// A clip played by name (cutscenes, level scripts, the planner's play-anim goal), or the set's
// idle action clip; the state ends with the clip.

#include <string>

#include "game/characters/AgentAction.h"
#include "game/characters/AnimState.h"
#include "game/foundation/Engine.h"

namespace game {

class AnimStatePlayAnim : public AnimState {
public:
    using AnimState::AnimState;
    std::string_view Name() const override { return "AnimStatePlayAnim"; }

    bool HandleNewAction(AgentAction* action) override;
    void Initialize(AgentAction* action) override;
    void OnDeactivate() override;
    void Reset() override;
    void Update() override;

private:
    AgentActionRef<> Action;
    std::string AnimName;
    float EndOfStateTime = 0.f;  // level time
    bool m_SetInvulnerable = false;  // this state made the agent invulnerable
};

}  // namespace game
