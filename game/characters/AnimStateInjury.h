#pragma once
// The player's hit reaction: the injury clip for the body part, whether it came off and the side
// the blow came from, with a short push of the hit at the start (0.05 to 0.09 s). The state lasts
// the clip's length; a new injury within the first 35 % of the last clip starts no clip and lasts
// 0.2 s. Another injury restarts the state; any other action ends it.
//
// AnimStateInjuryCrit, which no machine maps, plays the critical-injury clip once and ends after
// 80 % of it; injuries meanwhile play the base's hit reaction on top.

#include <string>

#include "game/characters/AgentAction.h"
#include "game/characters/AnimState.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentActionInjury;

class AnimStateInjury : public AnimState {
public:
    using AnimState::AnimState;
    std::string_view Name() const override { return "AnimStateInjury"; }

    bool HandleNewAction(AgentAction* action) override;
    void Initialize(AgentAction* action) override;
    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    void Reset() override;
    void Update() override;

    float GetEndOfStateTime() const { return EndOfStateTime; }

private:
    AgentActionRef<AgentActionInjury> Action;
    float EndOfStateTime = 0.f;  // level time
    Vector3 Impuls;              // m/s
    float CurrentMoveTime = 0.f;
    float MoveTime = 0.f;
    float PlayAnimTime = 0.f;    // level time; before it a new injury starts no clip
    bool PositionOK = true;
};

class AnimStateInjuryCrit : public AnimState {
public:
    using AnimState::AnimState;
    std::string_view Name() const override { return "AnimStateInjuryCrit"; }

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
