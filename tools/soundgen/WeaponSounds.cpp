// Weapon sounds: one report per firearm (a loop for the two motor weapons), its reload, the dry
// click, the minigun's barrels spinning up and down, and the melee swing and blow.

#include <cmath>
#include <string>

#include "tools/soundgen/Sounds.h"

namespace soundgen {
namespace {

// Peaks handed to Finish for shots and for mechanical sounds; the loops, spins and melee sounds
// pass their own.
constexpr double kShotPeak = 0.95;
constexpr double kMechPeak = 0.7;

// Selects the reload in Reload; only Motor and Alien also change how the firing sound is made.
enum class Action { Pistol, Smg, Rifle, Shotgun, PumpShotgun, Bolt, Lever, Belt, Motor, Alien };

struct WeaponSound {
    const char* name;
    Action action;
    ShotDef shot;  // unused for the motor weapons and the alien gun
};

// Eight doubles in a row mean that a swapped pair still compiles, so the arguments must follow the
// column heading over the table in Weapons.
ShotDef Report(double length, double crackTau, double crackCutoff, double bodyPitch, double bodyTau,
               double tail, double tailTau, double tailCutoff, uint32_t seed) {
    ShotDef d;
    d.length = length;
    d.crackTau = crackTau;
    d.crackCutoff = crackCutoff;
    d.bodyPitch = bodyPitch;
    d.bodyTau = bodyTau;
    d.tail = tail;
    d.tailTau = tailTau;
    d.tailCutoff = tailCutoff;
    d.seed = seed;
    return d;
}

// Built on the first call and shared from then on. Row order matters: AddWeaponSounds derives each
// reload seed from the row's position, so a row inserted in the middle reseeds the reloads of the
// rows after it, while one added at the end leaves them alone.
const std::vector<WeaponSound>& Weapons() {
    //                                     length crack  cutoff  pitch body  tail tailTau cutoff seed
    static const std::vector<WeaponSound> kWeapons = {
        {"Colt1911", Action::Pistol, Report(0.45, 0.010, 6500, 135, 0.030, 0.45, 0.10, 1100, 2001)},
        {"Uzi", Action::Smg, Report(0.30, 0.008, 7000, 160, 0.020, 0.35, 0.06, 1300, 2002)},
        {"M4", Action::Rifle, Report(0.50, 0.009, 8000, 120, 0.035, 0.50, 0.13, 1000, 2003)},
        {"Striker", Action::Shotgun, Report(0.70, 0.020, 5000, 80, 0.060, 0.80, 0.20, 700, 2004)},
        {"KSG", Action::PumpShotgun, Report(0.70, 0.018, 5200, 85, 0.055, 0.75, 0.19, 750, 2005)},
        {"Remington870", Action::PumpShotgun, Report(0.80, 0.022, 4800, 75, 0.065, 0.85, 0.22, 650, 2006)},
        {"RemingtonTactics", Action::PumpShotgun,
         Report(0.75, 0.020, 5000, 78, 0.060, 0.80, 0.20, 700, 2007)},
        {"Minigun", Action::Belt, Report(0.20, 0.006, 7500, 150, 0.015, 0.25, 0.045, 1200, 2008)},
        {"WaltherP99", Action::Pistol, Report(0.40, 0.008, 7500, 150, 0.025, 0.40, 0.09, 1300, 2009)},
        {"Scorpion", Action::Smg, Report(0.28, 0.007, 7500, 170, 0.018, 0.30, 0.055, 1400, 2010)},
        {"P90", Action::Smg, Report(0.30, 0.007, 8000, 165, 0.020, 0.30, 0.06, 1400, 2011)},
        {"Bren", Action::Rifle, Report(0.45, 0.010, 7000, 110, 0.035, 0.50, 0.12, 950, 2012)},
        {"AK47", Action::Rifle, Report(0.50, 0.011, 6500, 100, 0.040, 0.55, 0.13, 900, 2013)},
        {"LeeEnfield303", Action::Bolt, Report(0.90, 0.012, 6500, 90, 0.050, 0.70, 0.28, 800, 2014)},
        {"Lupara", Action::Shotgun, Report(0.80, 0.025, 4500, 70, 0.070, 0.90, 0.22, 600, 2015)},
        {"Chainsaw", Action::Motor, {}},
        {"Propeller", Action::Motor, {}},
        {"Winchester", Action::Lever, Report(0.80, 0.012, 6000, 95, 0.045, 0.65, 0.24, 850, 2020)},
        {"Lewis", Action::Rifle, Report(0.40, 0.009, 7000, 115, 0.030, 0.45, 0.11, 1000, 2021)},
        {"AlienGun", Action::Alien, {}},
    };
    return kWeapons;
}

// Cuts or zero-pads to the given length and only then fades, so that the fade falls on the final
// end and a sound cut while still ringing does not stop with a click.
Buffer Trimmed(Buffer b, double length) {
    b.resize(static_cast<size_t>(Samples(length)), 0.0);
    FadeEnds(b, 0.002, 0.02);
    return b;
}

// A falling, frequency-modulated tone with a fizz: an energy bolt.
Buffer AlienShot() {
    const double length = 0.55;
    Buffer b = Silence(length);
    Noise noise(2022);
    HighPass fizz(3000);
    double phase = 0, modPhase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Falls from 2100 Hz towards 300 Hz; after 0.08 s it is at about 962 Hz.
        const double f = 300 + 1800 * std::exp(-t / 0.08);
        // Both phases are summed sample by sample because the pitch keeps moving; computing them
        // as f * t would make the pitch wrong. The modulator runs at 1.5 times the tone.
        modPhase += 2 * kPi * f * 1.5 / kRate;
        // The modulation scales the step itself, between -1.5 and 3.5 times the plain step for f,
        // so the phase runs backwards for part of each modulator cycle.
        phase += 2 * kPi * f / kRate + 2.5 * std::sin(modPhase) * 2 * kPi * f / kRate;
        b[i] = (std::sin(phase) + 0.35 * fizz.Step(noise.White())) * AttackDecay(t, 0.003, 0.12);
    }
    return Trimmed(std::move(b), length);
}

// One second of a two-stroke engine with its chain: harmonics of the firing rate and a band of chain
// noise that pulses with it. Every rate is a whole number of hertz, so the loop's ends meet in phase.
Buffer ChainsawLoop() {
    // The buffer is 0.1 s longer than the loop, and the same overlap goes to MakeLoop. The tones
    // meet in phase by themselves, but the chain noise has no period to line up.
    const double loop = 1.0, overlap = 0.1;
    Buffer b = Silence(loop + overlap);
    Noise noise(2018);
    BandPass chain(3200, 2);
    LowPass body(2200);
    constexpr double kFiring = 62;  // Hz
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double engine = 0;
        // Harmonics from 62 to 744 Hz, each weakened by its number, approximate a sawtooth.
        for (int h = 1; h <= 12; ++h) engine += std::sin(2 * kPi * kFiring * h * t) / h;
        // Stays between 0.2 and 1.0, so the chain noise dips with each firing but does not cut
        // out.
        const double pulse = 0.6 + 0.4 * std::sin(2 * kPi * kFiring * t);
        const double chug = 0.85 + 0.15 * std::sin(2 * kPi * 7 * t);
        b[i] = chug * (body.Step(engine) * 0.8 + chain.Step(noise.White()) * 1.6 * pulse);
    }
    MakeLoop(b, overlap);
    return b;
}

// One second of a spinning blade on a motor: a whine and a chop at the blade rate.
Buffer PropellerLoop() {
    const double loop = 1.0, overlap = 0.1;
    Buffer b = Silence(loop + overlap);
    Noise noise(2019);
    LowPass air(1400);
    // Keep both rates whole: 36 Hz fits the one-second loop exactly, while 36.5 Hz would end it
    // half a cycle out.
    constexpr double kBlades = 36;  // Hz, blade passes a second
    constexpr double kMotor = 240;  // Hz
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Cubing narrows the peaks: a sine at zero gives 0.125 instead of 0.5. The noise factor
        // below then runs from 0.3 between blades to 1.3 as one passes, while the whine stays
        // steady.
        const double chop = std::pow(0.5 + 0.5 * std::sin(2 * kPi * kBlades * t), 3);
        const double whine = std::sin(2 * kPi * kMotor * t) + 0.4 * std::sin(2 * kPi * kMotor * 2 * t) +
                             0.2 * std::sin(2 * kPi * kMotor * 3 * t);
        b[i] = air.Step(noise.White()) * 3.0 * (0.3 + chop) + 0.25 * whine;
    }
    MakeLoop(b, overlap);
    return b;
}

// A rising (or falling) motor whine with a rattle that speeds up with it.
Buffer Spin(bool up) {
    const double length = 1.2;
    Buffer b = Silence(length);
    Noise noise(up ? 2030 : 2031);
    BandPass rattle(2500, 3);
    double phase = 0, rattlePhase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double u = up ? t / length : 1.0 - t / length;
        // Eases in and out at both ends. A quarter of the way up, u = 0.25 gives 0.156 and a whine
        // near 151 Hz, where a straight line would already reach 200 Hz.
        const double speed = u * u * (3 - 2 * u);  // 0..1
        phase += 2 * kPi * (70 + 520 * speed) / kRate;
        // Counted in turns, not radians; the cosine below supplies the 2 * kPi. The rate goes from
        // 8 to 53 ticks a second.
        rattlePhase += (8 + 45 * speed) / kRate;
        // The high power leaves a short tick at each whole turn: halfway between two values of 1
        // it is 0, and at a quarter turn only about 0.0002.
        const double tick = std::pow(0.5 + 0.5 * std::cos(2 * kPi * rattlePhase), 12);
        // Spinning up, the level follows the speed from 0.4 to 1.0. Spinning down, it holds at 1.0
        // until the speed drops below two thirds, then sinks to 0.2.
        const double level = up ? 0.4 + 0.6 * speed : std::min(1.0, 0.2 + speed * 1.2);
        b[i] = level *
               (0.6 * std::sin(phase) + 0.25 * std::sin(2 * phase) + rattle.Step(noise.White()) * 2.0 * tick);
    }
    FadeEnds(b, 0.02, up ? 0.02 : 0.15);
    return b;
}

// Clicks and clacks of a reload, as a list of (time s, resonance Hz, decay s, gain).
struct Tick {
    double at, freq, tau, gain;
};

// Reloads are laid out at a relaxed pace and played a fifth faster, which keeps them short.
constexpr double kReloadPace = 0.8;

Buffer Ticks(const std::vector<Tick>& ticks, double length, uint32_t seed, double pace = kReloadPace) {
    Buffer b = Silence(length * pace);
    uint32_t n = 0;
    for (const Tick& k : ticks) Mix(b, Click(k.freq, k.tau, seed + n++), k.at * pace, k.gain);
    return Trimmed(std::move(b), length * pace);
}

// The tables below hold times before pacing; Ticks shortens them. Motor and Alien build their
// buffers directly, so their times are real seconds.
Buffer Reload(Action action, uint32_t seed) {
    switch (action) {
        case Action::Pistol:  // magazine out, magazine in, slide released
            return Ticks({{0.05, 1800, 0.012, 0.7},
                          {0.45, 1300, 0.015, 1.0},
                          {0.50, 2600, 0.006, 0.5},
                          {0.80, 2200, 0.010, 0.9},
                          {0.83, 3400, 0.006, 0.6}},
                         1.0, seed);
        case Action::Smg:
            return Ticks({{0.05, 1500, 0.014, 0.7},
                          {0.50, 1200, 0.016, 1.0},
                          {0.56, 2400, 0.008, 0.6},
                          {0.85, 2000, 0.012, 0.9},
                          {0.95, 2900, 0.008, 0.8}},
                         1.1, seed);
        case Action::Rifle:
            return Ticks({{0.05, 1400, 0.015, 0.8},
                          {0.55, 1100, 0.018, 1.0},
                          {0.60, 2200, 0.008, 0.6},
                          {0.95, 1900, 0.012, 0.8},
                          {1.05, 2700, 0.010, 1.0}},
                         1.25, seed);
        case Action::Shotgun:  // two shells in, the breech shut
            return Ticks({{0.10, 1600, 0.010, 0.6},
                          {0.35, 900, 0.020, 0.8},
                          {0.60, 950, 0.020, 0.8},
                          {0.95, 1300, 0.025, 1.0}},
                         1.15, seed);
        case Action::PumpShotgun:  // shells in, pump back and forward
            return Ticks({{0.10, 900, 0.020, 0.8},
                          {0.40, 950, 0.020, 0.8},
                          {0.80, 700, 0.030, 1.0},
                          {0.95, 1100, 0.025, 1.0}},
                         1.15, seed);
        case Action::Bolt:  // bolt up, back, forward, down
            return Ticks({{0.05, 2100, 0.010, 0.7},
                          {0.22, 1500, 0.018, 0.9},
                          {0.70, 1600, 0.018, 0.9},
                          {0.88, 2300, 0.010, 0.8}},
                         1.05, seed);
        case Action::Lever:
            return Ticks({{0.10, 900, 0.015, 0.6},
                          {0.40, 950, 0.015, 0.6},
                          {0.75, 1400, 0.020, 1.0},
                          {0.90, 1700, 0.018, 1.0}},
                         1.1, seed);
        case Action::Belt: {  // a belt fed in, link by link, and the cover shut
            // Ten links from 0.1 to 0.55 s, with the pitch cycling through 3000, 3100 and 3200 Hz
            // so that neighbours differ. After pacing, the cover shuts at 0.72 s of 0.96 s.
            std::vector<Tick> ticks;
            for (int i = 0; i < 10; ++i)
                ticks.push_back({0.1 + 0.05 * i, 3000.0 + 100 * (i % 3), 0.005, 0.5});
            ticks.push_back({0.9, 1000, 0.03, 1.0});
            return Ticks(ticks, 1.2, seed);
        }
        case Action::Motor: {  // the fuel cap off, fuel poured, the cap on
            Buffer b = Silence(1.0);
            Mix(b, Click(1700, 0.01, seed), 0.05, 0.7);
            Noise noise(seed + 1);
            BandPass glug(420, 3);
            for (size_t i = 0; i < b.size(); ++i) {
                const double t = static_cast<double>(i) / kRate;
                const double gulps = std::pow(0.5 + 0.5 * std::sin(2 * kPi * 9 * t), 4);
                // Added to the buffer, not assigned, because the click of the cap coming off is
                // already mixed in. The fourth power turns the 9 Hz sine into separate gulps.
                b[i] += glug.Step(noise.White()) * 3.0 * gulps * Bell(t, 0.15, 0.6);
            }
            Mix(b, Click(1500, 0.012, seed + 2), 0.82, 0.8);
            return Trimmed(std::move(b), 1.0);
        }
        case Action::Alien: {  // a charge hum rising to a ready chime
            const double length = 0.8;
            Buffer b = Silence(length);
            double phase = 0;
            for (size_t i = 0; i < b.size(); ++i) {
                const double t = static_cast<double>(i) / kRate;
                // Climbs in a straight line from 150 to 850 Hz; the phase is accumulated for the
                // same reason as in AlienShot.
                phase += 2 * kPi * (150 + 700 * t / length) / kRate;
                b[i] = 0.6 * (std::sin(phase) + 0.3 * std::sin(3 * phase)) * Ramp(t, 0, 0.1, 0.68, 1.0);
            }
            // Mixed in after the loop, which assigns each sample and would overwrite it. Starting
            // at 0.64 s leaves 0.16 s before Trimmed ends the buffer.
            Mix(b, Ring({{1760, 0.6, 0.05}, {2640, 0.3, 0.04}}, 0.15, 0.2, seed), 0.64);
            return Trimmed(std::move(b), length);
        }
    }
    // Each present action returns above. A new one without its own case would land here and get an
    // empty reload.
    return {};
}

// A loop is left unfaded, since a fade would be heard as a dip at every repeat. Normalize comes
// last so that the peak is set on the samples as they will be stored, after any fade has lowered
// them.
Sound Finish(std::string path, Buffer b, double peak, bool loop = false) {
    if (!loop) FadeEnds(b, 0.001, 0.02);
    Normalize(b, peak);
    return {std::move(path), std::move(b), loop};
}

}  // namespace

const std::vector<std::string>& WeaponNames() {
    // Filled once from the table, so the names keep its order and match the file names built in
    // AddWeaponSounds. The returned reference stays valid because the list is static.
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> names;
        for (const WeaponSound& w : Weapons()) names.push_back(w.name);
        return names;
    }();
    return kNames;
}

// Appends to out without clearing it. Each weapon gives two sounds, a shot or loop and then a
// reload, so the 20 rows make 40 and the shared sounds below bring the total to 45.
void AddWeaponSounds(std::vector<Sound>& out) {
    const std::string dir = "Weapons/";
    uint32_t seed = 2100;
    for (const WeaponSound& w : Weapons()) {
        const std::string name = dir + w.name;
        if (w.action == Action::Motor) {
            // Wrapped in a string so that the text is compared and not the pointers. Any other
            // motor weapon gets the propeller loop, so a third one needs its own branch here.
            Buffer loop = std::string(w.name) == "Chainsaw" ? ChainsawLoop() : PropellerLoop();
            out.push_back(Finish(name + "_Loop.wav", std::move(loop), 0.8, true));
        } else if (w.action == Action::Alien) {
            out.push_back(Finish(name + "_Shot.wav", AlienShot(), kShotPeak));
        } else {
            out.push_back(Finish(name + "_Shot.wav", Shot(w.shot), kShotPeak));
        }
        out.push_back(Finish(name + "_Reload.wav", Reload(w.action, seed), kMechPeak));
        // Advances for every row, whichever branch was taken, so the first reload uses 2100 and
        // the twentieth 2290.
        seed += 10;
    }
    // Passes a pace of 1.0 to keep the times as written; the default would move the second click
    // from 0.025 s to 0.020 s.
    out.push_back(Finish(dir + "Empty.wav",
                         Ticks({{0.0, 3000, 0.003, 1.0}, {0.025, 1600, 0.005, 0.6}}, 0.15, 2400, 1.0),
                         kMechPeak));
    out.push_back(Finish(dir + "Minigun_SpinUp.wav", Spin(true), 0.8));
    out.push_back(Finish(dir + "Minigun_SpinDown.wav", Spin(false), 0.8));
    out.push_back(Finish(dir + "MeleeSwing.wav", Swoosh(0.35, 280, 1500, 1.2, 2500), 0.7));
    // The thud and a short swoosh both start at zero, so they are heard as one blow. The buffer is
    // 0.05 s longer than the thud's own length.
    Buffer hit = Silence(0.35);
    ThudDef thud;
    thud.length = 0.3;
    thud.pitchStart = 150;
    thud.pitchEnd = 60;
    thud.tau = 0.05;
    thud.noise = 0.9;
    thud.noiseCutoff = 2500;
    thud.seed = 2501;
    Mix(hit, Thud(thud), 0.0);
    Mix(hit, Swoosh(0.08, 2200, 900, 2, 2502), 0.0, 0.6);
    out.push_back(Finish(dir + "MeleeHit.wav", Trimmed(std::move(hit), 0.35), 0.85));
}

}  // namespace soundgen
