// Level music: a loop that repeats without a seam, made of a drone, a plucked bass line, a muffled
// kick and a few bell notes over wind noise (tempo and pitches chosen so that every voice fits a
// whole number of bars in the loop); and the mission's two short end tunes.

#include <cmath>
#include <utility>
#include <vector>

#include "tools/soundgen/Sounds.h"

namespace soundgen {
namespace {

constexpr double kBeat = 0.625;  // seconds: 96 beats a minute
constexpr int kBeats = 16;       // four bars of four
constexpr double kLoop = kBeat * kBeats;
constexpr double kOverlap = 0.5;  // seconds of tail cross-faded into the start

double NoteHz(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// A low drone: a few detuned harmonics of `hz` through a slowly opening low-pass.
Buffer Drone(double hz, double length, uint32_t seed) {
    Buffer b = Silence(length);
    LowPass filter(300);
    Noise noise(seed);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double x = 0;
        for (int h = 1; h <= 6; ++h) x += std::sin(2 * kPi * hz * h * t * (1.0 + 0.0007 * h)) / h;
        x += 0.05 * noise.White();
        filter.SetCutoff(260 + 140 * (0.5 - 0.5 * std::cos(2 * kPi * t / kLoop)));
        b[i] = filter.Step(x);
    }
    return b;
}

// A plucked bass note: a decaying square-ish tone, low-passed.
Buffer Pluck(double hz, double length) {
    Buffer b = Silence(length);
    LowPass filter(500);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double x = std::sin(2 * kPi * hz * t) + 0.3 * std::sin(2 * kPi * hz * 3 * t);
        b[i] = filter.Step(x * AttackDecay(t, 0.004, 0.18));
    }
    return b;
}

// A short tune of bell notes (semitones from A4, start beats) over a soft pad on `padNote`, ringing out.
Buffer Stinger(const std::vector<std::pair<double, int>>& notes, int padNote, double length, uint32_t seed) {
    Buffer b = Silence(length);
    const double padHz = NoteHz(padNote);
    Buffer pad = Silence(length);
    for (size_t i = 0; i < pad.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        pad[i] = (std::sin(2 * kPi * padHz * t) + 0.4 * std::sin(2 * kPi * padHz * 1.5 * t)) * AttackDecay(t, 0.08, 0.9);
    }
    Mix(b, pad, 0, 0.35);
    for (const auto& [beat, note] : notes) {
        const double hz = NoteHz(note);
        Mix(b, Ring({{hz, 1.0, 0.9}, {hz * 2.0, 0.3, 0.4}, {hz * 3.01, 0.12, 0.2}}, length, 0.03, seed++),
            beat * 0.16, 0.5);
    }
    b.resize(static_cast<size_t>(Samples(length)));
    FadeEnds(b, 0.002, 0.15);
    Normalize(b, 0.7);
    return b;
}

}  // namespace

void AddMusicSounds(std::vector<Sound>& out) {
    const double length = kLoop + kOverlap;
    Buffer b = Silence(length);
    // A minor: the drone on A1 with its fifth.
    Mix(b, Drone(NoteHz(-36), length, 401), 0, 0.5);
    Mix(b, Drone(NoteHz(-29), length, 402), 0, 0.18);
    // The bass line in eighths: A, A, C, A | F, F, E, E | A, A, C, D | F, E, D, E (octave 2).
    const int line[16] = {-24, -24, -21, -24, -28, -28, -29, -29, -24, -24, -21, -19, -28, -29, -31, -29};
    for (int i = 0; i < kBeats * 2; ++i) {
        const int note = line[(i / 2) % 16];
        Mix(b, Pluck(NoteHz(note), 0.4), i * kBeat / 2, (i % 2 == 0) ? 0.45 : 0.3);
    }
    // A muffled kick on the first and third beat of each bar, like a slow heart.
    ThudDef kick;
    kick.length = 0.35;
    kick.pitchStart = 90;
    kick.pitchEnd = 40;
    kick.tau = 0.09;
    kick.noise = 0.2;
    kick.noiseCutoff = 400;
    for (int beat = 0; beat < kBeats; beat += 2) {
        kick.seed = 410 + static_cast<uint32_t>(beat);
        Mix(b, Thud(kick), beat * kBeat, 0.7);
    }
    // Bell notes, sparse and high: E5, C5 | D5 | E5, G5 | A4.
    const std::pair<double, int> bells[] = {{0.0, 7}, {2.5, 3}, {5.0, 5}, {7.5, 7}, {8.75, 10}, {14.0, 0}};
    uint32_t seed = 420;
    for (const auto& [beat, note] : bells) {
        const double hz = NoteHz(note);
        Mix(b, Ring({{hz, 1.0, 1.2}, {hz * 2.76, 0.35, 0.5}, {hz * 5.4, 0.12, 0.25}}, 2.0, 0.02, seed++),
            beat * kBeat, 0.12);
    }
    // Wind: band-passed noise swelling twice over the loop.
    Mix(b, Swoosh(kLoop / 2, 300, 700, 1.2, 430), 0, 0.08);
    Mix(b, Swoosh(kLoop / 2, 600, 250, 1.2, 431), kLoop / 2, 0.08);
    b.resize(static_cast<size_t>(Samples(length)));
    MakeLoop(b, kOverlap);
    Normalize(b, 0.7);
    out.push_back({"Music/Underpass.wav", std::move(b), true});

    // The mission's end: a rising A-major arpeggio for a success, a falling minor line for a failure.
    out.push_back({"Music/MissionSuccess.wav", Stinger({{0, 0}, {1, 4}, {2, 7}, {3, 12}, {3, 16}}, -24, 1.6, 440), false});
    out.push_back({"Music/MissionFailed.wav", Stinger({{0, 3}, {1.5, 0}, {3, -2}, {4.5, -5}}, -30, 1.8, 450), false});
}

}  // namespace soundgen
