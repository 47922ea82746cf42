#include "engine/audio/AudioClip.h"

#include <SDL.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/PlatformLog.h"
#include "engine/data/Resources.h"

namespace engine {

namespace {

constexpr int kMaxFrequency = 384000;
// Limits of a described silent clip: a placeholder never needs more, and bad data must not be
// able to ask for gigabytes.
constexpr double kMaxDescribedSeconds = 600.0;
constexpr double kMaxDescribedValues = 1 << 26;  // samples x channels (256 MB of floats)
// The platform readers take int sizes.
constexpr size_t kMaxFileBytes = 1u << 30;

std::string Where(std::string_view function, std::string_view source) {
    return "AudioClip::" + std::string(function) + "() ... '" + std::string(source) + "': ";
}

const bool s_loadersRegistered = [] {
    Resources::RegisterLoader({".wav", [](std::string_view path, const std::string& bytes) {
                                   return std::shared_ptr<Resource>(AudioClip::FromWav(path, bytes));
                               }});
    Resources::RegisterLoader({".ogg", [](std::string_view path, const std::string& bytes) {
                                   return std::shared_ptr<Resource>(AudioClip::FromOgg(path, bytes));
                               }});
    Resources::RegisterLoader({".audio.json", [](std::string_view path, const std::string& bytes) {
                                   return std::shared_ptr<Resource>(AudioClip::FromDescription(path, bytes));
                               }});
    return true;
}();

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
    assert(lengthSamples >= 0 && "AudioClip::Create: negative length");
    assert(channels >= 1 && channels <= kMaxChannels && "AudioClip::Create: channels must be 1..8");
    assert(frequency > 0 && "AudioClip::Create: frequency must be > 0");
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->SetPath(std::move(name));
    clip->m_samples = std::max(0, lengthSamples);
    clip->m_channels = std::clamp(channels, 1, kMaxChannels);
    clip->m_frequency = std::clamp(frequency, 1, kMaxFrequency);
    clip->m_data.assign(static_cast<size_t>(clip->m_samples) * static_cast<size_t>(clip->m_channels), 0.f);
    return clip;
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
    const size_t start = static_cast<size_t>(offsetSamples) * static_cast<size_t>(m_channels);
    if (offsetSamples < 0 || start > m_data.size() || out.size() > m_data.size() - start) return false;
    std::copy_n(m_data.begin() + static_cast<std::ptrdiff_t>(start), out.size(), out.begin());
    return true;
}

bool AudioClip::SetData(std::span<const float> in, int offsetSamples) {
    const size_t start = static_cast<size_t>(offsetSamples) * static_cast<size_t>(m_channels);
    if (offsetSamples < 0 || start > m_data.size() || in.size() > m_data.size() - start) return false;
    std::copy(in.begin(), in.end(), m_data.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view source, const std::string& bytes) {
    if (bytes.size() > kMaxFileBytes) {
        PlatformLog::Error(Where("FromWav", source) + "file larger than 1 GB");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        PlatformLog::Error(Where("FromWav", source) + SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length) == nullptr) {
        PlatformLog::Error(Where("FromWav", source) + "not a readable WAV file (" + SDL_GetError() + ")");
        return nullptr;
    }
    if (wavFormat.channels < 1 || wavFormat.channels > kMaxChannels || wavFormat.freq <= 0 || wavFormat.freq > kMaxFrequency) {
        PlatformLog::Error(Where("FromWav", source) + "unsupported layout: " + std::to_string(wavFormat.channels) +
                           " channels at " + std::to_string(wavFormat.freq) +
                           " Hz (1..8 channels, up to 384 kHz)");
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, wavFormat.channels,
                          wavFormat.freq) < 0) {
        PlatformLog::Error(Where("FromWav", source) + "sample format cannot be converted (" + SDL_GetError() +
                           ")");
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    size_t convertedBytes = length;
    if (cvt.needed) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) < 0) {
            PlatformLog::Error(Where("FromWav", source) + "sample conversion failed (" + SDL_GetError() +
                               ")");
            return nullptr;
        }
        convertedBytes = static_cast<size_t>(cvt.len_cvt);
    }
    const size_t frameBytes = sizeof(float) * static_cast<size_t>(wavFormat.channels);
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->SetPath(std::string(source));
    clip->m_channels = wavFormat.channels;
    clip->m_frequency = wavFormat.freq;
    clip->m_samples = static_cast<int>(convertedBytes / frameBytes);
    clip->m_data.resize(static_cast<size_t>(clip->m_samples) * static_cast<size_t>(wavFormat.channels));
    std::memcpy(clip->m_data.data(), work.data(), clip->m_data.size() * sizeof(float));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromOgg(std::string_view source, const std::string& bytes) {
    if (bytes.size() > kMaxFileBytes) {
        PlatformLog::Error(Where("FromOgg", source) + "file larger than 1 GB");
        return nullptr;
    }
    int channels = 0;
    int rate = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &channels, &rate, &decoded);
    if (frames < 0 || decoded == nullptr) {
        std::free(decoded);
        PlatformLog::Error(Where("FromOgg", source) + "not a readable Ogg Vorbis file");
        return nullptr;
    }
    if (channels < 1 || channels > kMaxChannels || rate <= 0 || rate > kMaxFrequency) {
        std::free(decoded);
        PlatformLog::Error(Where("FromOgg", source) + "unsupported layout: " + std::to_string(channels) +
                           " channels at " + std::to_string(rate) + " Hz");
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->SetPath(std::string(source));
    clip->m_channels = channels;
    clip->m_frequency = rate;
    clip->m_samples = frames;
    clip->m_data.resize(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (size_t i = 0; i < clip->m_data.size(); ++i)
        clip->m_data[i] = static_cast<float>(decoded[i]) / 32768.f;
    std::free(decoded);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromDescription(std::string_view source, const std::string& json) {
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        PlatformLog::Error(
            Where("FromDescription", source) +
            "expected a JSON object such as {\"length\": 1.5, \"channels\": 2, \"frequency\": 44100}");
        return nullptr;
    }
    double length = 0.0;
    int channels = 1;
    int frequency = 44100;
    const auto lengthIt = doc.find("length");
    if (lengthIt == doc.end() || !lengthIt->is_number() || !(lengthIt->get<double>() >= 0.0) ||
        lengthIt->get<double>() > kMaxDescribedSeconds) {
        PlatformLog::Error(Where("FromDescription", source) +
                           "\"length\" must be a number of seconds, 0..600; a clip of length 0 is used");
    } else {
        length = lengthIt->get<double>();
    }
    if (const auto it = doc.find("channels"); it != doc.end()) {
        if (it->is_number_integer() && it->get<int64_t>() >= 1 && it->get<int64_t>() <= kMaxChannels) {
            channels = it->get<int>();
        } else {
            PlatformLog::Error(Where("FromDescription", source) +
                               "\"channels\" must be an integer 1..8; 1 is used");
        }
    }
    if (const auto it = doc.find("frequency"); it != doc.end()) {
        if (it->is_number_integer() && it->get<int64_t>() >= 1 && it->get<int64_t>() <= kMaxFrequency) {
            frequency = it->get<int>();
        } else {
            PlatformLog::Error(Where("FromDescription", source) +
                               "\"frequency\" must be an integer 1..384000 (Hz); 44100 is used");
        }
    }
    if (length * frequency * channels > kMaxDescribedValues) {
        PlatformLog::Error(
            Where("FromDescription", source) +
            "too large for a silent clip (over 67 million samples); a clip of length 0 is used");
        length = 0.0;
    }
    const int samples = static_cast<int>(std::lround(length * frequency));
    return Create(std::string(source), samples, channels, frequency);
}

}  // namespace engine
