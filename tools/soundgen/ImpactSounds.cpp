// What a bullet or a thrown object sounds like on each kind of surface, two takes each.

#include <cmath>
#include <string>

#include "tools/soundgen/Sounds.h"

namespace soundgen {
namespace {

// Every surface is scaled to this one peak, so the mix gains inside Impact only set the balance
// between the layers of a single sound.
constexpr double kImpactPeak = 0.7;

// A short burst of band-passed noise: the crack of a hard, grainy surface.
Buffer Burst(double length, double centre, double q, double tau, uint32_t seed) {
    Buffer b = Silence(length);
    Noise noise(seed);
    BandPass band(centre, q);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The envelope is applied after the filter; enveloping the noise first would let the
        // filter smear the 0.5 ms attack.
        b[i] = band.Step(noise.White()) * 2.0 * AttackDecay(t, 0.0005, tau);
    }
    return b;
}

// Small pieces falling after the hit: scattered short ticks.
Buffer Debris(double length, double centre, int count, uint32_t seed) {
    Buffer b = Silence(length);
    Noise noise(seed);
    for (int i = 0; i < count; ++i) {
        // Ticks start from 0.03 s, after the hit itself, up to 0.05 s before the end: a length of
        // 0.3 gives 0.03 to 0.25. The length must stay above 0.08 or the range turns negative.
        const double at = 0.03 + noise.Uniform(0, length - 0.08);
        Mix(b, Click(centre * noise.Uniform(0.8, 1.25), 0.004, seed + 1 + i), at, noise.Uniform(0.15, 0.45));
    }
    // Holds the result to the asked length even if a late tick ran past it.
    b.resize(static_cast<size_t>(Samples(length)));
    return b;
}

Buffer Impact(const std::string& surface, int take) {
    // The seed depends only on the name and take, so a rebuild repeats the same noise. Glass, take
    // 0, gives 3000 + 5 * 13 + 71 = 3136, and take 1 gives 3233. The length term separates names
    // with the same first letter, such as Water and Wood. Layers add small offsets to avoid
    // sharing one noise sequence.
    const uint32_t seed = 3000 + static_cast<uint32_t>(take) * 97 +
                          static_cast<uint32_t>(surface.size()) * 13 + static_cast<uint32_t>(surface[0]);
    const double v = take == 0 ? 1.0 : 1.12;  // the second take a little higher
    Buffer b;
    if (surface == "Concrete") {
        b = Burst(0.3, 1800 * v, 1.2, 0.012, seed);
        Mix(b, Debris(0.3, 2600 * v, 5, seed + 10), 0.0, 0.8);
    } else if (surface == "Metal") {
        b = Ring(
            {{1250 * v, 1.0, 0.12}, {2890 * v, 0.7, 0.08}, {4180 * v, 0.45, 0.05}, {6330 * v, 0.2, 0.03}},
            0.4, 1.0, seed);
    } else if (surface == "Glass") {
        b = Ring({{3300 * v, 0.6, 0.04}, {5100 * v, 0.5, 0.03}, {7400 * v, 0.3, 0.02}}, 0.45, 1.2, seed);
        Mix(b, Debris(0.45, 5500 * v, 9, seed + 10), 0.04, 1.2);
    } else if (surface == "Wood") {
        b = Burst(0.22, 600 * v, 3, 0.02, seed);
        Mix(b, Ring({{420 * v, 0.8, 0.04}, {980 * v, 0.4, 0.025}}, 0.22, 0.5, seed + 1), 0.0);
    } else if (surface == "Water") {
        b = Burst(0.4, 900 * v, 0.7, 0.06, seed);
        // Bubbles: short rising tones.
        Noise noise(seed + 5);
        for (int i = 0; i < 5; ++i) {
            // One bubble per 0.05 s step, shifted by up to 0.03 s. The last starts by 0.26 and
            // ends by 0.31, inside the 0.4 s burst.
            const double at = 0.03 + 0.05 * i + noise.Uniform(0, 0.03);
            const double f0 = noise.Uniform(350, 700) * v;
            Buffer bubble = Silence(0.05);
            double phase = 0;
            for (size_t k = 0; k < bubble.size(); ++k) {
                const double t = static_cast<double>(k) / kRate;
                // The pitch climbs by 30% over the bubble, for example from 500 to 650 Hz. Phase
                // is summed per sample because putting the changing frequency straight into sin(2
                // * kPi * f * t) would double the rise.
                phase += 2 * kPi * f0 * (1 + 6 * t) / kRate;
                bubble[k] = std::sin(phase) * Bell(t, 0, 0.05);
            }
            Mix(b, bubble, at, 0.4);
        }
    } else if (surface == "Fabric") {
        ThudDef d;
        d.length = 0.18;
        d.pitchStart = 160 * v;
        // The end pitch ignores `v`, so the second take differs only in where its fall begins.
        d.pitchEnd = 80;
        d.tau = 0.02;
        d.noise = 0.9;
        d.noiseCutoff = 700;
        d.seed = seed;
        b = Thud(d);
    } else if (surface == "Paper") {
        b = Burst(0.25, 3500 * v, 0.8, 0.01, seed);
        Mix(b, Debris(0.25, 4200 * v, 8, seed + 10), 0.0, 0.9);
    } else if (surface == "Ceramic") {
        b = Ring({{2450 * v, 0.8, 0.05}, {4020 * v, 0.6, 0.035}, {6100 * v, 0.3, 0.02}}, 0.35, 1.0, seed);
        Mix(b, Burst(0.35, 3000 * v, 1.5, 0.008, seed + 1), 0.0, 0.8);
        Mix(b, Debris(0.35, 4000 * v, 5, seed + 10), 0.05, 0.8);
    } else if (surface == "Body") {
        ThudDef d;
        d.length = 0.28;
        d.pitchStart = 120 * v;
        d.pitchEnd = 55;
        d.tau = 0.04;
        d.noise = 0.8;
        d.noiseCutoff = 900;
        d.seed = seed;
        b = Thud(d);
        Mix(b, Swoosh(0.12, 1600 * v, 500, 2.5, seed + 1), 0.01, 0.7);  // the wet squelch
    } else {  // Default: a plain dull hit that fits any surface
        // Any name without a branch above lands here too, so a misspelled surface gets this sound
        // and raises no error.
        b = Burst(0.2, 1200 * v, 1.5, 0.015, seed);
        Mix(b, Click(800 * v, 0.01, seed + 1), 0.0, 0.5);
    }
    // Fading comes first so that the peak is measured on what remains; the other order could leave
    // a hit that peaks in its first samples below kImpactPeak.
    FadeEnds(b, 0.0005, 0.02);
    Normalize(b, kImpactPeak);
    return b;
}

}  // namespace

// These names must match the strings compared in Impact exactly, and they also become file names.
// The list is built on the first call and the reference stays valid until the program exits.
const std::vector<std::string>& SurfaceNames() {
    static const std::vector<std::string> kNames = {"Default", "Body",  "Ceramic", "Concrete", "Fabric",
                                                    "Glass",   "Metal", "Paper",   "Water",    "Wood"};
    return kNames;
}

// Takes count from 0 in code but from 1 in file names: take 0 of Glass becomes Impacts/Glass1.wav.
void AddImpactSounds(std::vector<Sound>& out) {
    for (const std::string& surface : SurfaceNames())
        for (int take = 0; take < 2; ++take)
            out.push_back(
                {"Impacts/" + surface + std::to_string(take + 1) + ".wav", Impact(surface, take), false});
}

// A new group of sounds stays out of the result until its Add function is called here.
std::vector<Sound> AllSounds() {
    std::vector<Sound> out;
    AddZombieSounds(out);
    AddPlayerSounds(out);
    AddWeaponSounds(out);
    AddImpactSounds(out);
    AddMusicSounds(out);
    AddCitySounds(out);
    AddIngameBuySounds(out);
    AddCasinoSounds(out);
    AddItemSounds(out);
    AddTurretSounds(out);
    AddLevelSounds(out);
    AddCutterSounds(out);
    AddMineSounds(out);
    return out;
}

}  // namespace soundgen
