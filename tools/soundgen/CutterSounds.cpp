// Sounds of the placed cutters: the motor spinning up (a whine that rises over 1.2 s), spinning
// down (the same falling over 1.2 s), the laser cutter's running hum (an electric buzz with a
// slow pulse) and the blade cutter's running whir (the motor with the blades' chopping air).

#include <cmath>

#include "tools/soundgen/Sounds.h"

namespace soundgen {
namespace {

// The motor's tone at a share `speed` (0..1) of its full turn rate: a whine with two harmonics
// and a little noise.
double Motor(double& phase, double speed, LowPass& grit, Noise& noise) {
    const double f = 90 + 330 * speed;
    phase += 2 * kPi * f / kRate;
    return speed * (std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.15 * std::sin(3 * phase)) +
           0.25 * speed * grit.Step(noise.White());
}

// The motor from standstill to full speed over `length` (or back, `rising` false).
Buffer Spin(double length, bool rising, uint32_t seed) {
    Buffer b = Silence(length);
    Noise noise(seed);
    LowPass grit(1800);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate / length;
        const double speed = rising ? std::sqrt(t) : (1 - t) * (1 - t);
        b[i] = Motor(phase, speed, grit, noise);
    }
    Normalize(b, 0.6);
    FadeEnds(b, 0.01, 0.05);
    return b;
}

// One second of the laser's hum: a buzz at 120 Hz and its odd harmonics, pulsing four times.
Buffer LaserHumLoop() {
    const double loop = 1.0, overlap = 0.05;
    Buffer b = Silence(loop + overlap);
    Noise noise(3201);
    HighPass hiss(5000);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double pulse = 0.8 + 0.2 * std::sin(2 * kPi * 4 * t);
        const double buzz = std::sin(2 * kPi * 120 * t) + 0.4 * std::sin(2 * kPi * 360 * t) + 0.2 * std::sin(2 * kPi * 600 * t);
        b[i] = pulse * buzz + 0.1 * hiss.Step(noise.White());
    }
    MakeLoop(b, overlap);
    Normalize(b, 0.45);
    return b;
}

// One second of the blades at speed: the motor at full speed and the whoosh of each blade
// passing, four blades at 1.67 turns a second.
Buffer BladesWhirLoop() {
    const double loop = 1.0, overlap = 0.05;
    Buffer b = Silence(loop + overlap);
    Noise noise(3202);
    LowPass grit(1800);
    BandPass air(900, 1.2);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double chop = 0.5 + 0.5 * std::sin(2 * kPi * 4 * (1 / 0.6) * t);
        b[i] = 0.6 * Motor(phase, 1.0, grit, noise) + chop * chop * air.Step(noise.White()) * 2.0;
    }
    MakeLoop(b, overlap);
    Normalize(b, 0.5);
    return b;
}

}  // namespace

void AddCutterSounds(std::vector<Sound>& out) {
    out.push_back({"Items/CutterSpinUp.wav", Spin(1.2, true, 3211)});
    out.push_back({"Items/CutterSpinDown.wav", Spin(1.2, false, 3212)});
    out.push_back({"Items/CutterLaserHum.wav", LaserHumLoop(), true});
    out.push_back({"Items/CutterBladesWhir.wav", BladesWhirLoop(), true});
}

}  // namespace soundgen
