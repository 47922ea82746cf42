#pragma once
// Writes a mono 16-bit PCM WAV file (RIFF, "fmt " and "data" chunks only).

#include <cstdint>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// Samples are clamped to -1..1 and rounded to the nearest 16-bit step.
std::vector<uint8_t> EncodeWav(const Buffer& samples, int rate);

}  // namespace soundgen
