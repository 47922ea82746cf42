// Sounds of the thrown gadgets: a grenade's blast (and the smaller one of a cluster's bomblets),
// the hiss of a lit fuse, and the bait's call, a beeping chirp that repeats while it lies. A
// grenade's bounces and a sticky grenade's hold sound by the surface they strike (the impacts).

#include <cmath>

#include "tools/soundgen/Sounds.h"

namespace soundgen {
namespace {

// A deep boom: a falling low thump, a burst of noise and a rumbling tail (effects last at most
// 1.5 s).
Buffer Blast(double length, double pitch, double size, uint32_t seed) {
    Buffer b = Silence(length);
    Noise noise(seed);
    LowPass rumble(260 * size);
    LowPass burst(3500);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = pitch * (0.4 + 0.6 * std::exp(-t / 0.08));
        phase += 2 * kPi * f / kRate;
        const double thump = std::sin(phase) * AttackDecay(t, 0.004, 0.18 * size);
        const double crack = burst.Step(noise.White()) * AttackDecay(t, 0.001, 0.05);
        const double tail = rumble.Step(noise.White()) * 3.0 * AttackDecay(t, 0.01, 0.45 * size);
        b[i] = thump + 0.8 * crack + tail;
    }
    Normalize(b, 0.95);
    FadeEnds(b, 0.001, 0.1);
    return b;
}

// One second of a lit fuse: high noise that sputters.
Buffer FuseLoop() {
    const double loop = 1.0, overlap = 0.1;
    Buffer b = Silence(loop + overlap);
    Noise noise(3101);
    HighPass hiss(4500);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double sputter = 0.7 + 0.3 * std::sin(2 * kPi * 13 * t) * std::sin(2 * kPi * 4 * t);
        b[i] = hiss.Step(noise.White()) * sputter;
    }
    MakeLoop(b, overlap);
    Normalize(b, 0.35);
    return b;
}

// One second of the bait's call: two rising chirps, then quiet.
Buffer BaitCallLoop() {
    const double loop = 1.0, overlap = 0.05;
    Buffer b = Silence(loop + overlap);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double gain = 0, f = 1200;
        for (double start : {0.0, 0.18}) {
            if (t >= start && t < start + 0.12) {
                gain = Bell(t, start, 0.12);
                f = 1100 + 1400 * (t - start) / 0.12;
            }
        }
        phase += 2 * kPi * f / kRate;
        b[i] = gain * (std::sin(phase) + 0.3 * std::sin(2 * phase));
    }
    MakeLoop(b, overlap);
    Normalize(b, 0.6);
    return b;
}

}  // namespace

void AddItemSounds(std::vector<Sound>& out) {
    out.push_back({"Items/GrenadeBlast.wav", Blast(1.5, 70, 1.0, 3001)});
    out.push_back({"Items/GrenadeSmallBlast.wav", Blast(1.2, 110, 0.6, 3002)});
    out.push_back({"Items/GrenadeFuse.wav", FuseLoop(), true});
    out.push_back({"Items/BaitCall.wav", BaitCallLoop(), true});
}

}  // namespace soundgen
