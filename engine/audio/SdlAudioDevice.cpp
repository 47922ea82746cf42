/*
 * Opens the default SDL playback device and feeds it from an AudioMixer. Submit() passes each
 * frame's voices to the mixer, while SDL calls Callback() on its own thread to fill the output, so
 * the mixer is the state both threads share.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <span>

#include "engine/audio/AudioMixer.h"
#include "engine/core/PlatformLog.h"

namespace engine {

SdlAudioDevice::SdlAudioDevice() : m_mixer(std::make_unique<AudioMixer>(kFrequency)) {}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        PlatformLog::Warning(std::string("SdlAudioDevice::Open() ... no audio output (") + SDL_GetError() +
                             "); sound is silent");
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;  // about 21 ms per callback
    wanted.callback = &SdlAudioDevice::Callback;
    // SDL keeps this raw pointer, so the mixer must live until the device is closed.
    wanted.userdata = device->m_mixer.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to the device's own format behind the callback.
    device->m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device->m_device == 0) {
        PlatformLog::Warning(
            std::string("SdlAudioDevice::Open() ... the audio device could not be opened (") +
            SDL_GetError() + "); sound is silent");
        // The destructor skips its cleanup while m_device is 0, so the subsystem is released here,
        // once.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; callbacks begin with this call.
    SDL_PauseAudioDevice(device->m_device, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (m_device != 0) {
        // Closing comes first because it ends the callbacks, and m_mixer is destroyed only after
        // this body.
        SDL_CloseAudioDevice(m_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::Submit(std::vector<AudioVoice>& voices) {
    m_mixer->Submit(voices);
}

void SdlAudioDevice::Callback(void* mixer, std::uint8_t* stream, int bytes) {
    auto* samples = reinterpret_cast<float*>(stream);
    // SDL counts bytes: 1024 stereo frames are 8192 bytes, or 2048 floats.
    static_cast<AudioMixer*>(mixer)->Mix(
        std::span<float>(samples, static_cast<size_t>(bytes) / sizeof(float)));
}

}  // namespace engine
