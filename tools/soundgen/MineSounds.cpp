// Sounds of the mine and the mini mortar: the ring's ping at each pulse, the mine's count-down
// beeps and its blast, the mortar's whirr as it unfolds and folds, and the hollow thump of a shell
// leaving its tube.

#include <cmath>

#include "tools/soundgen/Sounds.h"

namespace soundgen {
namespace {

// A soft sonar ping: a sine that rings down, with a touch of its octave.
Buffer Ping(double pitch) {
    Buffer b = Silence(0.6);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += 2 * kPi * pitch * (1.0 - 0.05 * t) / kRate;
        b[i] = (std::sin(phase) + 0.25 * std::sin(2 * phase)) * AttackDecay(t, 0.003, 0.15);
    }
    Normalize(b, 0.5);
    FadeEnds(b, 0.001, 0.05);
    return b;
}

// The count-down: beeps that come faster and higher, over about a second.
Buffer CountDown() {
    Buffer b = Silence(1.0);
    const double starts[] = {0.0, 0.3, 0.52, 0.68, 0.8, 0.88};
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double gain = 0, f = 1500;
        for (int k = 0; k < 6; ++k) {
            if (t >= starts[k] && t < starts[k] + 0.07) {
                gain = Bell(t, starts[k], 0.07);
                f = 1500 + 150 * k;
            }
        }
        phase += 2 * kPi * f / kRate;
        b[i] = gain * std::sin(phase);
    }
    Normalize(b, 0.6);
    return b;
}

// A sharp blast: a short crack, a low thump and a shorter rumble than a grenade's.
Buffer MineBlast() {
    Buffer b = Silence(1.3);
    Noise noise(3201);
    LowPass rumble(220);
    LowPass crack(5000);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += 2 * kPi * 60 * (0.45 + 0.55 * std::exp(-t / 0.06)) / kRate;
        b[i] = std::sin(phase) * AttackDecay(t, 0.002, 0.16) +
               0.9 * crack.Step(noise.White()) * AttackDecay(t, 0.0005, 0.04) +
               2.5 * rumble.Step(noise.White()) * AttackDecay(t, 0.01, 0.35);
    }
    Normalize(b, 0.95);
    FadeEnds(b, 0.001, 0.1);
    return b;
}

// A motor's whirr rising (unfolding) or falling (folding), ending in a click.
Buffer Whirr(bool rising) {
    const double length = 0.8;
    Buffer b = Silence(length);
    Noise noise(rising ? 3202 : 3203);
    BandPass click(2500, 1.5);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double u = t / 0.65;
        const double f = rising ? 180 + 220 * u : 400 - 220 * u;
        phase += 2 * kPi * f / kRate;
        const double motor =
            t < 0.65 ? (0.6 * std::sin(phase) + 0.4 * std::sin(3 * phase)) * Bell(t, 0, 0.65) : 0;
        const double clack =
            t >= 0.66 ? click.Step(noise.White()) * AttackDecay(t - 0.66, 0.001, 0.02) * 3 : 0;
        b[i] = motor * 0.5 + clack;
    }
    Normalize(b, 0.5);
    FadeEnds(b, 0.002, 0.02);
    return b;
}

// A shell leaving its tube: a hollow low pop and a puff of air.
Buffer TubeThump() {
    Buffer b = Silence(0.5);
    Noise noise(3204);
    BandPass air(900, 0.8);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += 2 * kPi * 140 * (0.6 + 0.4 * std::exp(-t / 0.03)) / kRate;
        b[i] = std::sin(phase) * AttackDecay(t, 0.002, 0.07) +
               0.7 * air.Step(noise.White()) * AttackDecay(t, 0.003, 0.08);
    }
    Normalize(b, 0.8);
    FadeEnds(b, 0.001, 0.05);
    return b;
}

}  // namespace

void AddMineSounds(std::vector<Sound>& out) {
    out.push_back({"Items/MinePing.wav", Ping(880)});
    out.push_back({"Items/MineCountDown.wav", CountDown()});
    out.push_back({"Items/MineBlast.wav", MineBlast()});
    out.push_back({"Items/MortarPing.wav", Ping(660)});
    out.push_back({"Items/MortarDeploy.wav", Whirr(true)});
    out.push_back({"Items/MortarFold.wav", Whirr(false)});
    out.push_back({"Items/MortarFire.wav", TubeThump()});
}

}  // namespace soundgen
