/*
 * Plays the sound carried by a clip event through the audio source on the same object.
 */
#include "game/characters/PlaySoundFromAnimations.h"

#include "engine/audio/AudioSource.h"

namespace game {
namespace {

const auto s_type = ComponentType<PlaySoundFromAnimations>("PlaySoundFromAnimations")
                        .Method("AnimNotify_PlayOneShot", &PlaySoundFromAnimations::AnimNotify_PlayOneShot);

}  // namespace

void PlaySoundFromAnimations::AnimNotify_PlayOneShot(std::shared_ptr<engine::AudioClip> inClip) {
    if (inClip == nullptr) return;
    // The source is looked up at each event, so one added after this component is still found.
    if (AudioSource* audio = Owner().GetComponent<AudioSource>()) audio->PlayOneShot(std::move(inClip));
}

}  // namespace game
