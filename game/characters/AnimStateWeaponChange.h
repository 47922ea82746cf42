#pragma once
// The player's change of weapons in three timed phases on real time: a short pause (0.2 s), the
// old weapon's disarm clip, then the new weapon's arm clip (ending 0.1 s early), after which the
// idle clip returns. The clips run faster in slow motion so the change takes the same real time.
// The player keeps walking meanwhile; injuries play the base's hit reaction on top.

#include "game/characters/AgentAction.h"
#include "game/characters/AnimState.h"

namespace game {

class AgentActionWeaponChange;

class AnimStateWeaponChange : public AnimState {
public:
    enum class E_State : int32_t { Prepare = 0, Hide = 1, Show = 2 };

    using AnimState::AnimState;
    std::string_view Name() const override { return "AnimStateWeaponChange"; }

    bool HandleNewAction(AgentAction* action) override;
    void Initialize(AgentAction* action) override;
    void OnDeactivate() override;
    void Reset() override;
    void Update() override;

    void PlayIdleAnim();
    // Walks on in the desired move direction at the eased walk or run speed.
    void DoMove();

    E_State GetState() const { return State; }

private:
    void CrossFadeAtRealPace(const std::string& clip, float realFade);

    AgentActionRef<AgentActionWeaponChange> Action;
    E_State State = E_State::Show;
    float TimeToFinishState = 0.f;  // level time
};

}  // namespace game
