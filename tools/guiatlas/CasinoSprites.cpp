#include "tools/guiatlas/CasinoSprites.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace guiatlas {
namespace {

constexpr int kCell = 128;  // pixels, one symbol of the atlas
constexpr float kPi = 3.14159265f;

// A casino chip: a red disc with white edge marks and a white inner ring.
void Chip(const Pen& p, float cx, float cy, float r) {
    p.Disc(cx, cy, r, 0x5A0C12);
    p.Disc(cx, cy, r * 0.93f, 0xD3202E);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4.f;
        p.Line(cx + r * 0.7f * std::cos(a), cy + r * 0.7f * std::sin(a), cx + r * 0.9f * std::cos(a),
               cy + r * 0.9f * std::sin(a), r * 0.2f, 0xFFFFFF);
    }
    p.Hoop(cx, cy, r * 0.5f, r * 0.07f, 0xFFFFFF);
    p.Disc(cx, cy, r * 0.4f, 0xB0101C);
}

// A dollar mark in white strokes.
void Dollar(const Pen& p, float cx, float cy, float s, uint32_t colour) {
    p.Line(cx, cy - s, cx, cy + s, s * 0.16f, colour);
    p.Line(cx + s * 0.5f, cy - s * 0.55f, cx - s * 0.45f, cy - s * 0.55f, s * 0.22f, colour);
    p.Line(cx - s * 0.45f, cy - s * 0.55f, cx - s * 0.45f, cy, s * 0.22f, colour);
    p.Line(cx - s * 0.45f, cy, cx + s * 0.45f, cy, s * 0.22f, colour);
    p.Line(cx + s * 0.45f, cy, cx + s * 0.45f, cy + s * 0.55f, s * 0.22f, colour);
    p.Line(cx + s * 0.45f, cy + s * 0.55f, cx - s * 0.5f, cy + s * 0.55f, s * 0.22f, colour);
}

// A seven in bold strokes.
void Seven(const Pen& p, float x, float y, float s, uint32_t colour) {
    p.Line(x - s * 0.45f, y - s * 0.75f, x + s * 0.5f, y - s * 0.75f, s * 0.32f, colour);
    p.Line(x + s * 0.5f, y - s * 0.75f, x - s * 0.1f, y + s * 0.8f, s * 0.32f, colour);
}

// The nine reel symbols in their reel order (Small1 .. Jackpot).
const std::vector<std::function<void(const Pen&)>>& Symbols() {
    static const std::vector<std::function<void(const Pen&)>> symbols = {
        // Small1: chips.
        [](const Pen& p) {
            Chip(p, 52.f, 74.f, 34.f);
            Chip(p, 78.f, 54.f, 34.f);
        },
        // Small2: a bank note.
        [](const Pen& p) {
            p.Rect(12.f, 34.f, 116.f, 94.f, 8.f, 0x1E5128);
            p.Rect(16.f, 38.f, 112.f, 90.f, 6.f, 0x4FA35A);
            p.Hoop(64.f, 64.f, 20.f, 4.f, 0xD9F2C9);
            Dollar(p, 64.f, 64.f, 15.f, 0xFFFFFF);
        },
        // Small3: a first-aid kit.
        [](const Pen& p) {
            p.Rect(18.f, 36.f, 110.f, 104.f, 10.f, 0x8A1010);
            p.Rect(22.f, 40.f, 106.f, 100.f, 8.f, 0xF2F2F2);
            p.Rect(46.f, 24.f, 82.f, 38.f, 4.f, 0x8A1010);
            p.Rect(56.f, 48.f, 72.f, 92.f, 2.f, 0xD8202A);
            p.Rect(42.f, 62.f, 86.f, 78.f, 2.f, 0xD8202A);
        },
        // Small4: a saw blade (its teeth one triangle each: the pen fills convex shapes).
        [](const Pen& p) {
            for (int i = 0; i < 12; ++i) {
                const float a = static_cast<float>(i) * kPi / 6.f;
                const float b = a + kPi / 6.f;
                p.Poly({{64.f + 36.f * std::cos(a), 64.f + 36.f * std::sin(a)},
                        {64.f + 52.f * std::cos(a + 0.12f), 64.f + 52.f * std::sin(a + 0.12f)},
                        {64.f + 36.f * std::cos(b), 64.f + 36.f * std::sin(b)}},
                       0x6F7A86);
            }
            p.Disc(64.f, 64.f, 38.f, 0x9AA6B2);
            p.Disc(64.f, 64.f, 30.f, 0xC9D3DC);
            p.Disc(64.f, 64.f, 9.f, 0x39424C);
        },
        // Small5: a lightning bolt on a blue disc, in two convex halves.
        [](const Pen& p) {
            p.Disc(64.f, 64.f, 48.f, 0x173A66);
            p.Disc(64.f, 64.f, 44.f, 0x3A7CC9);
            p.Poly({{76.f, 20.f}, {42.f, 70.f}, {66.f, 70.f}}, 0xFFE34A);
            p.Poly({{62.f, 58.f}, {86.f, 58.f}, {52.f, 108.f}}, 0xFFE34A);
        },
        // Medium1: a money bag.
        [](const Pen& p) {
            p.Disc(64.f, 78.f, 40.f, 0x7A5A2A);
            p.Disc(64.f, 78.f, 36.f, 0xB98A45);
            p.Poly({{48.f, 44.f}, {80.f, 44.f}, {88.f, 22.f}, {40.f, 22.f}}, 0xB98A45);
            p.Line(46.f, 44.f, 82.f, 44.f, 6.f, 0x5A3E18);
            Dollar(p, 64.f, 80.f, 18.f, 0x2F6B2F);
        },
        // Medium2: a stack of gold coins.
        [](const Pen& p) {
            for (int i = 0; i < 4; ++i) {
                const float y = 96.f - static_cast<float>(i) * 16.f;
                p.Rect(28.f, y - 10.f, 100.f, y + 10.f, 10.f, 0x7A5206);
                p.Rect(30.f, y - 8.f, 98.f, y + 6.f, 8.f, 0xE8B423);
            }
            p.Disc(64.f, 38.f, 26.f, 0x7A5206);
            p.Disc(64.f, 38.f, 22.f, 0xFFD23F);
            p.Hoop(64.f, 38.f, 14.f, 3.f, 0xB07E10);
        },
        // Big1: gold bars.
        [](const Pen& p) {
            for (const auto& [x, y] : {std::pair{40.f, 86.f}, std::pair{88.f, 86.f}, std::pair{64.f, 54.f}}) {
                p.Poly({{x - 26.f, y + 16.f}, {x + 26.f, y + 16.f}, {x + 18.f, y - 14.f}, {x - 18.f, y - 14.f}}, 0x7A5206);
                p.Poly({{x - 22.f, y + 13.f}, {x + 22.f, y + 13.f}, {x + 15.f, y - 11.f}, {x - 15.f, y - 11.f}}, 0xE8B423);
                p.Poly({{x - 15.f, y - 11.f}, {x + 15.f, y - 11.f}, {x + 13.f, y - 5.f}, {x - 13.f, y - 5.f}}, 0xFFE27A);
            }
        },
        // Jackpot: three sevens on a gold plate.
        [](const Pen& p) {
            p.Rect(6.f, 30.f, 122.f, 98.f, 12.f, 0x7A5206);
            p.Rect(10.f, 34.f, 118.f, 94.f, 10.f, 0xFFD23F);
            for (int i = 0; i < 3; ++i) Seven(p, 30.f + 34.f * static_cast<float>(i), 64.f, 30.f, 0xC8102E);
        },
    };
    return symbols;
}

// Where each symbol stands on the atlas (column, row from the top), so that the reels' texture
// offsets (repeating texture, a third of it per cell) land on it: x offset -0.666 is the middle
// column, -0.333 the right and 0 the left; y offset 0.666 is the top row, 0.333 the middle and 0 the
// bottom.
constexpr int kPlace[9][2] = {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {0, 1}, {0, 0}, {0, 2}};

}  // namespace

void CasinoItemSprites(std::vector<HudSprite>& out) {
    out.push_back({"GuiCasinoChip", 64, 64, [](const Pen& p) { Chip(p, 32.f, 32.f, 29.f); }});
}

std::vector<HudSprite> CasinoImages() {
    std::vector<HudSprite> images;
    images.push_back({"City/Casino/SlotSymbols", 3 * kCell, 3 * kCell, [](const Pen& p) {
                          p.Rect(0.f, 0.f, 3.f * kCell, 3.f * kCell, 0.f, 0xFBF6E8);
                          for (int s = 0; s < 9; ++s) {
                              const float x = static_cast<float>(kPlace[s][0] * kCell);
                              const float y = static_cast<float>(kPlace[s][1] * kCell);
                              Symbols()[static_cast<size_t>(s)](Pen{p.c, p.ox + x, p.oy + y});
                          }
                      }});
    // The blur strip of a spinning reel: streaks of the symbols' colours running down it.
    images.push_back({"City/Casino/SlotBlur", 64, 256, [](const Pen& p) {
                          p.Rect(0.f, 0.f, 64.f, 256.f, 0.f, 0xEDE6D2);
                          constexpr uint32_t kColours[] = {0xD3202E, 0x4FA35A, 0xE8B423, 0x3A7CC9, 0x9AA6B2};
                          for (int i = 0; i < 14; ++i) {
                              const float x = 6.f + static_cast<float>((i * 23) % 52);
                              const float y = static_cast<float>((i * 53) % 256);
                              p.Line(x, y, x, y + 70.f, 7.f, kColours[i % 5], 0.7f);
                          }
                      }});
    return images;
}

}  // namespace guiatlas
