#pragma once
// The device of tests and headless runs: mixes nothing and keeps the last snapshot for inspection.

#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SilentAudioDevice final : public AudioDevice {
public:
    const char* Name() const override { return "silent"; }
    using AudioDevice::Submit;
    void Submit(std::vector<AudioVoice>& voices) override {
        std::swap(m_voices, voices);
        voices.clear();
    }
    const std::vector<AudioVoice>& LastVoices() const { return m_voices; }

private:
    std::vector<AudioVoice> m_voices;
};

}  // namespace engine
