/*
 * Passes volume, pause and the enabling or disabling of a listener on to AudioSystem. The
 * component stores nothing itself, so volume and pause are global and can be used without a
 * listener instance.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentType.h"

namespace engine {

namespace {
const auto s_type = ComponentType<AudioListener>("AudioListener");
}  // namespace

float AudioListener::Volume() {
    return AudioSystem::ListenerVolume();
}
void AudioListener::SetVolume(float volume) {
    AudioSystem::SetListenerVolume(volume);
}
bool AudioListener::Pause() {
    return AudioSystem::ListenerPaused();
}
void AudioListener::SetPause(bool paused) {
    AudioSystem::SetListenerPaused(paused);
}

void AudioListener::OnEnable() {
    AudioSystem::Register(*this);
}
void AudioListener::OnDisable() {
    AudioSystem::Unregister(*this);
}

}  // namespace engine
