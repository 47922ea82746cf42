#pragma once
// A 64-bit code over a byte string, agreed with the cloud service: a seed hash (FNV-1a start,
// shift-add finish) sets two running states, and each byte is folded in through a 96-bit mix and
// integer hashes. The account creation and the password reset send such a code beside the value it
// was computed from, so the service can tell a request made by the game.
//
// Arithmetic is that of signed 64-bit integers with wrap-around; it is done on unsigned values so
// the wrap is defined. SR(v, n), the only right shift, divides by 2^n rounding toward zero (so
// SR(-1, n) = 0 for n >= 1, SR(-5, 1) = -2); left shifts drop the bits shifted out.

#include <cstdint>
#include <span>
#include <string_view>

namespace game {

// The three constants of the service's own (settings, see CloudConfig).
struct SecretHashConstants {
    int64_t initialValue = 0;  // the code of an empty input
    int64_t multiplier1 = 0;   // seed hash times this: the first running state
    int64_t multiplier2 = 0;   // seed hash times this: the second running state
};

class SecretHash {
public:
    // Under the constants of the cloud settings.
    static int64_t Hash(std::span<const uint8_t> input);
    static int64_t Hash(std::string_view input);
    static int64_t Hash(std::span<const uint8_t> input, const SecretHashConstants& constants);

    // The seed hash.
    static int64_t H(std::span<const uint8_t> input);
    // The mixing function of a byte value `a` and the two previous states `b`, `c`.
    static int64_t M(int64_t a, int64_t b, int64_t c);
    // SR despite its name (see above); `val` unchanged for n <= 0, 0 or -0 for n >= 64.
    static int64_t ShiftLeft(int64_t val, int n);
};

}  // namespace game
