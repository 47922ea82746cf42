/*
 * Holds what the animation states have in common: starting and ending, moving the agent, fading
 * clips and playing injuries. OnActivate hands the action to Initialize; the helpers then work on
 * the Animation and the owner given at construction. Injury timing lives on the agent's black
 * board rather than in the state, so it carries over when another state takes over. KeptClipState
 * stands apart and saves repeated clip lookups by name.
 */
#include "game/characters/AnimState.h"

#include <sstream>

#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSet.h"
#include "game/core/TimeManager.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

constexpr float kAirGravity = 30.f;        // m/s per second of frame time, Move off the ground
constexpr float kCarefulGravity = 9.f;     // m/s, MoveEx
constexpr float kCarefulLift = 1.f;        // m/s, MoveEx raises the agent before moving
constexpr float kCarefulGroundReach = 3.f; // metres, MoveEx
// The two masks are different single bits, so MoveEx and IsGroundThere do not test against the
// same ground.
constexpr uint32_t kCarefulGroundMask = 1u << 13;
constexpr uint32_t kGroundThereMask = 1u << 14;
constexpr float kInjuryFade = 0.3f;        // seconds
constexpr int kInjuryLayer = 4;
constexpr float kInjuryRepeat = 0.5f;      // seconds between two injury clips

}  // namespace

// The kept pointer is handed out only while the animation, its change count and the name all stay
// the same. A null result is kept as well, so a missing clip is not searched for again until one
// of the three changes.
engine::AnimationState* KeptClipState::Get(Animation& animation, const std::string& name) {
    if (m_of != &animation || m_changes != animation.StateChanges() || name != m_name) {
        m_name = name;
        m_state = name.empty() ? nullptr : animation.State(name);
        m_of = &animation;
        m_changes = animation.StateChanges();
    }
    return m_state;
}

// A null owner is accepted and leaves m_Transform null; Trace and the fades check for it before
// reading debugAnims.
AnimState::AnimState(Animation* anims, AgentHuman* owner)
    : m_Animation(anims), m_Owner(owner), m_Transform(owner != nullptr ? &owner->GetTransform() : nullptr) {}

AgentHuman& AnimState::Agent() const {
    return *m_Owner;
}

AnimSet& AnimState::Set() const {
    return *Ref<AnimSet>(Agent().AnimSet());
}

float AnimState::Length(const std::string& anim) const {
    const engine::AnimationState* state = m_Animation->State(anim);
    return state != nullptr ? state->Length() : 0.f;
}

void AnimState::Trace(const std::string& text) const {
    const AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr || !owner->debugAnims) return;
    std::ostringstream line;
    line << Time::TimeSinceLevelLoad() << " " << Name() << text;
    Log::Info(E_LogGroup::Quill, line.str());
}

// Turns real seconds into the game seconds that pass meanwhile. With a game frame of 0.01 and a
// real frame of 0.02, 0.3 becomes 0.15. When either frame time is zero there is no ratio to take,
// and the value comes back unchanged.
float AnimState::RealSeconds(float realSeconds) {
    const float real = TimeManager::RealFrameTime();
    const float dt = Time::DeltaTime();
    if (real <= 0.f || dt <= 0.f) return realSeconds;
    return realSeconds * dt / real;
}

void AnimState::OnActivate(AgentAction* action) {
    if (m_Owner.Get() != nullptr && m_Owner->debugAnims)
        Trace(" Activate  by " + (action != nullptr ? action->ToString() : std::string("nothing")));
    // Cleared before Initialize, so that an Initialize which finishes the state at once is not
    // overruled.
    SetFinished(false);
    Initialize(action);
}

void AnimState::OnDeactivate() {
    Trace(" DeActivate");
}

void AnimState::Reset() {
    Trace(" Reset");
}

bool AnimState::Move(const Vector3& velocity, bool /*slide*/) {
    engine::CharacterController* controller = Agent().CharacterController();
    if (controller == nullptr) return false;
    Vector3 motion = velocity;
    // The pull is not built up between calls: in the air each call takes off 30 times the frame
    // time, 0.6 for a frame of 0.02.
    if (!controller->IsGrounded()) motion.y -= kAirGravity * Time::DeltaTime();
    controller->Move(motion);
    return true;
}

// Moves only if the agent ends up touching something or with ground within reach below. For a
// frame of 0.02 it is first raised by 0.02, then pulled down by 0.18 as part of the move.
bool AnimState::MoveEx(const Vector3& velocity) {
    engine::CharacterController* controller = Agent().CharacterController();
    if (controller == nullptr) return false;
    Transform& transform = *m_Transform;
    const Vector3 before = transform.Position();
    transform.SetPosition(before + transform.Up() * (kCarefulLift * Time::DeltaTime()));
    Vector3 motion = velocity;
    motion.y -= kCarefulGravity * Time::DeltaTime();
    if (Any(controller->Move(motion))) return true;
    if (engine::Physics::Raycast(transform.Position(), -Vector3::Up(), kCarefulGroundReach, kCarefulGroundMask))
        return true;
    // Takes back both the lift and the move, so a refused step leaves the agent where it was.
    transform.SetPosition(before);
    return false;
}

bool AnimState::SetTargetLocation(const Vector3& pos) {
    engine::NavMeshAgent* nav = Agent().NavMeshAgent();
    if (nav == nullptr) return false;
    nav->SetIsStopped(false);
    return nav->SetDestination(pos);
}

void AnimState::Blend(const std::string& anim, float fadeInTime) {
    Blend(anim, 1.f, fadeInTime);
}

void AnimState::Blend(const std::string& anim, float weight, float fadeInTime) {
    if (m_Owner.Get() != nullptr && m_Owner->debugAnims) {
        std::ostringstream text;
        text << " blend anim: " << anim << " in " << fadeInTime << "s.";
        Trace(text.str());
    }
    m_Animation->Blend(anim, weight, fadeInTime);
}

void AnimState::CrossFade(const std::string& anim, float fadeInTime, PlayMode mode) {
    if (m_Owner.Get() != nullptr && m_Owner->debugAnims) {
        std::ostringstream text;
        text << " cross fade anim: " << anim << " in " << fadeInTime << "s.";
        Trace(text.str());
    }
    Animation& animation = *m_Animation;
    // A clip that is already playing goes through the queue with PlayNow, so it can be asked for
    // again while it runs.
    if (animation.IsPlaying(anim))
        animation.CrossFadeQueued(anim, fadeInTime, engine::QueueMode::PlayNow, mode);
    else
        animation.CrossFade(anim, fadeInTime, mode);
}

// The ray starts 1 m above pos and is 5 m long, so it finds ground from 1 m above to 4 m below.
bool AnimState::IsGroundThere(const Vector3& pos) const {
    constexpr float kLift = 1.f, kReach = 5.f;  // metres
    return engine::Physics::Raycast(pos + Vector3::Up() * kLift, -Vector3::Up(), kReach, kGroundThereMask);
}

bool AnimState::PlayingInjury() const {
    return Agent().BlackBoard.PlayInjuryTime > Time::TimeSinceLevelLoad();
}

void AnimState::PlayInjuryAnimation(AgentActionInjury* action) {
    BlackBoard& blackBoard = Agent().BlackBoard;
    const float now = Time::TimeSinceLevelLoad();
    // A hit is passed over only while a clip runs and the repeat time is still open. A 1.2 s clip
    // started at 10 counts as playing until 10.9: a hit at 10.3 is skipped, one at 10.6 starts a
    // new clip. The skipped action still reports success.
    if (PlayingInjury() && blackBoard.NextPlayInjuryTime > now) {
        action->SetSuccess();
        return;
    }
    if (action->PlayAnim) {
        const std::string& clip = Set().GetInjuryAnim(action->BodyPart, action->Destroy, action->Direction);
        engine::AnimationState* state = m_Animation->State(clip);
        if (state != nullptr) {
            state->SetBlendMode(engine::AnimationBlendMode::Blend);
            // Set before the fade, because StopSameLayer acts on the layer the clip is on.
            state->SetLayer(kInjuryLayer);
        }
        CrossFade(clip, kInjuryFade, PlayMode::StopSameLayer);
        const float length = state != nullptr ? state->Length() : 0.f;
        // Ends early by the fade time. A missing clip has length 0, which puts the end in the
        // past, so it does not count as playing.
        blackBoard.PlayInjuryTime = now + length - kInjuryFade;
        blackBoard.NextPlayInjuryTime = now + kInjuryRepeat;
    }
    action->SetSuccess();
}

}  // namespace game
