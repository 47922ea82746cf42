#pragma once
// An agent's animation state machine: it maps action kinds to animation states, exactly one of
// which is current. A new action goes first to the current state; when that does not take it, the
// machine switches to the state mapped for the action's kind, or refuses (the animation component
// then fails the action). Each frame the current state runs; a finished one gives way to the
// default (idle) state. The four machines differ only in the states they map (Initialize). The
// player's go-to without a navigation mesh, use, weapon-change, gadget and contest states are not
// mapped yet: actions of those kinds fail until their states exist.

#include <map>
#include <memory>
#include <vector>

#include "game/characters/AgentAction.h"
#include "game/characters/AnimState.h"
#include "game/characters/E_AnimFSMTypes.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;

class AnimFSM {
public:
    AnimFSM(Animation* anims, AgentHuman* owner);
    virtual ~AnimFSM();
    AnimFSM(const AnimFSM&) = delete;
    AnimFSM& operator=(const AnimFSM&) = delete;

    // A machine of the type, not initialised; null for a type outside the four.
    static std::unique_ptr<AnimFSM> Create(E_AnimFSMTypes type, Animation* anims, AgentHuman* owner);

    // The default state becomes current, activated with no action.
    virtual void Activate();
    // Fills the map of states and sets the default state.
    virtual void Initialize() {}

    // Whether the current state or a mapped state took the action.
    bool DoAction(AgentAction* action);
    void SwitchToNewStage(AgentAction* action);
    // Once per frame: a finished current state gives way to the default state; then the current
    // state runs.
    void UpdateAnimStates();
    // The current state, unless already finished, is finished and reset.
    void Reset();

    AnimState* CurrentAnimState() const { return m_CurrentAnimState; }
    AnimState* DefaultAnimState() const { return m_DefaultAnimState; }
    // The state mapped for the kind, or null.
    AnimState* StateFor(E_AgentActionType type) const;

protected:
    // Makes a state of class S for the machine's agent and maps it to `type`.
    template <class S>
    S& Add(E_AgentActionType type) {
        auto state = std::make_unique<S>(m_AnimEngine.Get(), m_Owner.Get());
        S& added = *state;
        m_States.push_back(std::move(state));
        AnimStates[type] = &added;
        return added;
    }
    // Drops every mapping (and the states) before a fresh Initialize.
    void ClearStates();

    Ref<Animation> m_AnimEngine;
    Ref<AgentHuman> m_Owner;
    std::map<E_AgentActionType, AnimState*> AnimStates;
    AnimState* m_DefaultAnimState = nullptr;
    AnimState* m_NextAnimState = nullptr;
    AnimState* m_CurrentAnimState = nullptr;

private:
    std::vector<std::unique_ptr<AnimState>> m_States;  // owned; AnimStates points into it
};

}  // namespace game
