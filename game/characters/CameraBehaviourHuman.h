#pragma once
// The camera behaviour of a human agent: its first-person state (at the eye) and the unused
// third-person state; "Activate" at a spawn puts the first-person state in force.
//
// Level data: {"type": "CameraBehaviourHuman"} beside the AgentHuman.

#include <array>
#include <memory>

#include "game/characters/CameraBehaviour.h"
#include "game/characters/CameraState.h"

namespace game {

class AgentHuman;

class CameraBehaviourHuman : public CameraBehaviour {
public:
    enum class E_State : int32_t { ThirdPerson = 0, FPV = 1 };

    CameraBehaviourHuman();
    ~CameraBehaviourHuman() override;

    // Takes the agent, makes both states (the first-person one in force) and gives the agent's
    // blackboard a receiver that takes every action without acting on it.
    void Awake() override;
    void OnDestroy() override;
    // "Activate": the first-person state, activated at the spawn point.
    void Activate(SpawnPoint* spawn) override;
    Transform* GetCameraFPVTransform() override;
    Transform* GetCameraWorldTransform() override;

    CameraState* State() const { return m_State; }
    CameraState* GetState(E_State state) const { return m_States[static_cast<size_t>(state)].get(); }

private:
    Ref<AgentHuman> m_Owner;
    std::array<std::unique_ptr<CameraState>, 2> m_States;
    CameraState* m_State = nullptr;  // one of m_States
    EventToken m_Handler{};
};

}  // namespace game
