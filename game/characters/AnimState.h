#pragma once
// The base of every state of an agent's animation machine (AnimFSM). A state turns one kind of
// agent action into clips, movement and blackboard changes while it is the machine's current
// state, and says through its finished flag when it is done.
//
// The contract with the machine:
//  1. The machine makes each of its states once, with the agent's clip player and the agent.
//  2. OnActivate(action) when the state becomes current (null when the machine falls back to its
//     default state); overrides call the base first (finished cleared, Initialize run).
//  3. Update() once per frame while current.
//  4. HandleNewAction(action) for every new action while current: true when the state took it,
//     false to let the machine switch to the state mapped for the action's kind.
//  5. A state ends itself with Release(); the machine then calls OnDeactivate() and activates its
//     default state. Switching away for a new action, the machine calls Release(), OnDeactivate().
//  6. OnDeactivate() restores what the state changed and marks its action succeeded.
//  7. Reset() when the machine is reset while the state runs (finished is set first).
//  8. HandleAnimationEvent(event) for the clip events the animation component forwards.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/foundation/Engine.h"

namespace game {

class AgentAction;
class AgentActionInjury;
class AgentHuman;
class AnimSet;

// The state of a named clip on an agent's clips, looked up by name only when the name or the
// clips' states changed (Animation::StateChanges): for the clip a state asks for every frame.
class KeptClipState {
public:
    // The state of `name` (null: no such clip).
    engine::AnimationState* Get(Animation& animation, const std::string& name);

private:
    std::string m_name;
    engine::AnimationState* m_state = nullptr;
    const Animation* m_of = nullptr;
    uint64_t m_changes = 0;
};

class AnimState {
public:
    enum class E_AnimEvent : int32_t { Loop = 0 };

    AnimState(Animation* anims, AgentHuman* owner);
    virtual ~AnimState() = default;
    AnimState(const AnimState&) = delete;
    AnimState& operator=(const AnimState&) = delete;

    virtual void HandleAnimationEvent(E_AnimEvent /*animEvent*/) {}
    virtual bool HandleNewAction(AgentAction* /*action*/) { return false; }
    virtual void Initialize(AgentAction* /*action*/) {}
    virtual bool IsFinished() const { return m_Finished; }
    // Moves the owner through its character controller by `velocity` (already this frame's
    // metres); off the ground the vertical part is lowered by 30 m/s x frame time. False (nothing
    // moved) without a character controller. `slide` has no effect.
    virtual bool Move(const Vector3& velocity, bool slide);
    // A careful move without the navigation mesh: true when the move touched something or ground
    // lies within 3 m below (layer 13); otherwise the agent goes back to where it was, false.
    virtual bool MoveEx(const Vector3& velocity);
    virtual void OnActivate(AgentAction* action);
    virtual void OnDeactivate();
    virtual void Release() { SetFinished(true); }
    virtual void Reset();
    virtual void SetFinished(bool finished) { m_Finished = finished; }
    // Lets the navigation agent run again towards `pos`; whether it took the destination.
    virtual bool SetTargetLocation(const Vector3& pos);
    virtual void Update() {}

    // The class name used in the trace lines.
    virtual std::string_view Name() const = 0;

protected:
    void Blend(const std::string& anim, float fadeInTime);
    void Blend(const std::string& anim, float weight, float fadeInTime);
    // A clip already playing starts again from its beginning (a queued copy faded in at once).
    void CrossFade(const std::string& anim, float fadeInTime, PlayMode mode);
    // A ray 5 m down from 1 m above `pos` against layer 14.
    bool IsGroundThere(const Vector3& pos) const;
    // While the blackboard's PlayInjuryTime lies ahead.
    bool PlayingInjury() const;
    // A hit reaction on layer 4 over whatever the state does, at most one per half second; the
    // action is marked succeeded in every case.
    void PlayInjuryAnimation(AgentActionInjury* action);
    // Game seconds that last `realSeconds` of real time this frame (fades and waits of the player
    // keep their pace in slow motion); the value itself when either clock stands still.
    static float RealSeconds(float realSeconds);
    // Seconds of the named clip on the agent's model; 0 when the model has no such clip.
    float Length(const std::string& anim) const;
    // The owner's animation set; a null reference (thrown) when the agent has none.
    AnimSet& Set() const;
    // Writes "<level time> <state> <text>" to the log when the owner's debugAnims is set.
    void Trace(const std::string& text) const;
    AgentHuman& Agent() const;

    Ref<Animation> m_Animation;
    bool m_Finished = true;
    Ref<AgentHuman> m_Owner;
    Ref<Transform> m_Transform;
};

}  // namespace game
