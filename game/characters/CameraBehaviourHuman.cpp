/*
 * Owns the camera states of one agent and passes both camera queries on to the one in force. Awake
 * builds the states from the AgentHuman on the same object and Activate returns to first person.
 * Before Awake and after OnDestroy no state is in force, and the queries give null.
 */
#include "game/characters/CameraBehaviourHuman.h"

#include "game/ai/SpawnPoint.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const auto s_type =
    ComponentType<CameraBehaviourHuman>("CameraBehaviourHuman").Method("Activate", &CameraBehaviourHuman::Activate);

}  // namespace

CameraBehaviourHuman::CameraBehaviourHuman() = default;
CameraBehaviourHuman::~CameraBehaviourHuman() = default;

void CameraBehaviourHuman::Awake() {
    AgentHuman* owner = GetComponent<AgentHuman>();
    m_Owner = owner;
    m_States[static_cast<size_t>(E_State::ThirdPerson)] = std::make_unique<CameraState3RD>(owner);
    m_States[static_cast<size_t>(E_State::FPV)] = std::make_unique<CameraStateFPV>(owner);
    m_State = GetState(E_State::FPV);
    if (owner != nullptr) m_Handler = owner->BlackBoard.AddActionReceiver([](AgentAction*) {});
}

void CameraBehaviourHuman::OnDestroy() {
    if (AgentHuman* owner = m_Owner.Get()) owner->BlackBoard.RemoveActionReceiver(m_Handler);
    // This pointer only borrows from m_States, so it is cleared before the states are freed.
    m_State = nullptr;
    for (std::unique_ptr<CameraState>& state : m_States) state.reset();
}

void CameraBehaviourHuman::Activate(SpawnPoint* spawn) {
    m_State = GetState(E_State::FPV);
    // Without a spawn point the state is still activated, with a null transform.
    if (m_State != nullptr) m_State->Activate(spawn != nullptr ? &spawn->GetTransform() : nullptr);
}

Transform* CameraBehaviourHuman::GetCameraFPVTransform() {
    return m_State != nullptr ? m_State->GetCameraFPVTransform() : nullptr;
}

Transform* CameraBehaviourHuman::GetCameraWorldTransform() {
    return m_State != nullptr ? m_State->GetCameraWorldTransform() : nullptr;
}

}  // namespace game
