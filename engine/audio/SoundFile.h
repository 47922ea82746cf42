#pragma once
// Decodes a whole sound file held in memory (WAV: PCM 8/16/24/32, float, A-law, mu-law, ADPCM;
// Ogg Vorbis) into interleaved float samples, through libsndfile. A damaged or hostile
// file costs at most one error: nothing is allocated beyond what the file's real size can hold,
// decoding stops at the first fault, and every sample comes back inside -1..1.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SoundFile {
public:
    enum class Kind { Wav, Ogg };

    static constexpr int kMaxChannels = 8;
    static constexpr int kMaxFrequency = 384000;  // Hz
    // Most decoded values (frames x channels) one file may give: about 12 minutes of 44.1 kHz
    // stereo, 256 MB of floats.
    static constexpr std::size_t kMaxValues = std::size_t{1} << 26;
    // Most decoded values per byte of file. Silence in Ogg packs tightest, a few hundred values a
    // byte; the bound keeps a file that declares a huge length from costing more memory than a
    // real recording of its size could.
    static constexpr std::size_t kMaxValuesPerByte = 1024;

    struct Decoded {
        int channels = 0;
        int frequency = 0;               // Hz
        std::vector<float> samples;      // interleaved, -1..1
        std::size_t clampedSamples = 0;  // values outside -1..1 (or NaN) in the file, clamped (NaN: 0)
    };

    // False with `error` set (a sentence without the file name) when `bytes` are not a readable file
    // of that kind, or when decoding fails part way.
    static bool Decode(Kind kind, std::string_view bytes, Decoded& out, std::string& error);
};

}  // namespace engine
