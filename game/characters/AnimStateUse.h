#pragma once
// The player's use of a level object (an AgentActionUse carrying an InteractionObject): the agent
// steps to the object's entry over 0.2 s (a cutscene object puts it there at once), cross-fades in
// the object's user clip, runs the object's DoInteraction() and stays until the object says the
// interaction is finished. Hits cause no reaction and the trigger stays released meanwhile.
//
// A use without an object (or whose object is gone) fails and ends the state.

#include <cstdint>

#include "game/characters/AgentAction.h"
#include "game/characters/AnimState.h"
#include "game/core/InteractionObject.h"

namespace game {

class AgentActionUse;

class AnimStateUse : public AnimState {
public:
    enum class E_State : int32_t { E_PREPARING_FOR_USE = 0, E_USING = 1 };

    static constexpr float MoveTimeToEntry = 0.2f;  // seconds
    static constexpr float UserClipFade = 0.3f;     // seconds

    using AnimState::AnimState;
    std::string_view Name() const override { return "AnimStateUse"; }

    // A second use while one runs fails; the machine switches states for every action.
    bool HandleNewAction(AgentAction* action) override;
    void Initialize(AgentAction* action) override;
    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    // The agent's transform leaves any parent; then the state is finished.
    void Release() override;
    void Reset() override;
    void Update() override;

    // The object's user clip (added to the agent's clips under its own name when missing) cross-faded
    // in, the object's DoInteraction(), and the motion stopped.
    void PlayAnim();

    E_State GetState() const { return State; }
    bool IsPositionOK() const { return PositionOK; }

private:
    void Fail();
    void Finish();

    AgentActionRef<AgentActionUse> Action;
    Ref<InteractionObject> m_Object;  // the action's object
    E_State State = E_State::E_PREPARING_FOR_USE;
    Vector3 StartPosition, FinalPosition;
    Quaternion StartRotation, FinalRotation;
    float CurrentMoveTime = 0.f;  // seconds
    float MoveTime = 0.f;         // seconds
    bool PositionOK = false;      // the agent stands at the entry
};

}  // namespace game
