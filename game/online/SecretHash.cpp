/*
 * Each input byte makes one round: M mixes it with the two latest states, Wang and Finish fold the
 * result into the running code, and that code becomes the newer state. The input is read twice,
 * first whole by H for the seed, so even the first round depends on all bytes. Nothing is kept
 * between calls; the constants are the only other input.
 */
#include "game/online/SecretHash.h"

#include "game/online/CloudConfig.h"

namespace game {
namespace {

using U = uint64_t;

constexpr U kFnvOffsetBasis32 = 2166136261u;  // 32-bit FNV-1a, held in 64 bits
constexpr U kFnvPrime32 = 16777619u;
// Bob Jenkins' 32-bit integer hash, its constants widened with zeros.
constexpr U kJenkinsAdd1 = 0x7ed55d16u;
constexpr U kJenkinsXor2 = 0xc761c23cu;
constexpr U kJenkinsAdd5 = 0xfd7046c5u;
constexpr U kJenkinsXor6 = 0xb55a4f09u;
// 2057 = 1 + 8 + 2048, so the product equals r + (r << 3) + (r << 11).
constexpr U kWangMultiplier = 2057u;

// Not the same as v >> n once the top bit is set: for the bits of -5 and n = 1 this gives -2,
// while a plain unsigned shift gives 2^63 - 3.
U SR(U v, int n) { return static_cast<U>(SecretHash::ShiftLeft(static_cast<int64_t>(v), n)); }

// Thomas Wang's 32-bit integer hash in 64-bit arithmetic.
U Wang(U r) {
    r = ~r + (r << 15);
    r ^= SR(r, 12);
    r += r << 2;
    r ^= SR(r, 4);
    r *= kWangMultiplier;
    r ^= SR(r, 16);
    return r;
}

// The finish of the seed hash.
U Finish(U h) {
    h += h << 13;
    h ^= SR(h, 7);
    h += h << 3;
    h ^= SR(h, 17);
    h += h << 5;
    return h;
}

}  // namespace

int64_t SecretHash::ShiftLeft(int64_t val, int n) {
    if (n <= 0) return val;
    // C++ leaves a shift by the full width or more undefined, so it is answered here.
    if (n >= 64) return 0;
    if (val >= 0) return val >> n;
    // Magnitude taken unsigned: INT64_MIN has no positive counterpart.
    const U magnitude = U(0) - static_cast<U>(val);
    // n is at least 1 here, so even the magnitude 2^63 of INT64_MIN drops to 2^62 or less and fits
    // the signed type.
    return -static_cast<int64_t>(magnitude >> n);
}

int64_t SecretHash::H(std::span<const uint8_t> input) {
    U h = kFnvOffsetBasis32;
    for (uint8_t b : input) h = (h ^ b) * kFnvPrime32;
    return static_cast<int64_t>(Finish(h));
}

int64_t SecretHash::M(int64_t a, int64_t b, int64_t c) {
    const U y = static_cast<U>(b), z = static_cast<U>(c);
    // Each step reads values the steps before it have just changed; reordering them changes the
    // codes.
    U p = (static_cast<U>(a) - y - z) ^ SR(z, 13);
    U q = (y - z - p) ^ (p << 8);
    U r = (p ^ kJenkinsXor6) ^ SR(p, 16);
    p = (p - q - r) ^ SR(r, 12);
    q = (q - r - p) ^ (p << 16);
    r = (p + kJenkinsAdd5) + (p << 3);
    p = (p - q - r) ^ SR(r, 3);
    q = (q - r - p) ^ (p << 10);
    r = (r - p - q) ^ SR(q, 15);
    r = Wang(r);
    r = (r + kJenkinsAdd1) + (r << 12);
    r = (r ^ kJenkinsXor2) ^ SR(r, 19);
    r = (r + kJenkinsAdd5) + (r << 3);
    r = (r ^ kJenkinsXor6) ^ SR(r, 16);
    return static_cast<int64_t>(r);
}

int64_t SecretHash::Hash(std::span<const uint8_t> input, const SecretHashConstants& constants) {
    const U s = static_cast<U>(H(input));
    U a = s * static_cast<U>(constants.multiplier1);
    U b = s * static_cast<U>(constants.multiplier2);
    U h = static_cast<U>(constants.initialValue);
    for (uint8_t x : input) {
        const U m = static_cast<U>(M(x, static_cast<int64_t>(a), static_cast<int64_t>(b)));
        h = Finish(Wang(m ^ h));
        // The older state must take `a` before `a` is overwritten. After two bytes, `a` is the
        // code after the second and `b` the code after the first.
        b = a;
        a = h;
    }
    return static_cast<int64_t>(h);
}

int64_t SecretHash::Hash(std::span<const uint8_t> input) {
    return Hash(input, CloudConfig::Get().secretHash);
}

int64_t SecretHash::Hash(std::string_view input) {
    // Read as unsigned bytes, so a character 0xE9 enters as 233 even where char is signed.
    return Hash(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(input.data()), input.size()));
}

}  // namespace game
