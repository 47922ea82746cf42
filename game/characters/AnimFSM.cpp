/*
 * Keeps one current animation state and moves between states as actions arrive and states finish.
 * DoAction offers an action to the current state first and otherwise switches to the one mapped
 * for its kind; UpdateAnimStates falls back to the default state once the current one is finished.
 * Activate needs the default state that Initialize sets, so Create, Initialize and Activate go in
 * that order.
 */
#include "game/characters/AnimFSM.h"

#include "game/characters/AgentHuman.h"
#include "game/characters/AnimFSMPlayer.h"
#include "game/characters/AnimFSMZombieBoss1.h"
#include "game/characters/AnimFSMZombieNormal.h"
#include "game/characters/AnimFSMZombieVomit.h"

namespace game {

AnimFSM::AnimFSM(Animation* anims, AgentHuman* owner) : m_AnimEngine(anims), m_Owner(owner) {}

AnimFSM::~AnimFSM() = default;

std::unique_ptr<AnimFSM> AnimFSM::Create(E_AnimFSMTypes type, Animation* anims, AgentHuman* owner) {
    switch (type) {
        case E_AnimFSMTypes::Player:
            return std::make_unique<AnimFSMPlayer>(anims, owner);
        case E_AnimFSMTypes::ZombieNormal:
            return std::make_unique<AnimFSMZombieNormal>(anims, owner);
        case E_AnimFSMTypes::ZombieVomit:
            return std::make_unique<AnimFSMZombieVomit>(anims, owner);
        case E_AnimFSMTypes::ZombieBoss1:
            return std::make_unique<AnimFSMZombieBoss1>(anims, owner);
    }
    return nullptr;
}

void AnimFSM::ClearStates() {
    AnimStates.clear();
    // The raw pointers are emptied along with the map because the next line destroys the states
    // they refer to.
    m_DefaultAnimState = m_NextAnimState = m_CurrentAnimState = nullptr;
    m_States.clear();
}

AnimState* AnimFSM::StateFor(E_AgentActionType type) const {
    auto it = AnimStates.find(type);
    return it == AnimStates.end() ? nullptr : it->second;
}

void AnimFSM::Activate() {
    m_CurrentAnimState = m_DefaultAnimState;
    if (m_CurrentAnimState != nullptr) m_CurrentAnimState->OnActivate(nullptr);
    m_NextAnimState = nullptr;
}

bool AnimFSM::DoAction(AgentAction* action) {
    if (m_CurrentAnimState != nullptr && m_CurrentAnimState->HandleNewAction(action)) {
        m_NextAnimState = nullptr;
        return true;
    }
    // The mapped state can be the current one, as with a second injury the first does not absorb:
    // it is then released, deactivated and activated again with the new action.
    AnimState* mapped = StateFor(action->Type);
    if (mapped == nullptr) return false;
    m_NextAnimState = mapped;
    SwitchToNewStage(action);
    return true;
}

void AnimFSM::SwitchToNewStage(AgentAction* action) {
    if (m_NextAnimState == nullptr) return;
    if (m_CurrentAnimState != nullptr) {
        m_CurrentAnimState->Release();
        m_CurrentAnimState->OnDeactivate();
    }
    m_CurrentAnimState = m_NextAnimState;
    m_CurrentAnimState->OnActivate(action);
    m_NextAnimState = nullptr;
}

void AnimFSM::UpdateAnimStates() {
    if (m_CurrentAnimState == nullptr) return;
    if (m_CurrentAnimState->IsFinished()) {
        m_CurrentAnimState->OnDeactivate();
        m_CurrentAnimState = m_DefaultAnimState;
        if (m_CurrentAnimState == nullptr) return;
        // Entered here and updated just below in the same call, so no frame passes without a state
        // running.
        m_CurrentAnimState->OnActivate(nullptr);
    }
    m_CurrentAnimState->Update();
}

void AnimFSM::Reset() {
    if (m_CurrentAnimState == nullptr || m_CurrentAnimState->IsFinished()) return;
    m_CurrentAnimState->SetFinished(true);
    m_CurrentAnimState->Reset();
}

}  // namespace game
