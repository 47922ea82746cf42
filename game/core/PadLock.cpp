/*
 * Shows or hides a blocking prop as the script locks and unlocks it, with its clips, sounds and
 * collision. Lock acts at once, while Unlock only flips State and leaves the rest to HideRoutine,
 * which waits, plays the unlock effects and ends in HideWhenUnlocked. State guards both, so a
 * repeated call does nothing. Awake must run first, since it fetches the animation and audio parts
 * the others use.
 */
#include "game/core/PadLock.h"

#include "game/core/NESActionAttribute.h"

namespace game {
namespace {

using E_State = PadLock::E_State;

const EnumType<E_State> s_state("PadLock.E_State", {{"E_OFF", E_State::E_OFF}, {"E_ON", E_State::E_ON}});

const auto s_type = ComponentType<PadLock>("PadLock")
                        .Field("Collision", &PadLock::Collision)
                        .Field("AnimON", &PadLock::AnimON)
                        .Field("AnimOFF", &PadLock::AnimOFF)
                        .Field("AnimLoop", &PadLock::AnimLoop)
                        .Field("SoundOn", &PadLock::SoundOn)
                        .Field("SoundOff", &PadLock::SoundOff)
                        .Field("State", &PadLock::State)
                        .Field("HideWhenUnlock", &PadLock::HideWhenUnlock)
                        .Method("Lock", &PadLock::Lock)
                        .Method("Unlock", &PadLock::Unlock)
                        .Method("Reset", &PadLock::Reset)
                        .Method("CollisionOff", &PadLock::CollisionOff);

const auto& s_lock = NESActionAttribute::Declare<PadLock>("Lock");
const auto& s_unlock = NESActionAttribute::Declare<PadLock>("Unlock");

}  // namespace

void PadLock::Awake() {
    m_Animation = Owner().GetComponent<Animation>();
    m_Audio = Owner().GetComponent<AudioSource>();
    Reset();
}

void PadLock::OnEnable() {
    if (State == E_State::E_OFF) HideWhenUnlocked();
}

void PadLock::Reset() {
    State = E_State::E_OFF;
    if (Animation* animation = m_Animation.Get()) animation->Stop();
    HideWhenUnlocked();
}

void PadLock::HideWhenUnlocked() {
    if (HideWhenUnlock) Owner().SetActive(false);
    CollisionOff();
}

void PadLock::CollisionOff() {
    if (SceneObject* collision = Collision.Get()) collision->SetActive(false);
}

void PadLock::Lock() {
    if (State == E_State::E_ON) return;
    // Set before the object is switched on, because OnEnable hides the prop again while State is
    // E_OFF.
    State = E_State::E_ON;
    // An unlocking still under way would hide the locked prop and drop its collision.
    StopAllRoutines();
    // The delayed call was set up with Invoke, apart from the routine, so it needs its own cancel.
    CancelInvoke("CollisionOff");
    Owner().SetActive(true);
    if (SceneObject* collision = Collision.Get()) collision->SetActive(true);
    // Without a playable AnimON there is nothing to queue behind, so the loop starts directly.
    if (Play(AnimON)) Queue(AnimLoop);
    else Play(AnimLoop);
    PlaySound(SoundOn);
}

void PadLock::Unlock() {
    if (State != E_State::E_ON) return;
    State = E_State::E_OFF;
    StartRoutine(HideRoutine(), "Hide");
}

Routine PadLock::HideRoutine() {
    co_await WaitSeconds(UnlockDelay);
    if (Animation* animation = m_Animation.Get()) animation->Stop();
    const bool animated = Play(AnimOFF);
    float wait = 0.f;
    if (SoundOff != nullptr) {
        wait = SoundOff->Length();
        PlaySound(SoundOff);
    }
    // The prop stays until the longer of clip and sound is over. With a 1 s clip and a 2 s sound
    // the collision goes at 1 s and the prop at 2 s; with a 2 s clip and a 1 s sound both go at 2
    // s, in HideWhenUnlocked.
    if (animated) {
        const float length = AnimOFF->Length();
        if (wait < length) wait = length;
        else Invoke("CollisionOff", length);
    }
    co_await WaitSeconds(wait);
    HideWhenUnlocked();
}

bool PadLock::Play(const std::shared_ptr<AnimationClip>& clip) {
    Animation* animation = m_Animation.Get();
    if (animation == nullptr || clip == nullptr) return false;
    if (animation->State(clip->Name()) == nullptr) animation->AddClip(clip);
    return animation->Play(clip->Name());
}

void PadLock::Queue(const std::shared_ptr<AnimationClip>& clip) {
    Animation* animation = m_Animation.Get();
    if (animation == nullptr || clip == nullptr) return;
    if (animation->State(clip->Name()) == nullptr) animation->AddClip(clip);
    animation->PlayQueued(clip->Name());
}

void PadLock::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    if (AudioSource* audio = m_Audio.Get(); audio != nullptr && clip != nullptr) audio->PlayOneShot(clip);
}

}  // namespace game
