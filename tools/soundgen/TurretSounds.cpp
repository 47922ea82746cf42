// Sounds of the placed sentry gun: its short, hard report, and the servo whine of its neck as it
// starts turning, while it turns (a seamless loop) and as it comes to rest.

#include <algorithm>
#include <cmath>

#include "tools/soundgen/Sounds.h"

namespace soundgen {
namespace {

// The servo's whine at `pitch` Hz with a gritty gear buzz; `gain(t)` shapes it.
template <class Gain>
Buffer Servo(double length, double pitchFrom, double pitchTo, uint32_t seed, Gain gain) {
    Buffer b = Silence(length);
    Noise noise(seed);
    LowPass grit(1800);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = pitchFrom + (pitchTo - pitchFrom) * (length > 0 ? t / length : 0);
        phase += 2 * kPi * f / kRate;
        const double tone = std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.15 * std::sin(3 * phase);
        const double buzz = grit.Step(noise.White()) * (0.6 + 0.4 * std::sin(2 * kPi * 45 * t));
        b[i] = gain(t) * (0.7 * tone + 0.5 * buzz);
    }
    return b;
}

Buffer TurretFire() {
    ShotDef shot;
    shot.length = 0.25;
    shot.crack = 1.0;
    shot.crackTau = 0.008;
    shot.crackCutoff = 7000;
    shot.body = 0.6;
    shot.bodyPitch = 150;
    shot.bodyTau = 0.025;
    shot.tail = 0.35;
    shot.tailTau = 0.06;
    shot.mechanism = 0.2;
    shot.seed = 4101;
    Buffer b = Shot(shot);
    Normalize(b, 0.8);
    FadeEnds(b, 0.0005, 0.03);
    return b;
}

Buffer AimStart() {
    Buffer b = Servo(0.25, 260, 420, 4102, [](double t) { return std::min(1.0, t / 0.2); });
    Normalize(b, 0.35);
    FadeEnds(b, 0.002, 0.0);
    return b;
}

Buffer AimLoop() {
    const double loop = 0.5, overlap = 0.05;
    Buffer b = Servo(loop + overlap, 420, 420, 4103, [](double) { return 1.0; });
    MakeLoop(b, overlap);
    Normalize(b, 0.35);
    return b;
}

Buffer AimStop() {
    Buffer b = Servo(0.25, 420, 240, 4104, [](double t) { return std::max(0.0, 1.0 - t / 0.25); });
    Normalize(b, 0.35);
    FadeEnds(b, 0.0, 0.01);
    return b;
}

}  // namespace

void AddTurretSounds(std::vector<Sound>& out) {
    out.push_back({"Items/TurretFire.wav", TurretFire()});
    out.push_back({"Items/TurretAimStart.wav", AimStart()});
    out.push_back({"Items/TurretAimLoop.wav", AimLoop(), true});
    out.push_back({"Items/TurretAimStop.wav", AimStop()});
}

}  // namespace soundgen
