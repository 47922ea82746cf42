#pragma once
// Shared set-up of the fuzz harnesses. Each harness file holds one FUZZ_TARGET(name) { ... } body
// that calls FuzzSetUp() first. Built with KORVANTH_FUZZ_PROGRAM (scripts/fuzz, clang), the body is
// the libFuzzer entry point of that harness's own program; otherwise every harness registers
// under its name in the one replay program that ctest runs over the seed corpus and
// fuzz/regressions (ReplayMain.cpp).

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

using Harness = int (*)(const uint8_t* data, std::size_t size);

// Registers a harness of the replay program; true, for a static initialiser.
bool Register(const char* name, Harness harness);
// The harness of that name; null when there is none.
Harness Find(std::string_view name);

// Inputs above this size are skipped: the readers' costs grow with size, and a fuzzer spending
// seconds on one input finds nothing more than one spending milliseconds.
constexpr std::size_t kMaxInputBytes = 1 << 20;

}  // namespace fuzz

#ifdef KORVANTH_FUZZ_PROGRAM
#define FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
#else
#define FUZZ_TARGET(name)                                                                          \
    static int FuzzOne_##name(const uint8_t* data, size_t size);                                   \
    [[maybe_unused]] static const bool kRegistered_##name = fuzz::Register(#name, FuzzOne_##name); \
    static int FuzzOne_##name(const uint8_t* data, size_t size)
#endif
