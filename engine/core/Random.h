#pragma once
// Seedable random numbers. `Random` is the one shared source; `RandomGenerator` is for code that
// owns its own sequence. The sequence for a seed is the same on every platform (our own
// distributions over xoshiro128**).

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RandomGenerator {
public:
    explicit RandomGenerator(uint32_t seed = 0x5eed1234u) { Seed(seed); }
    void Seed(uint32_t seed);

    uint32_t NextUInt();
    // [0, 1], both ends included.
    float Value();
    // [min, max], both ends included; min when max <= min.
    float Range(float min, float max);
    // [min, max), maximum excluded; min when max <= min.
    int Range(int min, int max);
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Vector2 InsideUnitCircle();

private:
    uint32_t m_state[4];
};

class Random {
public:
    static void Seed(uint32_t seed) { Shared().Seed(seed); }
    static float Value() { return Shared().Value(); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    static int Range(int min, int max) { return Shared().Range(min, max); }
    static Vector3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }
    static Vector3 OnUnitSphere() { return Shared().OnUnitSphere(); }
    static Vector2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
    static RandomGenerator& Shared();
};

}  // namespace engine
