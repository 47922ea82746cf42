/*
 * Carries a prop from its first hit to its broken state and back. A projectile hit passes its
 * damage to TakeHit, which calls Break once health is used up; Break plays the clip, launches one
 * TimedSound routine per usable sound and ends with the OnStart hook. The Active flag links these
 * steps: Break clears it, TakeHit tests it and Reset sets it. Initialize has to run before Break
 * or Reset for the animation to be found.
 */
#include "game/core/BreakableObject.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/RecordType.h"

#include "game/combat/Projectile.h"
#include "game/core/Mission.h"

namespace game {
namespace {

using Self = BreakableObject;

const auto s_particle = engine::RecordType<Self::InteractionParticle>("BreakableObject.InteractionParticle")
                            .Field("Delay", &Self::InteractionParticle::Delay)
                            .Field("LinkOnRoot", &Self::InteractionParticle::LinkOnRoot);
const auto s_sound = engine::RecordType<Self::InteractionSound>("BreakableObject.InteractionSound")
                         .Field("Audio", &Self::InteractionSound::Audio)
                         .Field("Delay", &Self::InteractionSound::Delay)
                         .Field("Life", &Self::InteractionSound::Life)
                         .Field("Parent", &Self::InteractionSound::Parent);
const auto s_type = ComponentType<BreakableObject>("BreakableObject")
                        .Field("Health", &Self::Health)
                        .Field("AnimBreak", &Self::AnimBreak)
                        .Field("Emitters", &Self::Emitters)
                        .Field("Sounds", &Self::Sounds)
                        .Method("OnProjectileHit", &Self::OnProjectileHit)
                        .Method("Break", &Self::Break)
                        .Method("Reset", &Self::Reset)
                        .Method("Enable", &Self::Enable)
                        .Method("Disable", &Self::Disable);
const auto s_hit = ComponentType<HitObject>("HitObject")
                       .Field("InteractionObject", &HitObject::InteractionObject)
                       .Field("Owner", &HitObject::Owner_);

// Plays the sound after `delay` seconds and stops it `life` seconds later.
Routine TimedSound(Ref<engine::AudioSource> audio, float delay, float life) {
    // The reference is held by value and looked up again after each wait, since the source may be
    // gone by then. Delay 0.5 and life 2 play from 0.5 s to 2.5 s after the break.
    co_await WaitSeconds(delay);
    if (engine::AudioSource* source = audio.Get()) source->Play();
    co_await WaitSeconds(life);
    if (engine::AudioSource* source = audio.Get()) source->Stop();
}

}  // namespace

void BreakableObject::Initialize() {
    Root = &Owner().GetTransform();
    m_Animation = Owner().GetComponent<engine::Animation>();
    if (engine::Animation* animation = m_Animation.Get()) animation->m_WrapMode = engine::WrapMode::Once;
}

void BreakableObject::OnProjectileHit(Projectile* projectile) {
    if (projectile != nullptr) TakeHit(projectile->Damage());
}

void BreakableObject::TakeHit(float damage) {
    if (!Active) return;
    Health -= damage;
    // With 20 health, two hits of 10 leave 0 and the prop stands; the next damaging hit breaks it.
    if (Health < 0.f) Break();
}

void BreakableObject::Break() {
    // Cleared first, so hits arriving from here on are ignored. Break does not test the flag
    // itself, so a direct call plays everything again.
    Active = false;
    engine::Animation* animation = m_Animation.Get();
    if (animation != nullptr && AnimBreak != nullptr) {
        // The clip is added once; a later break after Reset finds its state and just replays it.
        if (animation->State(AnimBreak->Name()) == nullptr) animation->AddClip(AnimBreak);
        animation->Play(AnimBreak->Name());
    }
    Mission* mission = Mission::Instance();
    for (const InteractionSound& sound : Sounds) {
        engine::AudioSource* audio = sound.Audio.Get();
        if (audio == nullptr) continue;
        if (Transform* parent = sound.Parent.Get()) audio->GetTransform().SetParent(parent);
        // On the mission: the sound plays on after this prop's routines stop.
        Component* host = mission != nullptr ? static_cast<Component*>(mission) : this;
        host->StartRoutine(TimedSound(sound.Audio, sound.Delay, sound.Life));
    }
    OnStart();
}

void BreakableObject::Reset() {
    engine::Animation* animation = m_Animation.Get();
    // Without a state for the clip, Break has not played it on this animation, so there is no
    // broken pose to undo.
    if (animation != nullptr && AnimBreak != nullptr && animation->State(AnimBreak->Name()) != nullptr) {
        // The unbroken pose: the break clip's first frame.
        animation->Stop();
        animation->Play(AnimBreak->Name());
        animation->Rewind(AnimBreak->Name());
        // Applies the rewound pose now; the Stop after it keeps the break from playing on.
        animation->Sample();
        animation->Stop();
    }
    Active = true;
}

void BreakableObject::Enable() {
    Owner().SetActive(true);
}

void BreakableObject::Disable() {
    Owner().SetActive(false);
}

Vector3 BreakableObject::Position() const {
    // Root is null until Initialize has run, hence the fallback to the component's own transform.
    return Root.IsNull() ? GetTransform().Position() : Root->Position();
}

}  // namespace game
