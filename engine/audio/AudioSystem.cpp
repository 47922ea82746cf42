/*
 * Holds the one audio state of the process and drives it from the runtime's frame hooks. Public
 * calls go through State(), which installs the hooks when the current runtime has none; from then
 * on AdvanceSources() moves the registered sources at frame start and SubmitVoices() gathers their
 * voices for the device at frame end. Sources and listeners are held by Ref and must register
 * themselves to take part.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

struct AudioState {
    std::unique_ptr<AudioDevice> device = std::make_unique<SilentAudioDevice>();
    // Lives exactly as long as the frame hooks of the runtime it was added to.
    std::weak_ptr<int> hooked;
    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;  // in the order they were enabled
    float listenerVolume = 1.0f;
    bool listenerPaused = false;
    std::uint64_t lastVoiceId = 0;
    std::vector<AudioVoice> voices;  // the frame's voices, kept for the capacity
};

// A function-local static is built on first use, so code running during static initialisation can
// reach it too.
AudioState& RawState() {
    static AudioState state;
    return state;
}

// The state, hooked into the current runtime (and reset when that runtime is a new one).
AudioState& State() {
    AudioState& s = RawState();
    Runtime* runtime = Runtime::Current();
    // The two hooks own the token and the state only watches it, so it expires when the runtime
    // drops its hooks. With no current runtime nothing is reset or hooked.
    if (runtime != nullptr && s.hooked.expired()) {
        s.sources.clear();
        s.listeners.clear();
        s.listenerVolume = 1.0f;
        s.listenerPaused = false;
        // The device outlives the runtime, so an empty snapshot clears the voices of the previous
        // one. Voice ids are not reset either and go on counting.
        s.device->Submit({});
        auto token = std::make_shared<int>(0);
        runtime->FrameStartHooks().Add([token] { AudioSystem::AdvanceSources(); });
        runtime->FrameEndHooks().Add([token] { AudioSystem::SubmitVoices(); });
        s.hooked = token;
    }
    return s;
}

}  // namespace

void AudioSystem::AdvanceSources() {
    AudioState& s = RawState();
    std::erase_if(s.sources, [](const Ref<AudioSource>& r) { return r.IsNull(); });
    const float seconds = Time::UnscaledDeltaTime();
    // Advance() calls back into this class for the listener pause, but it must not register or
    // unregister sources, as that would change the vector during the loop.
    for (const Ref<AudioSource>& ref : s.sources)
        if (AudioSource* source = ref.Get()) source->Advance(seconds);
}

void AudioSystem::SubmitVoices() {
    AudioState& s = RawState();
    s.voices.clear();
    for (const Ref<AudioSource>& ref : s.sources)
        if (const AudioSource* source = ref.Get()) source->CollectVoices(s.voices);
    // The device receives the vector by reference and may swap its contents, as SilentAudioDevice
    // does, so it is scratch space afterwards and is cleared before each refill.
    s.device->Submit(s.voices);
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    AudioState& s = State();
    s.device = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
}

AudioDevice& AudioSystem::Device() {
    return *State().device;
}

bool AudioSystem::OpenSdlOutput() {
    std::unique_ptr<AudioDevice> device = SdlAudioDevice::Open();
    // Read before the move, which leaves the pointer null. On failure that null makes SetDevice()
    // install a new silent device in place of the current one.
    const bool opened = device != nullptr;
    SetDevice(std::move(device));
    return opened;
}

float AudioSystem::ListenerVolume() {
    return State().listenerVolume;
}
void AudioSystem::SetListenerVolume(float volume) {
    State().listenerVolume = Mathf::Clamp01(volume);
}
bool AudioSystem::ListenerPaused() {
    return State().listenerPaused;
}
void AudioSystem::SetListenerPaused(bool paused) {
    State().listenerPaused = paused;
}

AudioListener* AudioSystem::ActiveListener() {
    AudioState& s = State();
    // Searching from the back makes an earlier listener take over again: with A then B enabled, B
    // is used, and A once B is disabled.
    for (auto it = s.listeners.rbegin(); it != s.listeners.rend(); ++it)
        if (AudioListener* listener = it->Get()) return listener;
    return nullptr;
}

Vector3 AudioSystem::ListenerPosition() {
    const AudioListener* listener = ActiveListener();
    return listener ? listener->GetTransform().Position() : Vector3::Zero();
}

Quaternion AudioSystem::ListenerRotation() {
    const AudioListener* listener = ActiveListener();
    return listener ? listener->GetTransform().Rotation() : Quaternion::Identity();
}

void AudioSystem::Register(AudioSource& source) {
    AudioState& s = State();
    // A source listed twice would advance twice per frame, playing at double speed, and submit its
    // voices twice.
    if (std::none_of(s.sources.begin(), s.sources.end(),
                     [&](const Ref<AudioSource>& r) { return r.Get() == &source; }))
        s.sources.emplace_back(source);
}

void AudioSystem::Unregister(AudioSource& source) {
    std::erase_if(State().sources,
                  [&](const Ref<AudioSource>& r) { return r.IsNull() || r.Get() == &source; });
}

void AudioSystem::Register(AudioListener& listener) {
    AudioState& s = State();
    // Removing the listener first moves it to the end if it was already listed. Dropping null refs
    // as well lets the warning below use the last entry.
    std::erase_if(s.listeners,
                  [&](const Ref<AudioListener>& r) { return r.IsNull() || r.Get() == &listener; });
    if (!s.listeners.empty()) {
        PlatformLog::Warning("AudioListener ... more than one is enabled (" + s.listeners.back()->FullName() +
                             " and " + listener.FullName() + "); the last enabled one is used");
    }
    s.listeners.emplace_back(listener);
}

void AudioSystem::Unregister(AudioListener& listener) {
    std::erase_if(State().listeners,
                  [&](const Ref<AudioListener>& r) { return r.IsNull() || r.Get() == &listener; });
}

std::uint64_t AudioSystem::NewVoiceId() {
    // Counting up before returning makes the first id 1, so 0 stays the mark of a source that has
    // not been given one.
    return ++RawState().lastVoiceId;
}

}  // namespace engine
