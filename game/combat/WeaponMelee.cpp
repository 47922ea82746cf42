/*
 * Adds looping motor sounds and a blow timer to the base fire cycle. Fire marks a blow as running,
 * and Update counts real time until it ends, then lets the idle loop replace the firing loop. The
 * sound checks compare the audio source's current clip with the SoundFire entries, so the order of
 * that list matters.
 */
#include "game/combat/WeaponMelee.h"

#include <algorithm>

namespace game {
namespace {

const auto s_type = ComponentType<WeaponMelee>("WeaponMelee");

constexpr int kFirstFiringLoop = 1;  // entry 0 is the idle loop

}  // namespace

void WeaponMelee::Fire() {
    if (engine::AnimationState* clip = WeaponClip(WeaponAnimsSetup.Fire)) clip->SetSpeed(1.f);
    m_Firing = true;
    WeaponBase::Fire();
}

void WeaponMelee::Update() {
    if (const AudioSource* audio = Audio.Get()) {
        const auto& clips = SoundsSetup.SoundFire;
        // Silence starts the idle loop at once. A firing loop is replaced only when the timer, the
        // base firing state and the busy state are all clear, and the clip comparison keeps the
        // idle loop from restarting each frame.
        if (!audio->IsPlaying())
            PlaySoundIdle();
        else if (!m_Firing && !IsFiring() && !IsBusy() && !clips.empty() && audio->Clip() != clips[0])
            PlaySoundIdle();
    }
    if (!m_Firing) return;
    m_FireTimer += RealDeltaTime();
    // Ending takes two frames past the limit: with 0.1 s frames the fourth only clears
    // m_StartFire, and the fifth sets it again and stops the timer.
    if (m_FireTimer >= m_StartupTime) {
        const bool wasClear = !m_StartFire;
        m_StartFire = !m_StartFire;
        if (wasClear) {
            m_Firing = false;
            m_FireTimer = 0.f;
        }
    }
}

void WeaponMelee::PlaySoundIdle() {
    if (SoundsSetup.SoundFire.empty()) return;
    PlayOnWeaponAudio(SoundsSetup.SoundFire[0], true, true);
}

bool WeaponMelee::IsPlayingIdleSound() const {
    const AudioSource* audio = Audio.Get();
    return !SoundsSetup.SoundFire.empty() && audio != nullptr && audio->Clip() == SoundsSetup.SoundFire[0];
}

bool WeaponMelee::IsPlayingFireSound() const {
    const AudioSource* audio = Audio.Get();
    if (audio == nullptr || !audio->IsPlaying()) return false;
    const auto& clips = SoundsSetup.SoundFire;
    // For an empty list the offset is min(1, 0) = 0, so the search never starts beyond the end.
    return std::find(clips.begin() + std::min<size_t>(kFirstFiringLoop, clips.size()), clips.end(), audio->Clip()) !=
           clips.end();
}

void WeaponMelee::PlaySoundFire() {
    if (IsPlayingFireSound()) return;
    const int count = static_cast<int>(SoundsSetup.SoundFire.size());
    if (kFirstFiringLoop >= count) return;
    const int index = Random::Range(kFirstFiringLoop, count - kFirstFiringLoop);
    PlayOnWeaponAudio(SoundsSetup.SoundFire[static_cast<size_t>(index)], true, true);
}

}  // namespace game
