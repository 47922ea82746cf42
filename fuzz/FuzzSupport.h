#pragma once
// Shared set-up of the fuzz harnesses: each harness defines LLVMFuzzerTestOneInput and calls
// FuzzSetUp() first. The same sources build the libFuzzer programs (scripts/fuzz, clang) and the
// replay programs that ctest runs over the seed corpus and fuzz/regressions (ReplayMain.cpp).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// Once per process: a quiet log (messages are counted, never printed), the data folder as the
// root, and an engine runtime for harnesses that make components.
void FuzzSetUp();

inline std::string_view AsText(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Inputs above this size are skipped: the readers' costs grow with size, and a fuzzer spending
// seconds on one input finds nothing more than one spending milliseconds.
constexpr std::size_t kMaxInputBytes = 1 << 20;

}  // namespace fuzz
