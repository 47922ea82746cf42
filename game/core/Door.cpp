/*
 * Runs a door as a small state machine driven by coroutines. Open and Close both go through
 * Request, which compares the target with Heading and, if they differ, replaces the running
 * routine with a new one. The routine starts the clip through PlayClip and uses the seconds it
 * returns to time the link switch and the write of m_ActualState. Awake has to come first, since
 * it caches the Animation and the links that the routines use.
 */
#include "game/core/Door.h"

#include <algorithm>

#include "game/core/NESActionAttribute.h"
#include "game/foundation/DebugUtils.h"

namespace game {
namespace {

using E_State = Door::E_State;

const EnumType<E_State> s_state("Door.E_State", {{"Close", E_State::Close}, {"Open", E_State::Open}});

const auto s_type = ComponentType<Door>("Door")
                        .Field("m_InitState", &Door::m_InitState)
                        .Field("m_OpenAnim", &Door::m_OpenAnim)
                        .Field("m_CloseAnim", &Door::m_CloseAnim)
                        .Field("m_OpenSound", &Door::m_OpenSound)
                        .Field("m_CloseSound", &Door::m_CloseSound)
                        .Method("Open", &Door::Open)
                        .Method("Close", &Door::Close);

const auto& s_open = NESActionAttribute::Declare<Door>("Open");
const auto& s_close = NESActionAttribute::Declare<Door>("Close");

}  // namespace

void Door::Awake() {
    m_Animation = Owner().GetComponent<Animation>();
    m_Audio = Owner().GetComponent<AudioSource>();
    m_ActualState = m_InitState;
    // One clip for both directions is detected by pointer equality. PlayClip tells a moving door
    // from a resting one by Enabled(), so the clip must end by itself; the wrap mode is therefore
    // set on the clip and on a state that already exists for it.
    if (m_OpenAnim != nullptr && m_OpenAnim == m_CloseAnim) {
        m_PingPongAnim = true;
        m_OpenAnim->SetWrapMode(WrapMode::Once);
        if (Animation* animation = m_Animation.Get())
            if (AnimationState* state = animation->State(m_OpenAnim->Name())) state->SetWrapMode(WrapMode::Once);
    }
    for (OffMeshLink* link : Owner().GetComponents<OffMeshLink>()) m_OffMeshLinks.emplace_back(link);
    // No clip is played here, so the door's pose in the level has to agree with m_InitState.
    SetLinksActive(m_ActualState == E_State::Open);
    CheckDataConsistency();
}

void Door::CheckDataConsistency() {
    DebugUtils::Assert(!m_Animation.IsNull());
    DebugUtils::Assert(m_OpenAnim != nullptr);
    DebugUtils::Assert(m_CloseAnim != nullptr);
}

void Door::Open() {
    Request(E_State::Open);
}

void Door::Close() {
    Request(E_State::Close);
}

E_State Door::Heading() const {
    return m_Change.IsRunning() ? m_Goal : m_ActualState;
}

// An opening that is cut short leaves m_ActualState at Close. A Close request then still passes,
// because Heading returns the goal Open and not the recorded state.
void Door::Request(E_State target) {
    if (Heading() == target) return;
    // Without this the replaced routine would wake later, switch the links and record its own end
    // state over the new change.
    StopAllRoutines();
    m_Goal = target;
    m_Change = target == E_State::Open ? StartRoutine(OpenRoutine(), "Open") : StartRoutine(CloseRoutine(), "Close");
}

Routine Door::OpenRoutine() {
    if (m_Audio.Get() != nullptr && m_OpenSound != nullptr) m_Audio->PlayOneShot(m_OpenSound);
    // A one-clip door turned while closing opens from where it stands: the links come on when the
    // clip passes its middle (at once when it already has) and the rest of the clip finishes it.
    const float full = m_OpenAnim != nullptr ? std::max(m_OpenAnim->Length() - kEndMargin, 0.f) : 0.f;
    const float rest = PlayClip(m_OpenAnim, false);
    // With a 2.01 s clip full is 2.0. From rest the links come on after 1.0 s and 1.0 s remains;
    // with only 0.5 s left to play, 0.5 - 1.0 is clamped to 0 and the links come on first.
    const float toMiddle = std::clamp(rest - full / 2.f, 0.f, rest);
    co_await WaitSeconds(toMiddle);
    SetLinksActive(true);
    co_await WaitSeconds(rest - toMiddle);
    m_ActualState = E_State::Open;
}

Routine Door::CloseRoutine() {
    if (m_Audio.Get() != nullptr && m_CloseSound != nullptr) m_Audio->PlayOneShot(m_CloseSound);
    const float t = PlayClip(m_CloseAnim, m_PingPongAnim);
    SetLinksActive(false);
    co_await WaitSeconds(t);
    m_ActualState = E_State::Close;
}

float Door::PlayClip(const std::shared_ptr<AnimationClip>& clip, bool backwards) {
    Animation* animation = m_Animation.Get();
    if (animation == nullptr || clip == nullptr) return 0.f;
    AnimationState* state = animation->State(clip->Name());
    // A state that is still missing after AddClip gives 0, so the change runs through without a
    // clip's wait and still records its state.
    if (state == nullptr) {
        animation->AddClip(clip);
        state = animation->State(clip->Name());
        if (state == nullptr) return 0.f;
    }
    if (!m_PingPongAnim) {
        animation->Play(clip->Name());
        return std::max(state->Length() - kEndMargin, 0.f);
    }
    // One clip both ways: a turn while it plays goes on from the pose it has reached, so the door
    // never jumps; from rest it starts at the end it stands at.
    const float length = state->Length();
    if (!state->Enabled()) state->SetTime(backwards ? length : 0.f);
    state->SetSpeed(backwards ? -1.f : 1.f);
    animation->Play(clip->Name());
    // In a 2 s clip standing at 1.4 s, closing has 1.4 s left and opening 0.6 s, before the margin
    // is taken off.
    const float left = backwards ? state->Time() : length - state->Time();
    return std::max(left - kEndMargin, 0.f);
}

void Door::SetLinksActive(bool active) {
    for (const Ref<OffMeshLink>& link : m_OffMeshLinks)
        if (OffMeshLink* l = link.Get()) l->SetActivated(active);
}

}  // namespace game
