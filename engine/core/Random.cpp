/*
 * Produces random numbers and points from four words of state, which Seed has to fill before the
 * first draw. NextUInt is the only step that advances them; Value scales one draw to a float, and
 * the ranges and shapes build on these two. The integer range and the shapes redraw until a
 * candidate fits, so one call may use up several draws.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <cstdint>

namespace engine {

namespace {
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
uint32_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
}
}  // namespace

void RandomGenerator::Seed(uint32_t seed) {
    uint64_t x = seed;
    for (uint32_t& s : m_state) s = SplitMix(x);
    // The step only shifts, rotates and xors the state, so four zero words would stay zero and
    // every draw would be 0.
    if ((m_state[0] | m_state[1] | m_state[2] | m_state[3]) == 0) m_state[0] = 1;
}

uint32_t RandomGenerator::NextUInt() {
    const uint32_t result = Rotl(m_state[1] * 5, 7) * 9;
    const uint32_t t = m_state[1] << 9;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = Rotl(m_state[3], 11);
    return result;
}

float RandomGenerator::Value() {
    // 24 bits: every value is exact in a float, and both 0 and 1 can come out.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float RandomGenerator::Range(float min, float max) {
    // Written as a negation so that a NaN bound returns min too.
    if (!(max > min)) return min;
    const float v = min + (max - min) * Value();
    return v > max ? max : v;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracting in 64 bits keeps a wide range from overflowing int. For a span of 10 the limit
    // below is 4294967290, so the top six draws are redrawn.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Rejection of the biased tail keeps every value equally likely.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    uint32_t r;
    do {
        r = NextUInt();
    } while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + r % span);
}

Vector3 RandomGenerator::InsideUnitSphere() {
    for (;;) {
        Vector3 v(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (v.SqrMagnitude() <= 1.f) return v;
    }
}

Vector3 RandomGenerator::OnUnitSphere() {
    for (;;) {
        Vector3 v = InsideUnitSphere();
        const float sq = v.SqrMagnitude();
        // Points within 0.01 of the centre are redrawn, since dividing by a tiny length magnifies
        // rounding and a zero one has no direction.
        if (sq > 1e-4f) return v / std::sqrt(sq);
    }
}

Vector2 RandomGenerator::InsideUnitCircle() {
    for (;;) {
        Vector2 v(Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (v.SqrMagnitude() <= 1.f) return v;
    }
}

RandomGenerator& Random::Shared() {
    static RandomGenerator shared;
    return shared;
}

}  // namespace engine
