// Zombie and player sounds: throats (groans, shouts, snarls, pain, death), bodies (steps, crawling,
// falling, vomiting) and the player's heart and pickups.

#include <cmath>
#include <string>

#include "tools/soundgen/Sounds.h"

namespace soundgen {
namespace {

// Peaks that Finish scales to. Voices sit about 3 dB above steps, and both stay below full scale.
constexpr double kVoicePeak = 0.85;
constexpr double kStepPeak = 0.6;

// Vowel formants, Hz: the low "o" of a moan, the open "a" of a shout, "u" of a closed mouth, "uh".
constexpr double kVowelO[3] = {450, 800, 2450};
constexpr double kVowelA[3] = {750, 1150, 2500};
constexpr double kVowelU[3] = {330, 700, 2300};
constexpr double kVowelUh[3] = {620, 1180, 2390};
constexpr double kVowelAe[3] = {680, 1650, 2450};

// The array references fix the size at three, so a list of another length does not compile.
// `scale` shifts all the resonances together: 0.95 turns 330 Hz into 313.5 and makes the throat
// sound larger.
void SetVowel(double (&dst)[3], const double (&src)[3], double scale = 1.0) {
    for (int k = 0; k < 3; ++k) dst[k] = src[k] * scale;
}

// Fades before scaling, so that the peak is measured on what the fades leave; the other order
// could end up quieter than `peak`. The result is marked as not looping, which is why the
// heartbeat does not pass through here.
Sound Finish(std::string path, Buffer b, double peak) {
    FadeEnds(b, 0.003, 0.02);
    Normalize(b, peak);
    return {std::move(path), std::move(b), false};
}

// A wet gurgle: low-passed noise whose level bubbles at random, with short rising bubble chirps.
Buffer Gurgle(double length, double level, uint32_t seed) {
    Buffer out = Silence(length);
    Noise noise(seed);
    LowPass tone(500);
    // A 12 Hz low-pass turns noise into a slow random level, and its magnitude makes the gushes
    // swell unevenly.
    LowPass bubbleEnv(12);
    double chirpPhase = 0, chirpFreq = 0, chirpLeft = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double gush =
            tone.Step(noise.White()) * (0.6 + 2.0 * std::fabs(bubbleEnv.Step(noise.White()) * 6.0));
        // A chirp can start only when none is running. The draw passes about 4 times in 10000, so
        // roughly nine times a second of waiting.
        if (chirpLeft <= 0 && noise.White() > 0.9992) {
            chirpLeft = noise.Uniform(0.02, 0.05);
            chirpFreq = noise.Uniform(180, 420);
        }
        double chirp = 0;
        if (chirpLeft > 0) {
            // The small factor compounds per sample: over 0.05 s, about 1100 samples, the pitch
            // rises by a little over half.
            chirpFreq *= 1.0004;
            chirpPhase += 2 * kPi * chirpFreq / kRate;
            chirp = 0.5 * std::sin(chirpPhase) * std::sin(kPi * std::min(1.0, chirpLeft / 0.02));
            chirpLeft -= 1.0 / kRate;
        }
        // The bell brings both ends to zero, so the gurgle can be mixed into a voice at any point
        // without a click.
        out[i] = level * (gush * 2.0 + chirp) * Bell(t, 0.0, length);
    }
    return out;
}

// `index` must be 0 to 3, the size of `lengths`. Odd and even groans move between the same two
// vowels in opposite directions, so neighbours do not sound alike; index 2 glides from 84 to 58
// Hz, from "o" to "u".
Buffer Groan(int index) {
    VoiceDef v;
    const double lengths[] = {1.3, 1.1, 1.4, 1.2};
    v.length = lengths[index];
    v.pitchStart = 72 + 6 * index;
    v.pitchEnd = 58 + 3 * (index % 2);
    v.pitchWobble = 0.06;
    v.vibratoRate = 3.5 + index;
    v.vibratoDepth = 0.03;
    v.roughness = 0.35 + 0.1 * index;
    v.roughRate = 24 + 3 * index;
    v.breath = 0.35;
    SetVowel(v.formants, index % 2 ? kVowelU : kVowelO, 0.95);
    SetVowel(v.formantsEnd, index % 2 ? kVowelO : kVowelU, 0.95);
    v.attack = 0.25;
    v.release = 0.5;
    // Each variant has its own seed, which sets its drift and breath. Changing a seed changes the
    // written file, and the tool's --check then reports it.
    v.seed = 100 + index;
    return Voice(v);
}

// Variants start at 150, 165 and 180 Hz but all fall to 105, so a higher index gives a steeper
// drop as well as a longer shout.
Buffer Shout(int index) {
    VoiceDef v;
    v.length = 0.8 + 0.1 * index;
    v.pitchStart = 150 + 15 * index;
    v.pitchEnd = 105;
    v.pitchWobble = 0.08;
    v.roughness = 0.55;
    v.roughRate = 32;
    v.breath = 0.5;
    SetVowel(v.formants, kVowelA);
    SetVowel(v.formantsEnd, kVowelO);
    v.attack = 0.06;
    v.release = 0.35;
    v.seed = 200 + index;
    return Voice(v);
}

Buffer Attack(int index) {
    VoiceDef v;
    v.length = 0.55 + 0.05 * index;
    v.pitchStart = 185 + 10 * index;
    v.pitchEnd = 120;
    v.pitchWobble = 0.1;
    // At this roughness the level dips to a quarter in each cycle of `roughRate`, which makes the
    // snarl.
    v.roughness = 0.75;
    v.roughRate = 38 + 4 * index;
    v.breath = 0.6;
    SetVowel(v.formants, kVowelAe);
    SetVowel(v.formantsEnd, kVowelA);
    v.attack = 0.03;
    v.release = 0.2;
    v.seed = 300 + index;
    return Voice(v);
}

// Fields not set here, such as the wobble, vibrato and rough rate, keep the defaults of VoiceDef,
// so changing those defaults alters this sound too.
Buffer Injury(int index) {
    VoiceDef v;
    v.length = 0.4 + 0.05 * index;
    v.pitchStart = 135 + 12 * index;
    v.pitchEnd = 80;
    v.roughness = 0.45;
    v.breath = 0.45;
    SetVowel(v.formants, kVowelUh);
    SetVowel(v.formantsEnd, kVowelU);
    v.attack = 0.015;
    v.release = 0.2;
    v.seed = 400 + index;
    return Voice(v);
}

// Set apart from Injury by a higher start, more than twice the length and a deeper vibrato. The
// vowel stays open to the end instead of closing to "u".
Buffer InjuryCrit(int index) {
    VoiceDef v;
    v.length = 0.95 + 0.15 * index;
    v.pitchStart = 210 + 20 * index;
    v.pitchEnd = 135;
    v.pitchWobble = 0.1;
    v.vibratoRate = 7;
    v.vibratoDepth = 0.05;
    v.roughness = 0.6;
    v.roughRate = 34;
    v.breath = 0.5;
    SetVowel(v.formants, kVowelA, 1.05);
    SetVowel(v.formantsEnd, kVowelAe);
    v.attack = 0.03;
    v.release = 0.4;
    v.seed = 500 + index;
    return Voice(v);
}

Buffer Death(int index) {
    VoiceDef v;
    v.length = 1.2 + 0.1 * index;
    v.pitchStart = 115 + 10 * index;
    v.pitchEnd = 48;
    v.pitchWobble = 0.08;
    v.roughness = 0.5 + 0.1 * index;
    v.roughRate = 22;
    v.breath = 0.4;
    SetVowel(v.formants, kVowelA);
    SetVowel(v.formantsEnd, kVowelU, 0.9);
    v.attack = 0.04;
    v.release = 0.6;
    v.seed = 600 + index;
    Buffer b = Voice(v);
    // The voice is brought to a known peak first, so that the gurgle's level is relative to it
    // whatever the throat produced.
    Normalize(b, 1.0);
    // The gurgle starts 0.55 s before the end and lasts 0.5 s, so it stays inside the voice and
    // Mix does not lengthen the buffer. For index 2 it runs from 0.85 to 1.35 s of 1.4.
    Mix(b, Gurgle(0.5, 0.25, 650 + index), v.length - 0.55);
    return b;
}

Buffer DeathAlien() {
    VoiceDef v;
    v.length = 1.3;
    v.pitchStart = 240;
    v.pitchEnd = 60;
    v.roughness = 0.3;
    v.roughRate = 45;
    v.breath = 0.3;
    SetVowel(v.formants, kVowelAe);
    SetVowel(v.formantsEnd, kVowelU);
    v.attack = 0.02;
    v.release = 0.6;
    v.seed = 700;
    Buffer b = Voice(v);
    Normalize(b, 1.0);
    // Ring modulation with a falling carrier makes the throat sound metallic and not of this world.
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The carrier glides from 420 to 200 Hz over the sound. Its phase is summed step by step
        // so that the glide stays smooth.
        phase += 2 * kPi * (420 - 220 * t / v.length) / kRate;
        // Part of the plain voice is kept so the vowel can still be heard. The factor swings
        // between -0.3 and 1.2, so the peak may pass 1 until Finish scales it.
        b[i] = 0.45 * b[i] + 0.75 * b[i] * std::sin(phase);
    }
    return b;
}

Buffer ZombieStep(int index) {
    ThudDef d;
    d.length = 0.28;
    d.pitchStart = 120 + 10 * index;
    d.pitchEnd = 50;
    d.tau = 0.05;
    d.noise = 0.5;
    d.noiseCutoff = 1100 + 200 * index;
    d.seed = 800 + index;
    Buffer b = Thud(d);
    // The dragged foot: a short scrape after the heel strikes.
    Mix(b, Swoosh(0.16, 1200, 500, 1.5, 810 + index), 0.05, 0.5);
    // The scrape ends at 0.21 s, inside the 0.28 s of the thud; the resize keeps the length fixed
    // if those times are changed.
    b.resize(static_cast<size_t>(Samples(d.length)));
    return b;
}

Buffer Crawl() {
    Buffer b = Silence(1.1);
    // Two pulls, 0.5 s apart. Each hand lands first and the drag follows 0.06 s later while the
    // thud still sounds; the second drag ends at 1.0 s, leaving 0.1 s of quiet.
    for (int k = 0; k < 2; ++k) {
        ThudDef hand;
        hand.length = 0.15;
        hand.pitchStart = 150;
        hand.pitchEnd = 70;
        hand.tau = 0.03;
        hand.seed = 900 + k;
        Mix(b, Thud(hand), 0.02 + 0.5 * k, 0.8);
        Mix(b, Swoosh(0.42, 700, 380, 1.3, 910 + k), 0.08 + 0.5 * k, 0.9);
    }
    b.resize(static_cast<size_t>(Samples(1.1)));
    return b;
}

Buffer Vomit() {
    VoiceDef v;
    v.length = 0.45;
    v.pitchStart = 110;
    v.pitchEnd = 85;
    // The level falls to a tenth about 17 times a second, which breaks the voice into separate
    // heaves.
    v.roughness = 0.9;
    v.roughRate = 17;
    v.breath = 0.9;
    SetVowel(v.formants, kVowelO);
    SetVowel(v.formantsEnd, kVowelA);
    v.attack = 0.03;
    v.release = 0.15;
    v.seed = 1000;
    Buffer b = Voice(v);
    Normalize(b, 0.8);
    // The gurgle starts under the last 0.15 s of the voice and runs to 1.15 s, so here Mix does
    // lengthen the buffer.
    Mix(b, Gurgle(0.85, 0.45, 1001), 0.3);
    // This resize extends rather than cuts, adding a short silence up to 1.2 s.
    b.resize(static_cast<size_t>(Samples(1.2)), 0.0);
    return b;
}

Buffer BodyFall() {
    Buffer b = Silence(0.75);
    ThudDef big;
    big.length = 0.5;
    big.pitchStart = 95;
    big.pitchEnd = 38;
    big.tau = 0.12;
    big.noise = 0.8;
    big.noiseCutoff = 700;
    big.noiseTau = 0.05;
    big.seed = 1100;
    Mix(b, Thud(big), 0.0);
    // The limb starts as a copy of the big thud, so its final pitch and noise settings follow any
    // change made above.
    ThudDef limb = big;
    limb.length = 0.3;
    limb.pitchStart = 130;
    limb.tau = 0.05;
    limb.seed = 1101;
    // The limb lands 0.2 s after the body at half its level, and both end at 0.5 s.
    Mix(b, Thud(limb), 0.2, 0.5);
    Mix(b, Swoosh(0.3, 900, 400, 1.0, 1102), 0.05, 0.4);
    b.resize(static_cast<size_t>(Samples(0.75)));
    return b;
}

Buffer PlayerHurt(int index) {
    VoiceDef v;
    v.length = 0.35 + 0.05 * index;
    v.pitchStart = 165 + 10 * index;
    v.pitchEnd = 115;
    v.pitchWobble = 0.03;
    // Low roughness is what tells the player's voice from the zombies', which use 0.3 or more.
    v.roughness = 0.12;
    v.breath = 0.3;
    SetVowel(v.formants, kVowelUh);
    SetVowel(v.formantsEnd, kVowelU);
    v.attack = 0.012;
    v.release = 0.18;
    v.seed = 1200 + index;
    return Voice(v);
}

// The long release covers more than half of the sound, so the voice fades away instead of breaking
// off.
Buffer PlayerDeath() {
    VoiceDef v;
    v.length = 1.25;
    v.pitchStart = 175;
    v.pitchEnd = 90;
    v.pitchWobble = 0.04;
    v.vibratoDepth = 0.03;
    v.roughness = 0.2;
    v.breath = 0.4;
    SetVowel(v.formants, kVowelA);
    SetVowel(v.formantsEnd, kVowelO);
    v.attack = 0.02;
    v.release = 0.7;
    v.seed = 1300;
    return Voice(v);
}

// Two low pulses, "lub" and the softer "dub", in one beat of 0.85 s (about 70 a minute). The beat
// ends in silence, so it repeats without a seam.
Buffer HeartBeat() {
    Buffer b = Silence(0.85);
    ThudDef lub;
    lub.length = 0.2;
    lub.pitchStart = 70;
    lub.pitchEnd = 42;
    lub.tau = 0.05;
    lub.noise = 0.25;
    lub.noiseCutoff = 180;
    lub.noiseTau = 0.03;
    lub.seed = 1400;
    // Starting at 0.01 s leaves a few silent samples before the strike, so the wrap joins silence
    // to silence.
    Mix(b, Thud(lub), 0.01);
    ThudDef dub = lub;
    dub.pitchStart = 80;
    dub.pitchEnd = 50;
    dub.tau = 0.04;
    dub.seed = 1401;
    // The second pulse ends at 0.49 s, and the remaining 0.36 s is the rest between beats.
    // Lengthening either pulse past 0.85 s would have the resize cut it.
    Mix(b, Thud(dub), 0.29, 0.7);
    b.resize(static_cast<size_t>(Samples(0.85)));
    return b;
}

Buffer PickupAmmo() {
    Buffer b = Silence(0.32);
    Mix(b, Ring({{1850, 1.0, 0.03}, {3120, 0.6, 0.02}, {4700, 0.3, 0.015}}, 0.12, 0.6, 1500), 0.0);
    // A second, slightly lower clink overlaps the end of the first, like two cartridges touching.
    Mix(b, Ring({{1650, 1.0, 0.035}, {2860, 0.6, 0.025}, {4300, 0.3, 0.015}}, 0.15, 0.6, 1501), 0.09, 0.9);
    // This click lasts eight times 0.01 s, so it ends at 0.28 s, inside the 0.32 s buffer.
    Mix(b, Click(900, 0.01, 1502), 0.2, 0.6);
    b.resize(static_cast<size_t>(Samples(0.32)));
    return b;
}

Buffer PickupMoney() {
    Buffer b = Silence(0.5);
    Mix(b, Ring({{2637, 1.0, 0.12}, {5274, 0.3, 0.06}, {7040, 0.15, 0.03}}, 0.3, 0.3, 1600), 0.0);
    // The second note is a fourth above the first, 3520 against 2637 Hz, and enters while the
    // first still rings. It ends at 0.48 s, just inside the buffer.
    Mix(b, Ring({{3520, 1.0, 0.14}, {7040, 0.25, 0.07}}, 0.4, 0.3, 1601), 0.08);
    b.resize(static_cast<size_t>(Samples(0.5)));
    return b;
}

Buffer PlayerStep(int index) {
    ThudDef d;
    d.length = 0.17;
    d.pitchStart = 130 + 12 * index;
    d.pitchEnd = 65;
    d.tau = 0.028;
    d.noise = 0.7;
    d.noiseCutoff = 1600 + 250 * index;
    d.noiseTau = 0.018;
    d.seed = 1700 + index;
    Buffer b = Thud(d);
    // Grit under the sole.
    Noise grit(1710 + index);
    // Only the noise above about 2500 Hz is wanted here, since the thud already fills the low end.
    // It is added in place, so the length does not change.
    HighPass bright(2500);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        b[i] += 0.25 * bright.Step(grit.White()) * AttackDecay(t, 0.004, 0.025);
    }
    return b;
}

}  // namespace

// Indices start at 0 for the generators and at 1 in the file names, so Groan(0) becomes
// Groan1.wav. The loop counts are part of the contract: Groan has lengths for four variants only,
// and more Injury or Death variants would need room in their seed ranges.
void AddZombieSounds(std::vector<Sound>& out) {
    const std::string dir = "Zombies/";
    for (int i = 0; i < 4; ++i)
        out.push_back(Finish(dir + "Groan" + std::to_string(i + 1) + ".wav", Groan(i), kVoicePeak));
    for (int i = 0; i < 3; ++i)
        out.push_back(Finish(dir + "Shout" + std::to_string(i + 1) + ".wav", Shout(i), kVoicePeak));
    for (int i = 0; i < 3; ++i)
        out.push_back(Finish(dir + "Attack" + std::to_string(i + 1) + ".wav", Attack(i), kVoicePeak));
    for (int i = 0; i < 3; ++i)
        out.push_back(Finish(dir + "Injury" + std::to_string(i + 1) + ".wav", Injury(i), kVoicePeak));
    for (int i = 0; i < 2; ++i)
        out.push_back(Finish(dir + "InjuryCrit" + std::to_string(i + 1) + ".wav", InjuryCrit(i), kVoicePeak));
    for (int i = 0; i < 3; ++i)
        out.push_back(Finish(dir + "Death" + std::to_string(i + 1) + ".wav", Death(i), kVoicePeak));
    out.push_back(Finish(dir + "DeathAlien1.wav", DeathAlien(), kVoicePeak));
    for (int i = 0; i < 4; ++i)
        out.push_back(Finish(dir + "Step" + std::to_string(i + 1) + ".wav", ZombieStep(i), kStepPeak));
    out.push_back(Finish(dir + "Crawl1.wav", Crawl(), kStepPeak));
    out.push_back(Finish(dir + "Vomit1.wav", Vomit(), kVoicePeak));
    // A peak between those of steps and voices, as a falling body should be heavier than a
    // footstep.
    out.push_back(Finish(dir + "BodyFall1.wav", BodyFall(), 0.8));
}

void AddPlayerSounds(std::vector<Sound>& out) {
    const std::string dir = "Player/";
    for (int i = 0; i < 3; ++i)
        out.push_back(Finish(dir + "Hurt" + std::to_string(i + 1) + ".wav", PlayerHurt(i), kVoicePeak));
    out.push_back(Finish(dir + "Death1.wav", PlayerDeath(), kVoicePeak));
    // Scaled here by hand because Finish would clear the loop flag. No fades are needed, as the
    // beat begins and ends in silence.
    Buffer heart = HeartBeat();
    Normalize(heart, 0.8);
    out.push_back({dir + "HeartBeat.wav", std::move(heart), true});
    out.push_back(Finish(dir + "PickupAmmo.wav", PickupAmmo(), 0.6));
    out.push_back(Finish(dir + "PickupMoney.wav", PickupMoney(), 0.6));
    for (int i = 0; i < 4; ++i)
        out.push_back(Finish(dir + "Step" + std::to_string(i + 1) + ".wav", PlayerStep(i), kStepPeak));
}

}  // namespace soundgen
