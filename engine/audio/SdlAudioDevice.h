#pragma once
// The sound output of runs with a window: the default SDL playback device, 48 kHz stereo float,
// mixed by an AudioMixer on SDL's audio thread.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioMixer;

class SdlAudioDevice final : public AudioDevice {
public:
    static constexpr int kFrequency = 48000;

    // Null, with a warning logged, when SDL has no usable audio output.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    const char* Name() const override { return "sdl"; }
    using AudioDevice::Submit;
    void Submit(std::vector<AudioVoice>& voices) override;

private:
    SdlAudioDevice();
    static void Callback(void* mixer, std::uint8_t* stream, int bytes);

    std::unique_ptr<AudioMixer> m_mixer;
    std::uint32_t m_device = 0;
};

}  // namespace engine
