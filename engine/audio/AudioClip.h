#pragma once
// Sampled sound: interleaved 32-bit float samples in -1..1, 1..8 channels, at a fixed rate. Loaded
// through Resources from ".wav" (PCM 8/16/24/32, float, A-law, mu-law, ADPCM), ".ogg" (Vorbis), both
// decoded by SoundFile, or ".audio.json" (a silent clip of a given size, for content that
// has no recording yet:  {"length": 2.5, "channels": 2, "frequency": 44100}), or made in code.
//
// The mixer thread reads the samples without a lock, so a clip is written only before it is first
// played (SetData on a clip that is playing may be heard half-written).

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundFile.h"
#include "engine/data/Resource.h"

namespace engine {

class AudioClip final : public Resource {
public:
    static constexpr int kMaxChannels = 8;

    // A silent clip. `lengthSamples` >= 0 sample frames per channel, `channels` 1..kMaxChannels,
    // `frequency` > 0 Hz; values outside are programmer errors (asserted, then clamped).
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                             int frequency);

    // Decoders behind the resource loaders; `source` names the file in messages. Null and one error
    // naming it when the bytes are not a readable file of that kind; samples outside -1..1 (float
    // files may hold any value) are clamped into it with one warning.
    static std::shared_ptr<AudioClip> FromWav(std::string_view source, const std::string& bytes);
    static std::shared_ptr<AudioClip> FromOgg(std::string_view source, const std::string& bytes);
    static std::shared_ptr<AudioClip> FromDescription(std::string_view source, const std::string& json);

    // Seconds.
    float Length() const {
        return m_frequency > 0 ? static_cast<float>(m_samples) / static_cast<float>(m_frequency) : 0.f;
    }
    int Channels() const { return m_channels; }
    // Sample frames per second, Hz.
    int Frequency() const { return m_frequency; }
    // Length in sample frames (one frame holds one sample per channel).
    int Samples() const { return m_samples; }

    // Interleaved, Samples() * Channels() values.
    std::span<const float> Data() const { return m_data; }
    // Copies interleaved samples starting at frame `offsetSamples`; false (nothing copied) when the
    // range does not fit inside the clip.
    bool GetData(std::span<float> out, int offsetSamples) const;
    bool SetData(std::span<const float> in, int offsetSamples);

private:
    AudioClip() = default;
    static std::shared_ptr<AudioClip> FromSoundFile(std::string_view function, SoundFile::Kind kind,
                                                    std::string_view source, const std::string& bytes);

    int m_channels = 1;
    int m_frequency = 44100;
    int m_samples = 0;
    std::vector<float> m_data;
};

}  // namespace engine
