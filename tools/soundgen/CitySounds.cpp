// The city map's sounds: its music, a calm loop in D major (a warm pad, a slow plucked bass, a
// soft shaker and a bell melody, every voice a whole number of bars), and the seven interface
// sounds of the city's dialogs (a counting tick, an item chime, a star ding, two zoom swooshes, a
// reward fanfare and the promotion's rising chord).

#include <cmath>
#include <utility>
#include <vector>

#include "tools/soundgen/Sounds.h"

namespace soundgen {
namespace {

constexpr double kBeat = 0.75;  // seconds: 80 beats a minute
constexpr int kBeats = 16;      // four bars of four
constexpr double kLoop = kBeat * kBeats;
constexpr double kOverlap = 0.5;  // seconds of tail cross-faded into the start

double NoteHz(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// A soft pad chord: detuned sines with a slow swell over `length`.
Buffer Pad(const std::vector<int>& notes, double length) {
    Buffer b = Silence(length);
    LowPass filter(1200);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double x = 0;
        for (int note : notes) {
            const double hz = NoteHz(note);
            x += std::sin(2 * kPi * hz * t) + 0.5 * std::sin(2 * kPi * hz * 1.003 * t) +
                 0.15 * std::sin(4 * kPi * hz * t);
        }
        b[i] = filter.Step(x) * Bell(t, 0.0, length);
    }
    return b;
}

Buffer Pluck(double hz, double length) {
    Buffer b = Silence(length);
    LowPass filter(700);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double x = std::sin(2 * kPi * hz * t) + 0.25 * std::sin(2 * kPi * hz * 2 * t);
        b[i] = filter.Step(x * AttackDecay(t, 0.005, 0.35));
    }
    return b;
}

Buffer BellNote(int note, double length, uint32_t seed) {
    const double hz = NoteHz(note);
    return Ring({{hz, 1.0, 0.8}, {hz * 2.0, 0.35, 0.4}, {hz * 3.0, 0.1, 0.2}}, length, 0.01, seed);
}

// Short interface sounds share a tidy end.
Buffer Tidy(Buffer b, double peak) {
    FadeEnds(b, 0.002, 0.03);
    Normalize(b, peak);
    return b;
}

}  // namespace

void AddCitySounds(std::vector<Sound>& out) {
    const double length = kLoop + kOverlap;
    Buffer b = Silence(length);
    // Chords per bar: D, Bm, G, A (semitones from A4).
    const std::vector<std::vector<int>> chords = {{-7, -3, 0}, {-10, -7, -3}, {-14, -10, -7}, {-12, -8, -5}};
    const int roots[4] = {-31, -34, -26, -24};
    for (int bar = 0; bar < 4; ++bar) {
        Mix(b, Pad(chords[static_cast<size_t>(bar)], kBeat * 4 + 0.4), bar * kBeat * 4, 0.16);
        for (int beat = 0; beat < 4; ++beat)
            Mix(b, Pluck(NoteHz(roots[bar] + (beat == 2 ? 7 : 0)), 0.7), (bar * 4 + beat) * kBeat,
                beat == 0 ? 0.5 : 0.3);
    }
    // A soft shaker on the off-beats.
    for (int i = 0; i < kBeats; ++i)
        Mix(b, Swoosh(0.12, 5000, 7000, 2.0, 500 + static_cast<uint32_t>(i)), (i + 0.5) * kBeat, 0.05);
    // The melody: F#5 E5 D5 | B4 .. | D5 E5 | C#5 A4.
    const std::pair<double, int> melody[] = {{0.0, 9}, {1.0, 7}, {2.0, 5},  {4.0, 2},
                                             {8.0, 5}, {9.0, 7}, {12.0, 4}, {14.0, 0}};
    uint32_t seed = 520;
    for (const auto& [beat, note] : melody) Mix(b, BellNote(note, 2.0, seed++), beat * kBeat, 0.16);
    b.resize(static_cast<size_t>(Samples(length)));
    MakeLoop(b, kOverlap);
    Normalize(b, 0.6);
    out.push_back({"Music/City.wav", std::move(b), true});

    // A counting tick, looped while numbers count up.
    Buffer tick = Silence(0.1);
    Mix(tick, Click(2400, 0.004, 530), 0, 0.8);
    out.push_back({"Gui/NumberLoop.wav", Tidy(tick, 0.5), true});
    // An item shown: a short two-note chime.
    Buffer chime = Silence(0.45);
    Mix(chime, BellNote(15, 0.45, 531), 0, 0.6);
    Mix(chime, BellNote(22, 0.4, 532), 0.08, 0.5);
    out.push_back({"Gui/ShowItem.wav", Tidy(chime, 0.6), false});
    // A star of the rating: a bright ding.
    out.push_back({"Gui/ResultStar.wav", Tidy(BellNote(24, 0.6, 533), 0.6), false});
    // The camera zooming in and out: a rising and a falling swoosh.
    out.push_back({"Gui/ZoomIn.wav", Tidy(Swoosh(0.35, 500, 2200, 1.5, 534), 0.5), false});
    out.push_back({"Gui/ZoomOut.wav", Tidy(Swoosh(0.35, 2200, 500, 1.5, 535), 0.5), false});
    // A reward: three rising bells.
    Buffer reward = Silence(0.9);
    for (int i = 0; i < 3; ++i)
        Mix(reward, BellNote(12 + 4 * i - (i == 2 ? 1 : 0), 0.6, 536 + static_cast<uint32_t>(i)), i * 0.1,
            0.5);
    out.push_back({"Gui/Reward.wav", Tidy(reward, 0.7), false});
    // A promotion: a rising D-major arpeggio to a held chord.
    Buffer promoted = Silence(1.5);
    const int arpeggio[] = {5, 9, 12, 17};
    for (int i = 0; i < 4; ++i)
        Mix(promoted, BellNote(arpeggio[i], 1.1, 540 + static_cast<uint32_t>(i)), i * 0.11, 0.45);
    Mix(promoted, Pad({5, 9, 12}, 1.1), 0.35, 0.2);
    out.push_back({"Gui/Promoted.wav", Tidy(promoted, 0.7), false});
}

// The level's buy stations: a soft rising two-note notice when the buy panel opens, and a bright
// coin-like double ding when a purchase goes through.
void AddIngameBuySounds(std::vector<Sound>& out) {
    Buffer open = Silence(0.4);
    Mix(open, BellNote(19, 0.35, 550), 0, 0.45);
    Mix(open, BellNote(26, 0.3, 551), 0.07, 0.4);
    out.push_back({"Gui/IngameBuyOpen.wav", Tidy(open, 0.5), false});
    Buffer bought = Silence(0.55);
    Mix(bought, Click(3200, 0.006, 552), 0, 0.5);
    Mix(bought, BellNote(31, 0.45, 553), 0.01, 0.55);
    Mix(bought, BellNote(36, 0.4, 554), 0.09, 0.5);
    out.push_back({"Gui/IngameBuyDone.wav", Tidy(bought, 0.65), false});
}

// ----- The casino's slot machine -----

namespace {

// The reels turning: a fast rattle of clicks slowing a little over `length`.
Buffer ReelRattle(double length, uint32_t seed) {
    Buffer b = Silence(length);
    double t = 0;
    double gap = 0.035;  // seconds between clicks
    while (t < length - 0.02) {
        Mix(b, Click(1800 + 400 * ((seed + static_cast<uint32_t>(t * 1000)) % 3), 0.004, seed), t, 0.5);
        t += gap;
        gap *= 1.03;
    }
    return b;
}

}  // namespace

// A win: the rattle, three thumps as the reels stop, then a bright bell fanfare and a shower of
// coin dings; a loss: the rattle, the thumps and a falling two-note bonk.
void AddCasinoSounds(std::vector<Sound>& out) {
    ThudDef stop;
    stop.length = 0.15;
    stop.pitchStart = 220;
    stop.pitchEnd = 120;
    stop.tau = 0.03;
    stop.noise = 0.3;
    stop.seed = 560;

    Buffer win = Silence(1.5);
    Mix(win, ReelRattle(0.62, 561), 0, 0.6);
    for (int i = 0; i < 3; ++i) Mix(win, Thud(stop), 0.5 + 0.06 * i, 0.5);
    const int fanfare[] = {5, 9, 12, 17, 21, 24};
    for (int i = 0; i < 6; ++i)
        Mix(win, BellNote(fanfare[i], 0.6, 562 + static_cast<uint32_t>(i)), 0.7 + 0.07 * i, 0.45);
    for (int i = 0; i < 6; ++i)
        Mix(win, BellNote(29 + (i * 5) % 7, 0.25, 570 + static_cast<uint32_t>(i)), 1.05 + 0.06 * i, 0.25);
    win.resize(static_cast<size_t>(Samples(1.5)));  // the last dings' tails, cut (Tidy fades them)
    out.push_back({"City/SlotWin.wav", Tidy(win, 0.7), false});

    Buffer lose = Silence(1.3);
    Mix(lose, ReelRattle(0.62, 580), 0, 0.6);
    for (int i = 0; i < 3; ++i) Mix(lose, Thud(stop), 0.5 + 0.06 * i, 0.5);
    Mix(lose, BellNote(0, 0.4, 581), 0.75, 0.4);
    Mix(lose, BellNote(-5, 0.5, 582), 0.95, 0.4);
    out.push_back({"City/SlotLose.wav", Tidy(lose, 0.6), false});
}

}  // namespace soundgen
