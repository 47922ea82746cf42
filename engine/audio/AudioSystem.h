#pragma once
// The audio service: the output device, the enabled sources and listeners, and the listener's
// global volume and pause. It hooks itself into the current Runtime the first time it is used under
// it: at frame start every enabled source advances by the real frame time, at frame end the voices
// that should sound go to the device. A new Runtime starts with listener volume 1, no pause and no
// sources; the device stays.
//
// The device is a SilentAudioDevice until the app opens a real one (OpenSdlOutput) for a run with
// a window; tests and headless runs keep the silent one.

#include <cstdint>
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class AudioDevice;
class AudioListener;
class AudioSource;

class AudioSystem {
public:
    // Null installs a SilentAudioDevice.
    static void SetDevice(std::unique_ptr<AudioDevice> device);
    static AudioDevice& Device();
    // Opens the default sound output through SDL; when that fails a warning is logged and the
    // silent device stays. True when sound will be heard.
    static bool OpenSdlOutput();

    // ----- listener state (AudioListener's static API reads these) -----
    static float ListenerVolume();
    static void SetListenerVolume(float volume);  // clamped to 0..1
    static bool ListenerPaused();
    static void SetListenerPaused(bool paused);
    // The listener in use: the last one enabled that still is; null when none.
    static AudioListener* ActiveListener();
    // Its world pose; the origin, looking along +Z, when there is none.
    static Vector3 ListenerPosition();
    static Quaternion ListenerRotation();

    // ----- engine-internal -----
    static void Register(AudioSource& source);
    static void Unregister(AudioSource& source);
    static void Register(AudioListener& listener);
    static void Unregister(AudioListener& listener);
    // A fresh id for a voice whose position the game sets (see AudioVoice::id).
    static std::uint64_t NewVoiceId();
    // The frame hooks: sources advance at frame start, voices go to the device at frame end.
    static void AdvanceSources();
    static void SubmitVoices();
};

}  // namespace engine
