/*
 * Lays a mono sample buffer out as a WAV file in memory: a 44-byte header, then two bytes per
 * sample. The Put helpers append to one vector, so the order of the calls is the file layout.
 */
#include "tools/soundgen/Wav.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace soundgen {
namespace {

void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& b, std::string_view tag) {
    b.insert(b.end(), tag.begin(), tag.end());
}

}  // namespace

std::vector<uint8_t> EncodeWav(const Buffer& samples, int rate) {
    constexpr uint16_t kChannels = 1;
    constexpr uint16_t kBits = 16;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> b;
    b.reserve(44 + dataBytes);
    PutTag(b, "RIFF");
    // Counts what follows this field: "WAVE" 4, the fmt chunk 24, the data header 8, then the
    // samples.
    Put32(b, 36 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, kChannels);
    Put32(b, static_cast<uint32_t>(rate));
    Put32(b, static_cast<uint32_t>(rate) * kChannels * kBits / 8);
    Put16(b, kChannels * kBits / 8);
    Put16(b, kBits);
    PutTag(b, "data");
    Put32(b, dataBytes);
    for (double s : samples) {
        // Clamping first keeps the cast within 16 bits; -1.0 gives -32767.
        const double v = std::clamp(s, -1.0, 1.0) * 32767.0;
        Put16(b, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v))));
    }
    return b;
}

}  // namespace soundgen
