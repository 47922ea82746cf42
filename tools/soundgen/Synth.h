#pragma once
// Small deterministic synthesis kit for the game's sound effects: a seeded noise source, filters,
// envelopes, oscillators and a few composite voices (a throat, a thud, a ringing body). Everything
// runs in double precision on plain IEEE arithmetic, so one build writes the same samples as another.

#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kRate = 22050;  // Hz, every sound
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<double>;

// Samples for a duration in seconds.
int Samples(double seconds);
Buffer Silence(double seconds);

// xorshift32: the same stream on every platform for one seed.
class Noise {
public:
    explicit Noise(uint32_t seed) : m_state(seed ? seed : 0x9E3779B9u) {}
    double White();  // uniform in [-1, 1)
    double Uniform(double lo, double hi);

private:
    uint32_t m_state;
};

// One-pole low-pass; `cutoff` Hz.
class LowPass {
public:
    explicit LowPass(double cutoff) { SetCutoff(cutoff); }
    void SetCutoff(double cutoff);
    double Step(double x) { return m_y += m_a * (x - m_y); }

private:
    double m_a = 0.0;
    double m_y = 0.0;
};

// One-pole high-pass; `cutoff` Hz.
class HighPass {
public:
    explicit HighPass(double cutoff) : m_low(cutoff) {}
    void SetCutoff(double cutoff) { m_low.SetCutoff(cutoff); }
    double Step(double x) { return x - m_low.Step(x); }

private:
    LowPass m_low;
};

// Resonant band-pass (biquad, constant 0 dB peak gain); centre Hz and quality factor.
class BandPass {
public:
    BandPass(double centre, double q) { Set(centre, q); }
    void Set(double centre, double q);
    double Step(double x);

private:
    double m_b0 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// Envelope shapes, t in seconds.
double Decay(double t, double tau);                       // exp(-t / tau), 0 before 0
double AttackDecay(double t, double attack, double tau);  // linear rise, then exponential fall
double Bell(double t, double start, double length);       // raised cosine over [start, start + length]
double Ramp(double t, double t0, double v0, double t1, double v1);  // linear, held outside

// Adds `src` into `dst` from `offset` seconds on, times `gain`; `dst` grows when needed.
void Mix(Buffer& dst, const Buffer& src, double offset, double gain = 1.0);
// Scales so the largest magnitude is `peak`; a silent buffer stays silent.
void Normalize(Buffer& b, double peak);
// Short fades at both ends so no sound starts or stops with a click.
void FadeEnds(Buffer& b, double in, double out);
// Makes `b` loop without a seam: its last `overlap` seconds are cross-faded into its start and cut
// off, so the sample after the last is the first.
void MakeLoop(Buffer& b, double overlap);

// A voiced throat: glottal pulses at a pitch contour through formant resonators, with breath noise
// and roughness. Every contour is a function of time in seconds over the sound's length.
struct VoiceDef {
    double length = 1.0;                    // seconds
    double pitchStart = 90, pitchEnd = 70;  // Hz, linear glide
    double pitchWobble = 0.04;              // relative depth of a slow random drift
    double vibratoRate = 5, vibratoDepth = 0.02;
    double roughness = 0.3;                 // 0..1 amplitude modulation at `roughRate`
    double roughRate = 28;                  // Hz: the growl of a damaged throat
    double breath = 0.25;                   // 0..1 noise in the resonators
    double formants[3] = {450, 850, 2500};  // Hz, the vowel
    double formantsEnd[3] = {0, 0, 0};      // Hz; 0 keeps the start's value
    double attack = 0.08, release = 0.25;   // seconds
    uint32_t seed = 1;
};
Buffer Voice(const VoiceDef& def);

// A blunt hit: a sine whose pitch falls from `pitchStart` to `pitchEnd`, with a low-passed noise burst.
struct ThudDef {
    double length = 0.2;
    double pitchStart = 140, pitchEnd = 55;  // Hz
    double tau = 0.05;                       // seconds, the body's decay
    double noise = 0.5, noiseCutoff = 1200, noiseTau = 0.02;
    uint32_t seed = 2;
};
Buffer Thud(const ThudDef& def);

// A struck hard body: decaying partials (Hz, relative gains, decay seconds) and a click.
struct Partial {
    double freq, gain, tau;
};
Buffer Ring(const std::vector<Partial>& partials, double length, double click, uint32_t seed);

// Band-passed noise with a centre sweeping from `f0` to `f1` under a bell envelope: a swoosh, a scrape.
Buffer Swoosh(double length, double f0, double f1, double q, uint32_t seed);

// A gun's report: a sharp noise crack, a low thump and a low-passed tail.
struct ShotDef {
    double length = 0.5;
    double crack = 1.0, crackTau = 0.012, crackCutoff = 6000;
    double body = 0.8, bodyPitch = 110, bodyTau = 0.04;
    double tail = 0.5, tailTau = 0.12, tailCutoff = 900;
    double mechanism = 0.15;  // the action's click after the report
    uint32_t seed = 3;
};
Buffer Shot(const ShotDef& def);

// A mechanical click: a very short resonant tick at `freq` Hz.
Buffer Click(double freq, double tau, uint32_t seed);

}  // namespace soundgen
