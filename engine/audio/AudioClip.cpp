/*
 * Builds clips of interleaved float samples from WAV or Ogg bytes, from a JSON description of a
 * silent clip, or directly by size. The loaders registered at start-up lead from a file's
 * extension to the matching From function; the two sound formats share FromSoundFile, while
 * descriptions end in Create. Each path keeps m_data at exactly m_samples times m_channels values,
 * which GetData and SetData rely on for their range checks. Undecodable sound gives null, but a
 * description with bad fields still gives a clip, using defaults.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/audio/SoundFile.h"
#include "engine/core/PlatformLog.h"
#include "engine/data/JsonFile.h"
#include "engine/data/Resources.h"

namespace engine {

namespace {

constexpr int kMaxFrequency = SoundFile::kMaxFrequency;
// Limits of a described silent clip: a placeholder never needs more, and bad data must not be
// able to ask for gigabytes.
constexpr double kMaxDescribedSeconds = 600.0;
constexpr double kMaxDescribedValues = 1 << 26;  // samples x channels (256 MB of floats)

std::string Where(std::string_view function, std::string_view source) {
    return "AudioClip::" + std::string(function) + "() ... '" + std::string(source) + "': ";
}

// The value means nothing; its initialiser runs for the side effect of registering. Initialisation
// order between source files is not fixed, so RegisterLoader must already work while other statics
// are still being set up.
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
    // Asserts vanish in builds with NDEBUG, so the clamps keep the sizes valid there. A frequency
    // above kMaxFrequency passes the assert and is lowered here.
    clip->m_samples = std::max(0, lengthSamples);
    clip->m_channels = std::clamp(channels, 1, kMaxChannels);
    clip->m_frequency = std::clamp(frequency, 1, kMaxFrequency);
    // Both factors are widened before multiplying, since frames times channels can exceed an int.
    clip->m_data.assign(static_cast<size_t>(clip->m_samples) * static_cast<size_t>(clip->m_channels), 0.f);
    return clip;
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
    const size_t start = static_cast<size_t>(offsetSamples) * static_cast<size_t>(m_channels);
    // The offset counts frames but the span counts single values. In a stereo clip of 100 frames
    // (200 values), offset 90 starts at value 180 and leaves room for 20. Subtracting from the
    // size, after checking that start is within it, avoids the overflow that start + out.size()
    // could have. An empty span at offset 100 still succeeds.
    if (offsetSamples < 0 || start > m_data.size() || out.size() > m_data.size() - start) return false;
    std::copy_n(m_data.begin() + static_cast<std::ptrdiff_t>(start), out.size(), out.begin());
    return true;
}

bool AudioClip::SetData(std::span<const float> in, int offsetSamples) {
    const size_t start = static_cast<size_t>(offsetSamples) * static_cast<size_t>(m_channels);
    // The whole range is checked before the copy, so a span that is too long writes nothing rather
    // than a part.
    if (offsetSamples < 0 || start > m_data.size() || in.size() > m_data.size() - start) return false;
    std::copy(in.begin(), in.end(), m_data.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view source, const std::string& bytes) {
    return FromSoundFile("FromWav", SoundFile::Kind::Wav, source, bytes);
}

std::shared_ptr<AudioClip> AudioClip::FromOgg(std::string_view source, const std::string& bytes) {
    return FromSoundFile("FromOgg", SoundFile::Kind::Ogg, source, bytes);
}

std::shared_ptr<AudioClip> AudioClip::FromSoundFile(std::string_view function, SoundFile::Kind kind,
                                                    std::string_view source, const std::string& bytes) {
    SoundFile::Decoded decoded;
    std::string error;
    if (!SoundFile::Decode(kind, bytes, decoded, error)) {
        PlatformLog::Error(Where(function, source) + error + "; no clip is made");
        return nullptr;
    }
    static_assert(SoundFile::kMaxValues <= static_cast<size_t>(INT32_MAX), "a clip counts frames in an int");
    if (decoded.clampedSamples > 0) {
        PlatformLog::Warning(
            Where(function, source) + std::to_string(decoded.clampedSamples) +
            " sample(s) outside -1..1 or not a number; clamped into -1..1 (0 for not a number)");
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->SetPath(std::string(source));
    clip->m_channels = decoded.channels;
    clip->m_frequency = decoded.frequency;
    // Integer division drops an incomplete last frame: 7 values in 2 channels make 3 frames, and
    // the resize below trims the data to 6. The count must be taken before the samples are moved
    // away.
    clip->m_samples = static_cast<int>(decoded.samples.size() / static_cast<size_t>(decoded.channels));
    clip->m_data = std::move(decoded.samples);
    clip->m_data.resize(static_cast<size_t>(clip->m_samples) * static_cast<size_t>(clip->m_channels));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromDescription(std::string_view source, const std::string& json) {
    nlohmann::json doc;
    std::string error;
    // Only text that is not a JSON object yields null. From here on a bad field is reported and
    // replaced, so content that refers to the clip still gets one.
    if (!JsonFile::Parse(json, doc, error) || !doc.is_object()) {
        PlatformLog::Error(
            Where("FromDescription", source) +
            "expected a JSON object such as {\"length\": 1.5, \"channels\": 2, \"frequency\": 44100}");
        return nullptr;
    }
    double length = 0.0;
    int channels = 1;
    int frequency = 44100;
    const auto lengthIt = doc.find("length");
    // Length is the one required field: a missing one is reported like a bad one, whereas channels
    // and frequency may be left out silently. Both 0 and 600 are accepted.
    if (lengthIt == doc.end() || !lengthIt->is_number() || !(lengthIt->get<double>() >= 0.0) ||
        lengthIt->get<double>() > kMaxDescribedSeconds) {
        PlatformLog::Error(Where("FromDescription", source) +
                           "\"length\" must be a number of seconds, 0..600; a clip of length 0 is used");
    } else {
        length = lengthIt->get<double>();
    }
    if (const auto it = doc.find("channels"); it != doc.end()) {
        // The range is tested in 64 bits before narrowing, because 4294967298 cut to 32 bits would
        // look like a valid 2. A value written as 2.0 is not an integer to the JSON library and is
        // refused.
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
    // The separate limits are not enough together: 600 s at 48000 Hz is 57,600,000 values in
    // stereo and passes, but 172,800,000 in 6 channels and is refused. The product is computed in
    // double, so it cannot overflow.
    if (length * frequency * channels > kMaxDescribedValues) {
        PlatformLog::Error(
            Where("FromDescription", source) +
            "too large for a silent clip (over 67 million samples); a clip of length 0 is used");
        length = 0.0;
    }
    // The check above keeps the count within an int. Rounding to the nearest frame means a tiny
    // length can give an empty clip: 0.00001 s at 44100 Hz is 0.441 and becomes 0.
    const int samples = static_cast<int>(std::lround(length * frequency));
    return Create(std::string(source), samples, channels, frequency);
}

}  // namespace engine
