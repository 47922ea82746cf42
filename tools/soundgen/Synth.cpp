/*
 * Turns recipes of numbers into mono buffers of doubles, one sample at a time. The composite
 * generators allocate a silent buffer, seed a private noise source, then run oscillators and noise
 * through filters and envelopes in a single loop. Filters and phases carry state from sample to
 * sample, so the samples must be computed in order, while nothing is shared between two calls. The
 * buffers come back at whatever level the sum reaches; callers layer them with Mix, trim the
 * length, and fade and scale the result.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

int Samples(double seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

Buffer Silence(double seconds) {
    // A negative duration gives an empty buffer instead of a huge size from the cast.
    return Buffer(static_cast<size_t>(std::max(0, Samples(seconds))), 0.0);
}

double Noise::White() {
    // The state must not be zero, or these shifts would return zero for good; the constructor
    // replaces a zero seed for that reason. Each call moves the stream on by one, so an extra call
    // in a generator changes all the noise after it.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return static_cast<double>(m_state) / 2147483648.0 - 1.0;
}

double Noise::Uniform(double lo, double hi) {
    return lo + (hi - lo) * (White() * 0.5 + 0.5);
}

void LowPass::SetCutoff(double cutoff) {
    // The coefficient stays between 0 and 1, which keeps the filter stable: 1000 Hz gives 1 -
    // exp(-0.285), about 0.25. The output value is left alone, so the cutoff can move in mid-sound
    // without a jump.
    m_a = 1.0 - std::exp(-2.0 * kPi * std::max(1.0, cutoff) / kRate);
}

void BandPass::Set(double centre, double q) {
    // The centre is held between 10 Hz and 9922.5 Hz, below half the sample rate, so sin(w) and
    // alpha stay positive and the filter stays stable. The history is kept, which lets Voice and
    // Swoosh retune while running.
    const double w = 2.0 * kPi * std::clamp(centre, 10.0, kRate * 0.45) / kRate;
    const double alpha = std::sin(w) / (2.0 * std::max(0.1, q));
    const double a0 = 1.0 + alpha;
    m_b0 = alpha / a0;
    m_b2 = -alpha / a0;
    m_a1 = -2.0 * std::cos(w) / a0;
    m_a2 = (1.0 - alpha) / a0;
}

double BandPass::Step(double x) {
    // The middle input coefficient of this filter is zero, so m_x1 is only a delay on the way to
    // m_x2. The older values must be shifted before the newer ones overwrite them.
    const double y = m_b0 * x + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
    m_x2 = m_x1;
    m_x1 = x;
    m_y2 = m_y1;
    m_y1 = y;
    return y;
}

double Decay(double t, double tau) {
    return t < 0 ? 0.0 : std::exp(-t / tau);
}

double AttackDecay(double t, double attack, double tau) {
    if (t < 0) return 0.0;
    // Both pieces meet at 1 when t equals `attack`. With an attack of 0 this branch is never
    // taken, so nothing is divided by zero.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

double Bell(double t, double start, double length) {
    if (t < start || t > start + length) return 0.0;
    return 0.5 - 0.5 * std::cos(2.0 * kPi * (t - start) / length);
}

double Ramp(double t, double t0, double v0, double t1, double v1) {
    // The two tests also cover t0 == t1, so the division below never sees a zero span.
    if (t <= t0) return v0;
    if (t >= t1) return v1;
    return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
}

void Mix(Buffer& dst, const Buffer& src, double offset, double gain) {
    const size_t start = static_cast<size_t>(std::max(0, Samples(offset)));
    // Growth follows the end of `src`, so a layer that runs over lengthens the sound; callers that
    // need a fixed length resize afterwards. Sums may pass 1 here, as nothing is clipped.
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0);
    for (size_t i = 0; i < src.size(); ++i) dst[start + i] += gain * src[i];
}

void Normalize(Buffer& b, double peak) {
    double most = 0.0;
    for (double s : b) most = std::max(most, std::fabs(s));
    if (most <= 0.0) return;
    for (double& s : b) s *= peak / most;
}

void FadeEnds(Buffer& b, double in, double out) {
    const size_t n = b.size();
    // A fade longer than the buffer is cut to its size, and a time of 0 leaves that end untouched.
    // Otherwise the outermost sample becomes exactly 0.
    const size_t fadeIn = std::min(n, static_cast<size_t>(Samples(in)));
    const size_t fadeOut = std::min(n, static_cast<size_t>(Samples(out)));
    for (size_t i = 0; i < fadeIn; ++i) b[i] *= static_cast<double>(i) / static_cast<double>(fadeIn);
    for (size_t i = 0; i < fadeOut; ++i)
        b[n - 1 - i] *= static_cast<double>(i) / static_cast<double>(fadeOut);
}

void MakeLoop(Buffer& b, double overlap) {
    const size_t x = static_cast<size_t>(Samples(overlap));
    // A buffer no longer than two overlaps is returned whole, without a cross-fade.
    if (x == 0 || b.size() <= 2 * x) return;
    const size_t n = b.size() - x;  // the loop's length
    for (size_t i = 0; i < x; ++i) {
        // Equal-power: the material is noisy, so the two halves are uncorrelated.
        const double w = 0.5 * kPi * static_cast<double>(i) / static_cast<double>(x);
        // At i = 0 the result is b[n], the sample that followed b[n - 1], so the wrap continues
        // the old waveform. With 10.5 s and an overlap of 0.5 s, n is 220500 and the loop lasts 10
        // s.
        b[i] = b[i] * std::sin(w) + b[n + i] * std::cos(w);
    }
    b.resize(n);
}

Buffer Voice(const VoiceDef& def) {
    Buffer out = Silence(def.length);
    Noise noise(def.seed);
    // The pitch drift has its own stream, so it does not take values from the breath noise.
    Noise drift(def.seed * 7919u + 13u);
    BandPass formant[3] = {{def.formants[0], 6}, {def.formants[1], 8}, {def.formants[2], 10}};
    LowPass wobble(3.0);
    LowPass breathTone(3000.0);
    double phase = 0.0;
    double roughPhase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double u = t / def.length;
        // Retuning costs a sine and a cosine per filter, so it happens every 64 samples, about 345
        // times a second. It also runs at i = 0, before the first Step.
        if (i % 64 == 0) {
            for (int k = 0; k < 3; ++k) {
                const double end = def.formantsEnd[k] > 0 ? def.formantsEnd[k] : def.formants[k];
                formant[k].Set(def.formants[k] + (end - def.formants[k]) * u, 5.0 + 2.5 * k);
            }
        }
        const double w = wobble.Step(drift.White()) * 8.0;
        const double pitch =
            (def.pitchStart + (def.pitchEnd - def.pitchStart) * u) *
            (1.0 + def.pitchWobble * w + def.vibratoDepth * std::sin(2 * kPi * def.vibratoRate * t));
        // Phase is accumulated in cycles because the pitch changes with time; computing it from
        // pitch times t would bend the glide.
        phase += pitch / kRate;
        phase -= std::floor(phase);
        // Glottal pulse: a sharp closing edge rich in harmonics, softened by a one-pole shape.
        const double glottal = phase < 0.6 ? std::sin(kPi * phase / 0.6) : 0.0;
        // The squared pulse averages 0.6 * 0.5 = 0.3 over a cycle, so subtracting 0.3 removes the
        // constant offset.
        const double source = glottal * glottal - 0.3 + def.breath * breathTone.Step(noise.White()) * 1.5;
        roughPhase += def.roughRate * (1.0 + 0.3 * w) / kRate;
        const double rough = 1.0 - def.roughness * (0.5 + 0.5 * std::sin(2 * kPi * roughPhase));
        double s = 0.0;
        s += formant[0].Step(source) * 1.0;
        s += formant[1].Step(source) * 0.6;
        s += formant[2].Step(source) * 0.25;
        const double env = std::min(1.0, t / def.attack) * std::min(1.0, (def.length - t) / def.release);
        out[i] = s * rough * std::max(0.0, env);
    }
    return out;
}

Buffer Thud(const ThudDef& def) {
    Buffer out = Silence(def.length);
    Noise noise(def.seed);
    LowPass tone(def.noiseCutoff);
    LowPass tone2(def.noiseCutoff);
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch falls faster than the body fades. With the defaults, the gap of 85 Hz has
        // shrunk to about 31 Hz after 0.03 s, giving 86 Hz.
        const double pitch = def.pitchEnd + (def.pitchStart - def.pitchEnd) * std::exp(-t / (def.tau * 0.6));
        phase += 2 * kPi * pitch / kRate;
        const double body = std::sin(phase) * AttackDecay(t, 0.002, def.tau);
        const double grit =
            tone2.Step(tone.Step(noise.White())) * def.noise * 3.0 * AttackDecay(t, 0.001, def.noiseTau);
        out[i] = body + grit;
    }
    // No fade-in, which would blunt the strike. The fade-out takes at most a fifth of a short
    // sound.
    FadeEnds(out, 0.0, std::min(0.02, def.length * 0.2));
    return out;
}

Buffer Ring(const std::vector<Partial>& partials, double length, double click, uint32_t seed) {
    Buffer out = Silence(length);
    Noise noise(seed);
    HighPass bright(2500.0);
    std::vector<double> phases(partials.size());
    // Random starting phases keep the partials from all peaking together. They are drawn before
    // the click's noise, so adding a partial changes the click too.
    for (double& p : phases) p = noise.Uniform(0, 2 * kPi);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double s = bright.Step(noise.White()) * click * Decay(t, 0.003);
        for (size_t k = 0; k < partials.size(); ++k)
            s += partials[k].gain * std::sin(phases[k] + 2 * kPi * partials[k].freq * t) *
                 AttackDecay(t, 0.0008, partials[k].tau);
        out[i] = s;
    }
    FadeEnds(out, 0.0, std::min(0.03, length * 0.2));
    return out;
}

Buffer Swoosh(double length, double f0, double f1, double q, uint32_t seed) {
    Buffer out = Silence(length);
    Noise noise(seed);
    BandPass band(f0, q);
    BandPass band2(f0, q);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double u = t / length;
        if (i % 32 == 0) {
            // The sweep is geometric, even in pitch: from 1200 to 500 Hz it passes 775 Hz halfway,
            // not 850. Both ends must be above zero.
            const double f = f0 * std::pow(f1 / f0, u);
            band.Set(f, q);
            band2.Set(f, q);
        }
        out[i] = band2.Step(band.Step(noise.White())) * Bell(t, 0.0, length);
    }
    return out;
}

Buffer Shot(const ShotDef& def) {
    Buffer out = Silence(def.length);
    Noise noise(def.seed);
    LowPass crackTone(def.crackCutoff);
    LowPass tailTone(def.tailCutoff);
    LowPass tailTone2(def.tailCutoff);
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Crack and tail filter the same noise value, so they sound like one blast.
        const double n = noise.White();
        const double crack = crackTone.Step(n) * def.crack * AttackDecay(t, 0.0005, def.crackTau);
        // The thump starts at 1.4 times `bodyPitch` and settles at 0.6 times: 154 Hz down to 66 Hz
        // for 110.
        const double pitch = def.bodyPitch * (0.6 + 0.8 * std::exp(-t / 0.02));
        phase += 2 * kPi * pitch / kRate;
        const double body = std::sin(phase) * def.body * AttackDecay(t, 0.001, def.bodyTau);
        const double tail =
            tailTone2.Step(tailTone.Step(n)) * def.tail * 4.0 * AttackDecay(t, 0.004, def.tailTau);
        out[i] = crack + body + tail;
    }
    // Mixed in before the fade, so the fade falls on the final end even if the click lengthens the
    // buffer.
    if (def.mechanism > 0) Mix(out, Click(2400, 0.004, def.seed + 1), def.length * 0.35, def.mechanism);
    FadeEnds(out, 0.0, std::min(0.05, def.length * 0.2));
    return out;
}

Buffer Click(double freq, double tau, uint32_t seed) {
    // After eight time constants the level is about 0.0003, so the end needs no fade.
    const double length = std::max(0.01, tau * 8);
    Buffer out = Silence(length);
    Noise noise(seed);
    BandPass band(freq, 4);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[i] = (band.Step(noise.White()) * 2.0 + 0.6 * std::sin(2 * kPi * freq * t)) * Decay(t, tau);
    }
    return out;
}

}  // namespace soundgen
