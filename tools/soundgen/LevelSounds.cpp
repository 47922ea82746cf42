// The alley's props: planks splitting off a barricade, the iron gate swinging, the padlock
// snapping shut and springing open, and the sparks of a torn cable over a puddle.

#include <cmath>

#include "tools/soundgen/Sounds.h"

namespace soundgen {
namespace {

constexpr double kPropPeak = 0.75;

// Wood giving way: a low crack, a splintering rattle and a plank knocking down.
Buffer PlankSplit(uint32_t seed, double pitch) {
    Buffer b = Swoosh(0.12, 900 * pitch, 2400 * pitch, 2.0, seed);
    Mix(b, Ring({{380 * pitch, 0.9, 0.05}, {870 * pitch, 0.5, 0.03}}, 0.3, 0.8, seed + 1), 0.0);
    Noise noise(seed + 2);
    for (int i = 0; i < 7; ++i)
        Mix(b, Click(1500 * pitch * noise.Uniform(0.8, 1.3), 0.006, seed + 3 + i), 0.04 + 0.03 * i, noise.Uniform(0.2, 0.5));
    ThudDef knock;
    knock.length = 0.2;
    knock.pitchStart = 180 * pitch;
    knock.pitchEnd = 90;
    knock.seed = seed + 20;
    Mix(b, Thud(knock), 0.32, 0.8);
    FadeEnds(b, 0.0005, 0.03);
    Normalize(b, kPropPeak);
    return b;
}

// Rusty hinges: a slow creak of two gliding tones with a scrape, and the leaf's clang at the end.
Buffer GateSwing() {
    const double length = 1.4;
    Buffer b = Silence(length);
    Noise noise(4101);
    double phase1 = 0, phase2 = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double wobble = 1.0 + 0.05 * std::sin(2 * kPi * 3.1 * t) + 0.02 * noise.Uniform(-1, 1);
        phase1 += 2 * kPi * Ramp(t, 0, 310, 1.15, 420) * wobble / kRate;
        phase2 += 2 * kPi * Ramp(t, 0, 470, 1.15, 640) * wobble / kRate;
        const double grain = 0.6 + 0.4 * std::sin(2 * kPi * 23 * t);  // the stick-slip of the hinge
        b[i] = (0.5 * std::sin(phase1) + 0.3 * std::sin(phase2)) * grain * Bell(t, 0.0, 1.2);
    }
    Mix(b, Swoosh(1.1, 700, 1500, 3.0, 4102), 0.05, 0.25);
    Mix(b, Ring({{520, 1.0, 0.3}, {1310, 0.6, 0.2}, {2270, 0.35, 0.12}}, 0.3, 1.0, 4103), 1.1, 0.9);
    FadeEnds(b, 0.01, 0.05);
    Normalize(b, kPropPeak);
    return b;
}

// A padlock: the shackle snapping home, or the spring releasing it with a rattle.
Buffer Padlock(bool open) {
    Buffer b = Ring({{2600, 0.8, 0.03}, {4700, 0.5, 0.02}}, open ? 0.5 : 0.25, 1.2, open ? 4201 : 4202);
    Mix(b, Click(3400, 0.004, 4203), 0.0, 0.9);
    if (open) {
        Mix(b, Ring({{1900, 0.6, 0.05}, {3100, 0.4, 0.03}}, 0.3, 0.6, 4204), 0.12, 0.6);
        Mix(b, Click(2800, 0.005, 4205), 0.3, 0.5);
    }
    FadeEnds(b, 0.0005, 0.02);
    Normalize(b, kPropPeak * 0.8);
    return b;
}

// Sparks jumping from a torn cable: crackling bursts over a low mains hum.
Buffer Sparks(uint32_t seed) {
    const double length = 0.6;
    Buffer b = Silence(length);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        b[i] = 0.15 * std::sin(2 * kPi * 100 * t) * Bell(t, 0, length);
    }
    Noise noise(seed);
    for (int i = 0; i < 14; ++i)
        Mix(b, Click(noise.Uniform(3000, 7000), 0.002, seed + 1 + i), noise.Uniform(0.0, length - 0.05), noise.Uniform(0.3, 1.0));
    Mix(b, Swoosh(0.15, 4000, 6500, 1.5, seed + 30), 0.05, 0.5);
    FadeEnds(b, 0.002, 0.04);
    Normalize(b, kPropPeak);
    return b;
}

}  // namespace

void AddLevelSounds(std::vector<Sound>& out) {
    out.push_back({"Level/PlankSplit1.wav", PlankSplit(4001, 1.0), false});
    out.push_back({"Level/PlankSplit2.wav", PlankSplit(4011, 0.88), false});
    out.push_back({"Level/GateSwing.wav", GateSwing(), false});
    out.push_back({"Level/PadlockShut.wav", Padlock(false), false});
    out.push_back({"Level/PadlockOpen.wav", Padlock(true), false});
    out.push_back({"Level/Sparks1.wav", Sparks(4301), false});
    out.push_back({"Level/Sparks2.wav", Sparks(4321), false});
}

}  // namespace soundgen
