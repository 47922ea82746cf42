#pragma once
// The player's use of a gadget in three phases on real time: the weapon's disarm clip (0.9 of it),
// the gadget's clip with the gadget in the hand (the throw flag set at 0.8 of it), then the weapon's
// arm clip (0.9 of it). Hits cause no reaction and the trigger stays released meanwhile; the player
// keeps walking. A missing disarm or gadget clip fails the action and ends the state.

#include <string>

#include "game/characters/AgentAction.h"
#include "game/characters/AnimState.h"

namespace game {

class AgentActionUseItem;

class AnimStateUseItem : public AnimState {
public:
    enum class E_State : int32_t { Disarm = 0, Use = 1, Arm = 2 };

    using AnimState::AnimState;
    std::string_view Name() const override { return "AnimStateUseItem"; }

    bool HandleNewAction(AgentAction* action) override;
    void Initialize(AgentAction* action) override;
    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    void Reset() override;
    void Update() override;

    void InitDisarm();
    void InitUse();
    void InitArm();

    E_State GetState() const { return State; }
    float GetThrowTime() const { return ThrowTime; }

private:
    void Fail();
    void Walk();

    AgentActionRef<AgentActionUseItem> Action;
    E_State State = E_State::Disarm;
    std::string AnimName;
    float EndOfStateTime = 0.f;  // level time
    float ThrowTime = 0.f;       // level time; 0 once the state ends
};

}  // namespace game
