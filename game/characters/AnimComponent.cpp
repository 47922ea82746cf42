/*
 * Drives one agent's animation by passing actions, clip events and frames to a state machine it
 * owns. Awake builds and fills the machine and leaves the component disabled; Start hooks
 * HandleAction to the blackboard; Activate enables it and enters the default state. From then on
 * an action reaches the machine through HandleAction, and one it refuses is marked failed, while
 * Update advances the states. Collision hits leave a platform and its position behind, which the
 * next Update turns into a movement of the agent.
 */
#include "game/characters/AnimComponent.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/SpawnPoint.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/Projectile.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

const EnumType<E_AnimFSMTypes> s_fsmTypes("E_AnimFSMTypes", {{"Player", E_AnimFSMTypes::Player},
                                                              {"ZombieNormal", E_AnimFSMTypes::ZombieNormal},
                                                              {"ZombieVomit", E_AnimFSMTypes::ZombieVomit},
                                                              {"ZombieBoss1", E_AnimFSMTypes::ZombieBoss1}});

// Level data finds the component and its field by these strings, so they must match it exactly.
const auto s_type = ComponentType<AnimComponent>("AnimComponent")
                        .Field("TypeOfFSM", &AnimComponent::TypeOfFSM)
                        .Method("Activate", &AnimComponent::Activate)
                        .Method("Deactivate", &AnimComponent::Deactivate)
                        .Method("HandleAnimationEvent", &AnimComponent::HandleAnimationEvent);

constexpr float kGroundProbe = 0.1f;  // metres up and down each frame, to keep contacts fresh
// Queued clones an agent's clips need at once: an injury replayed while the previous one still
// fades out, and the one before it.
constexpr int kQueuedClonesHeld = 2;

}  // namespace

AnimComponent::AnimComponent() = default;
AnimComponent::~AnimComponent() = default;

void AnimComponent::Awake() {
    m_Owner = Owner().GetComponent<AgentHuman>();
    m_Animation = Owner().GetComponent<Animation>();
    m_FSM = AnimFSM::Create(TypeOfFSM, m_Animation.Get(), m_Owner.Get());
    if (m_FSM != nullptr)
        m_FSM->Initialize();
    else
        LogUnknownType(TypeOfFSM);
    SetEnabled(false);
}

void AnimComponent::LogUnknownType(E_AnimFSMTypes type) {
    Log::Error(E_LogGroup::Quill, Owner().Name() + " unkown type of FSM " +
                                      std::to_string(static_cast<int>(type)) +
                                      "; the agent is not animated");
    m_LoggedNoMachine = true;
}

void AnimComponent::Start() {
    if (m_Registered) return;
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr) return;
    // The handler keeps a Ref and tests it on each call, so an action sent after the Ref has gone
    // null is ignored.
    owner->BlackBoard.AddActionReceiver([self = Ref<AnimComponent>(this)](AgentAction* action) {
        if (AnimComponent* component = self.Get()) component->HandleAction(action);
    });
    m_Registered = true;
}

void AnimComponent::Activate(SpawnPoint* /*spawn*/) {
    AgentHuman* owner = m_Owner.Get();
    if (m_FSM == nullptr) {
        // Without a machine the component stays off: nothing would turn actions into clips.
        if (!m_LoggedNoMachine) LogUnknownType(TypeOfFSM);
        return;
    }
    if (owner != nullptr && owner->debugAnims) Log::Info(E_LogGroup::Quill, Owner().Name() + " activated");
    // Its clips are all added by now: the room for replayed clips is made here, not mid-fight.
    if (Animation* animation = m_Animation.Get()) animation->ReserveQueuedClones(kQueuedClonesHeld);
    SetEnabled(true);
    m_FSM->Activate();
}

void AnimComponent::Deactivate() {
    if (Animation* animation = m_Animation.Get()) {
        animation->Stop();
        animation->Rewind();
    }
    if (m_FSM != nullptr) m_FSM->Reset();
    SetEnabled(false);
    // A contact kept here would, after a later Activate, shift the agent by all the platform's
    // travel since the touch.
    ContactPlatfrom = nullptr;
    AgentHuman* owner = m_Owner.Get();
    if (owner != nullptr && owner->debugAnims) Log::Info(E_LogGroup::Quill, Owner().Name() + "deactivated");
}

void AnimComponent::HandleAction(AgentAction* action) {
    if (action == nullptr) return;
    AgentHuman* owner = m_Owner.Get();
    if (owner != nullptr && owner->debugAnims)
        Log::Info(E_LogGroup::Quill, std::to_string(Time::TimeSinceLevelLoad()) + " " + Owner().Name() +
                                         " handle action " + action->ToString());
    if (!Enabled() || m_FSM == nullptr || action->IsFailed()) return;
    if (!m_FSM->DoAction(action)) action->SetFailed();
}

void AnimComponent::HandleAnimationEvent(int animEvent) {
    if (AnimState* state = CurrentAnimState())
        state->HandleAnimationEvent(static_cast<AnimState::E_AnimEvent>(animEvent));
}

void AnimComponent::OnTeleport() {
    if (Animation* animation = m_Animation.Get()) animation->Stop();
    if (m_FSM == nullptr) return;
    m_FSM->Reset();
    m_FSM->Activate();
}

void AnimComponent::SetFSM(E_AnimFSMTypes fsmType) {
    if (m_FSM != nullptr) Deactivate();
    std::unique_ptr<AnimFSM> made = AnimFSM::Create(fsmType, m_Animation.Get(), m_Owner.Get());
    if (made == nullptr) {
        LogUnknownType(fsmType);
    } else {
        TypeOfFSM = fsmType;
        m_FSM = std::move(made);
        m_LoggedNoMachine = false;
    }
    if (m_FSM == nullptr) return;
    // A new machine has no current state, so Reset returns at once on it. Initialize must precede
    // Activate, which enters the default state that Initialize sets.
    m_FSM->Reset();
    m_FSM->Initialize();
    m_FSM->Activate();
    SetEnabled(false);
}

AnimState* AnimComponent::CurrentAnimState() const {
    return m_FSM != nullptr ? m_FSM->CurrentAnimState() : nullptr;
}

void AnimComponent::Update() {
    // At time scale 0 neither platform motion nor states advance; a stored contact stays for the
    // first frame after the pause.
    if (Time::TimeScale() == 0.f || m_FSM == nullptr) return;
    AgentHuman* owner = m_Owner.Get();
    engine::CharacterController* controller = owner != nullptr ? owner->CharacterController() : nullptr;
    if (Transform* platform = ContactPlatfrom.Get()) {
        // How far the platform has gone since the touch: from x = 4.0 to 4.2 the agent is moved
        // 0.2 along x. Only position counts, so a platform turning in place moves nobody.
        const Vector3 motion = platform->Position() - ContactPoint;
        // Forgotten before the move, so that a hit reported during Move is kept for the next
        // frame.
        ContactPlatfrom = nullptr;
        if (controller != nullptr)
            controller->Move(motion);
        else
            GetTransform().SetPosition(GetTransform().Position() + motion);
    } else if (controller != nullptr && controller->Enabled()) {
        // Up and down cancel out where nothing blocks the way; the moves are made for the contacts
        // they renew.
        controller->Move(Vector3::Up() * kGroundProbe);
        controller->Move(-Vector3::Up() * kGroundProbe);
    }
    m_FSM->UpdateAnimStates();
}

void AnimComponent::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    engine::Rigidbody* body = hit.GetRigidbody();
    SceneObject* touched = hit.GetSceneObject();
    if (body == nullptr || !body->IsKinematic() || touched == nullptr) return;
    if (touched->GetComponent<Projectile>() != nullptr) return;
    ContactPlatfrom = &touched->GetTransform();
    // The position of the touched object itself, not the hit point: Update subtracts it from that
    // same object's later position. Another accepted hit before then replaces both values.
    ContactPoint = touched->GetTransform().Position();
}

}  // namespace game
