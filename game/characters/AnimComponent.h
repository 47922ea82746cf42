#pragma once
// The agent component that turns agent actions into animation through its machine (AnimFSM). It
// takes new actions from the agent's blackboard (registered on its first frame, after the holders
// that register when created), runs the machine each frame, forwards clip events to the current
// state, and carries the agent along on moving platforms.
//
// Without a machine (a type outside the four) the component stays disabled and logs that once;
// "Activate", actions and frames then do nothing.
//
// Level data: {"type": "AnimComponent", "fields": {"TypeOfFSM": "Player"}} beside the AgentHuman and
// the object's Animation; zombies get their machine from their enemy configuration (SetFSM).

#include <memory>

#include "game/characters/AnimFSM.h"
#include "game/characters/E_AnimFSMTypes.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentAction;
class AgentHuman;
class AnimState;
class SpawnPoint;

class AnimComponent : public Component {
public:
    AnimComponent();
    ~AnimComponent() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

    // "Activate": enables the component and activates the machine (nothing without one).
    void Activate(SpawnPoint* spawn);
    // "Deactivate": clips stopped and rewound, machine reset, component disabled. A second call
    // finds nothing left to do.
    void Deactivate();
    // The blackboard's handler: offers the action to the machine while enabled; an action no
    // state takes is marked failed. Failed actions and a disabled component are left alone.
    void HandleAction(AgentAction* action);
    // "HandleAnimationEvent": the event's integer goes to the current state.
    void HandleAnimationEvent(int animEvent);
    // After a teleport: clips stopped, the machine reset and activated again.
    void OnTeleport();
    // A new machine of the type (the old one deactivated first); a type outside the four keeps the
    // old machine (reset, initialised and activated again). Stays disabled until "Activate".
    void SetFSM(E_AnimFSMTypes fsmType);

    AnimState* CurrentAnimState() const;
    AnimFSM* FSM() const { return m_FSM.get(); }

    E_AnimFSMTypes TypeOfFSM = E_AnimFSMTypes::Player;  // set on the component

private:
    void LogUnknownType(E_AnimFSMTypes type);

    Ref<Animation> m_Animation;
    Ref<AgentHuman> m_Owner;
    Ref<Transform> ContactPlatfrom;  // a moving platform touched since the last frame (spelled so)
    Vector3 ContactPoint;            // its position when touched
    std::unique_ptr<AnimFSM> m_FSM;
    bool m_Registered = false;  // HandleAction is on the blackboard
    bool m_LoggedNoMachine = false;
};

}  // namespace game
