#include "tools/guiatlas/CitySprites.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace guiatlas {

// ----- The city map's sprites -----

// A five-pointed star, its first point up.
static void StarShape(const Pen& p, float cx, float cy, float r, uint32_t colour, float a = 1.f) {
    std::vector<std::pair<float, float>> inner;
    for (int i = 0; i < 5; ++i) {
        const float angle = -1.5707963f + static_cast<float>(i) * 1.2566371f + 0.6283185f;
        inner.push_back({cx + r * 0.42f * std::cos(angle), cy + r * 0.42f * std::sin(angle)});
    }
    p.Poly(inner, colour, a);
    for (int i = 0; i < 5; ++i) {
        const float angle = -1.5707963f + static_cast<float>(i) * 1.2566371f;
        const auto& left = inner[static_cast<size_t>((i + 4) % 5)];
        const auto& right = inner[static_cast<size_t>(i)];
        p.Poly({{cx + r * std::cos(angle), cy + r * std::sin(angle)}, {right.first, right.second}, {left.first, left.second}},
               colour, a);
    }
}

static void Gear(const Pen& p, float cx, float cy, float r, uint32_t colour) {
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * 0.7853982f;
        p.Line(cx + r * 0.6f * std::cos(angle), cy + r * 0.6f * std::sin(angle), cx + r * std::cos(angle),
               cy + r * std::sin(angle), r * 0.32f, colour);
    }
    p.Disc(cx, cy, r * 0.72f, colour);
    p.Disc(cx, cy, r * 0.3f, 0x000000, 0.55f);
}

void CitySprites(std::vector<HudSprite>& out) {
    // Difficulty stars: a gold star with a dark edge, and its empty outline.
    out.push_back({"Star", 48, 48, [](const Pen& p) {
                       StarShape(p, 24.f, 25.f, 22.f, 0x6B4A0C);
                       StarShape(p, 24.f, 25.f, 18.f, 0xFFD23F);
                       StarShape(p, 21.f, 21.f, 7.f, 0xFFF3B0, 0.7f);
                   }});
    out.push_back({"StarEmpty", 48, 48, [](const Pen& p) {
                       StarShape(p, 24.f, 25.f, 22.f, 0x6B4A0C);
                       StarShape(p, 24.f, 25.f, 17.f, 0x3A3F48);
                   }});
    // The offers' type marks: a gold star on a disc for the story, a blue crosshair for the others.
    out.push_back({"MarkStory", 64, 64, [](const Pen& p) {
                       p.Disc(32.f, 32.f, 30.f, 0x5A3A08);
                       p.Disc(32.f, 32.f, 27.f, 0xE6A52A);
                       StarShape(p, 32.f, 34.f, 19.f, 0xFFF6D8);
                   }});
    out.push_back({"MarkMission", 64, 64, [](const Pen& p) {
                       p.Disc(32.f, 32.f, 30.f, 0x173A66);
                       p.Disc(32.f, 32.f, 27.f, 0x4A90D9);
                       p.Hoop(32.f, 32.f, 14.f, 4.f, 0xFFFFFF);
                       p.Line(32.f, 10.f, 32.f, 22.f, 4.f, 0xFFFFFF);
                       p.Line(32.f, 42.f, 32.f, 54.f, 4.f, 0xFFFFFF);
                       p.Line(10.f, 32.f, 22.f, 32.f, 4.f, 0xFFFFFF);
                       p.Line(42.f, 32.f, 54.f, 32.f, 4.f, 0xFFFFFF);
                   }});
    // The bonus mark: a red gift box with a gold ribbon.
    out.push_back({"MarkBonus", 48, 48, [](const Pen& p) {
                       p.Disc(24.f, 24.f, 23.f, 0xFFFFFF);
                       p.Rect(9.f, 19.f, 39.f, 40.f, 3.f, 0xD8352A);
                       p.Rect(7.f, 14.f, 41.f, 21.f, 2.f, 0xE8443A);
                       p.Rect(21.f, 14.f, 27.f, 40.f, 1.f, 0xFFD23F);
                       p.Hoop(18.f, 11.f, 5.f, 3.f, 0xFFD23F);
                       p.Hoop(30.f, 11.f, 5.f, 3.f, 0xFFD23F);
                   }});
    // Backgrounds: the offers' icon disc, a label plate, a dialog panel and a button (sliced).
    out.push_back({"IconBg", 96, 96, [](const Pen& p) {
                       p.Disc(48.f, 48.f, 46.f, 0x000000, 0.35f);
                       p.Disc(48.f, 48.f, 43.f, 0x1F2630);
                       p.Hoop(48.f, 48.f, 41.f, 4.f, 0xFFFFFF, 0.85f);
                   }});
    out.push_back({"LabelPlate", 64, 32, [](const Pen& p) {
                       p.Rect(1.f, 1.f, 63.f, 31.f, 12.f, 0x000000, 0.3f);
                       p.Rect(2.f, 2.f, 62.f, 30.f, 11.f, 0xFFFFFF);
                   }, 14});
    out.push_back({"DialogPanel", 96, 96, [](const Pen& p) {
                       p.Rect(1.f, 1.f, 95.f, 95.f, 18.f, 0xC8D4E0);
                       p.Rect(5.f, 5.f, 91.f, 91.f, 15.f, 0x1A2433);
                       p.Rect(12.f, 10.f, 84.f, 22.f, 6.f, 0x3C5A7E, 0.8f);
                   }, 28});
    out.push_back({"CityButton", 96, 48, [](const Pen& p) {
                       p.Rect(2.f, 2.f, 94.f, 46.f, 14.f, 0xA9CBE8);
                       p.Rect(5.f, 5.f, 91.f, 43.f, 11.f, 0x3F6F9E);
                       p.Rect(12.f, 8.f, 84.f, 18.f, 5.f, 0xFFFFFF, 0.2f);
                   }, 20});
    // The status bar's back and options buttons.
    out.push_back({"ButtonBack", 64, 64, [](const Pen& p) {
                       p.Disc(32.f, 32.f, 30.f, 0x000000, 0.45f);
                       p.Hoop(32.f, 32.f, 28.f, 3.f, 0xFFFFFF, 0.8f);
                       p.Poly({{16.f, 32.f}, {32.f, 18.f}, {32.f, 46.f}}, kLight);
                       p.Rect(30.f, 27.f, 48.f, 37.f, 2.f, kLight);
                   }});
    out.push_back({"ButtonOptions", 64, 64, [](const Pen& p) {
                       p.Disc(32.f, 32.f, 30.f, 0x000000, 0.45f);
                       p.Hoop(32.f, 32.f, 28.f, 3.f, 0xFFFFFF, 0.8f);
                       Gear(p, 32.f, 32.f, 18.f, kLight);
                   }});
}

// ----- The debriefing's stars ("images/starfull", "images/starhalf", plain images) -----

constexpr int kResultStar = 96;  // pixels, square

// An earned star: gold with a dark edge, a light facet and a glow; one not earned: the same edge
// over a dim slate star with a faint gold rim, so the row still reads as five stars.
std::vector<HudSprite> ResultStarImages() {
    const float c = kResultStar / 2.f;
    return {{"images/starfull", kResultStar, kResultStar, [c](const Pen& p) {
                 p.Disc(c, c + 2.f, 46.f, 0xFFD23F, 0.18f);
                 StarShape(p, c, c + 3.f, 44.f, 0x6B4A0C);
                 StarShape(p, c, c + 3.f, 37.f, 0xFFC21F);
                 StarShape(p, c - 4.f, c - 2.f, 16.f, 0xFFF3B0, 0.75f);
             }},
            {"images/starhalf", kResultStar, kResultStar, [c](const Pen& p) {
                 StarShape(p, c, c + 3.f, 44.f, 0x2A2410);
                 StarShape(p, c, c + 3.f, 39.f, 0x8A6A1C, 0.8f);
                 StarShape(p, c, c + 3.f, 35.f, 0x3A3F48);
             }}};
}

// Each picture on a texture of its own size, written as `name`.png.
void AddImages(toolsupport::GeneratedFiles& files, const std::vector<HudSprite>& images) {
    for (const HudSprite& image : images) {
        Canvas canvas(image.w, image.h);
        image.draw(Pen{canvas, 0.f, 0.f});
        files[image.name + ".png"] = canvas.Png();
    }
}

// The city's top bar: the gold, money, chips and rank marks beside their numbers.
void CityBarSprites(std::vector<HudSprite>& out) {
    // Gold: a bar of gold seen from the front, its top face lighter.
    out.push_back({"BarGold", 48, 48, [](const Pen& p) {
                       p.Poly({{4.f, 38.f}, {44.f, 38.f}, {37.f, 14.f}, {11.f, 14.f}}, 0x7A5206);
                       p.Poly({{7.f, 36.f}, {41.f, 36.f}, {35.f, 16.f}, {13.f, 16.f}}, 0xE8B423);
                       p.Poly({{13.f, 16.f}, {35.f, 16.f}, {33.f, 21.f}, {15.f, 21.f}}, 0xFFE27A);
                       p.Line(16.f, 31.f, 26.f, 31.f, 2.f, 0xFFF3B0, 0.7f);
                   }});
    // Money: a green bank note with a round seal and a dollar mark.
    out.push_back({"BarMoney", 48, 48, [](const Pen& p) {
                       p.Rect(2.f, 11.f, 46.f, 37.f, 4.f, 0x1E5128);
                       p.Rect(4.f, 13.f, 44.f, 35.f, 3.f, 0x4FA35A);
                       p.Hoop(24.f, 24.f, 8.5f, 2.f, 0xD9F2C9);
                       p.Line(24.f, 15.f, 24.f, 33.f, 2.f, 0xFFFFFF);
                       p.Line(20.f, 20.f, 28.f, 20.f, 2.5f, 0xFFFFFF);
                       p.Line(20.f, 28.f, 28.f, 28.f, 2.5f, 0xFFFFFF);
                       p.Disc(8.f, 17.f, 2.f, 0xD9F2C9);
                       p.Disc(40.f, 31.f, 2.f, 0xD9F2C9);
                   }});
    // Casino chips: a red chip with white notches on its rim.
    out.push_back({"BarChips", 48, 48, [](const Pen& p) {
                       p.Disc(24.f, 24.f, 21.f, 0x5C0F12);
                       p.Disc(24.f, 24.f, 19.f, 0xD0282E);
                       for (int i = 0; i < 8; ++i) {
                           const float angle = static_cast<float>(i) * 0.785398f;
                           p.Line(24.f + 14.f * std::cos(angle), 24.f + 14.f * std::sin(angle),
                                  24.f + 19.f * std::cos(angle), 24.f + 19.f * std::sin(angle), 4.f, 0xFFFFFF);
                       }
                       p.Hoop(24.f, 24.f, 10.f, 2.f, 0xFFFFFF, 0.85f);
                       p.Disc(24.f, 24.f, 6.f, 0xF2E6C8);
                   }});
    // The rank: two gold chevrons on a dark shield.
    out.push_back({"BarRank", 48, 48, [](const Pen& p) {
                       p.Poly({{6.f, 6.f}, {42.f, 6.f}, {42.f, 28.f}, {24.f, 44.f}, {6.f, 28.f}}, 0xC8D4E0);
                       p.Poly({{9.f, 9.f}, {39.f, 9.f}, {39.f, 27.f}, {24.f, 40.f}, {9.f, 27.f}}, 0x22324A);
                       p.Poly({{13.f, 16.f}, {24.f, 24.f}, {35.f, 16.f}, {35.f, 21.f}, {24.f, 29.f}, {13.f, 21.f}},
                              0xFFC83A);
                       p.Poly({{13.f, 24.f}, {24.f, 32.f}, {35.f, 24.f}, {35.f, 29.f}, {24.f, 37.f}, {13.f, 29.f}},
                              0xFFC83A);
                   }});
}

// ----- The level previews ("images/nahledy") and the story portraits ("images/t_dialogportraits") -----

constexpr int kPreviewW = 256, kPreviewH = 160;   // pixels
constexpr int kPortraitW = 128, kPortraitH = 160;  // pixels

// A street under a road bridge at dusk: the road running away to the horizon between building
// fronts, the bridge across it; `behind` looks at it from the far side, with zombies on the road.
static void UnderpassPreview(const Pen& p, bool behind) {
    p.Fill(Box(p.X(0.f), p.Y(0.f), p.X(256.f), p.Y(160.f)), Hex(behind ? 0x3A2E3F : 0x45506A));
    for (int i = 0; i < 6; ++i)  // sky bands toward the horizon
        p.Rect(0.f, 40.f + static_cast<float>(i) * 8.f, 256.f, 48.f + static_cast<float>(i) * 8.f, 0.f,
               behind ? 0xB0583A : 0xC98B5A, 0.12f + 0.08f * static_cast<float>(i));
    p.Poly({{0.f, 160.f}, {256.f, 160.f}, {140.f, 86.f}, {116.f, 86.f}}, 0x3B3D42);             // the road
    p.Poly({{124.f, 160.f}, {132.f, 160.f}, {129.f, 86.f}, {127.f, 86.f}}, 0xD8D2B8, 0.7f);     // centre line
    const uint32_t walls[] = {0x8C4A3A, 0x7F838A, 0x5B6C7D, 0xB59A74};
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 4; ++i) {
            const float near = static_cast<float>(i) * 28.f, far = near + 26.f;
            const float x0 = side == 0 ? near : 256.f - far, x1 = side == 0 ? far : 256.f - near;
            const float top = 20.f + static_cast<float>((i * 3 + side) % 4) * 8.f + static_cast<float>(i) * 10.f;
            p.Rect(x0, top, x1, 150.f - static_cast<float>(i) * 14.f, 0.f, walls[(i + side) % 4]);
            for (float wy = top + 6.f; wy < 130.f - static_cast<float>(i) * 14.f; wy += 14.f)
                p.Rect(x0 + 5.f, wy, x1 - 5.f, wy + 5.f, 0.f, (static_cast<int>(wy) + i) % 3 == 0 ? 0xC9B46A : 0x2A3340);
        }
    }
    // The bridge: a deck across the street on two pillars.
    p.Rect(40.f, 70.f, 216.f, 84.f, 0.f, 0x8F8C86);
    p.Rect(40.f, 66.f, 216.f, 71.f, 0.f, 0x6E6B66);
    p.Rect(78.f, 84.f, 86.f, 118.f, 0.f, 0x6E6B66);
    p.Rect(170.f, 84.f, 178.f, 118.f, 0.f, 0x6E6B66);
    // A wrecked car and a barricade.
    p.Rect(60.f, 128.f, 104.f, 146.f, 5.f, behind ? 0x2D4F86 : 0x9C2B23);
    p.Rect(68.f, 120.f, 96.f, 130.f, 3.f, behind ? 0x2D4F86 : 0x9C2B23);
    for (int i = 0; i < 5; ++i)
        p.Rect(150.f + static_cast<float>(i) * 10.f, 132.f, 160.f + static_cast<float>(i) * 10.f, 140.f, 0.f,
               i % 2 ? 0xE6E3DC : 0xB3261E);
    if (behind) {
        // Zombies shambling on the road: hunched dark figures with raised arms.
        const float xs[] = {110.f, 134.f, 148.f, 122.f};
        const float ys[] = {118.f, 112.f, 124.f, 100.f};
        for (int i = 0; i < 4; ++i) {
            const float s = 0.6f + 0.12f * static_cast<float>(i % 3), x = xs[i], y = ys[i];
            p.Disc(x, y - 26.f * s, 6.f * s, 0x5E7A4A);
            p.Rect(x - 6.f * s, y - 20.f * s, x + 6.f * s, y, 3.f * s, 0x3E4A36);
            p.Line(x - 5.f * s, y - 16.f * s, x - 16.f * s, y - 20.f * s, 4.f * s, 0x5E7A4A);
            p.Line(x + 5.f * s, y - 16.f * s, x + 16.f * s, y - 18.f * s, 4.f * s, 0x5E7A4A);
            p.Disc(x - 2.f * s, y - 27.f * s, 1.5f * s, 0xFF3B30);
        }
    }
    p.Fill(Frame(Box(p.X(1.f), p.Y(1.f), p.X(255.f), p.Y(159.f)), 2.f), Hex(0x000000, 0.6f));
}

// The shopping hall "mall" down its aisle: tiled floor, pillars and galleries on both sides, shop
// fronts, ceiling lamps, the fountain in the middle; `sparks` shows the broken cabinet throwing blue
// sparks and zombies coming round the fountain, under a pink neon glow.
static void MallPreview(const Pen& p, bool sparks) {
    p.Fill(Box(p.X(0.f), p.Y(0.f), p.X(256.f), p.Y(160.f)), Hex(0xB8B4AC));
    p.Poly({{0.f, 160.f}, {256.f, 160.f}, {150.f, 82.f}, {106.f, 82.f}}, 0xC9C3B6);  // the floor
    for (int i = 0; i < 6; ++i) {  // tile rows toward the far wall
        const float y = 86.f + static_cast<float>(i * i) * 2.2f;
        p.Line(0.f, y, 256.f, y, 1.f, 0xA8A196, 0.7f);
    }
    p.Rect(106.f, 40.f, 150.f, 82.f, 0.f, 0xD9D4C7);  // the far wall with the kiosk
    p.Rect(112.f, 64.f, 144.f, 82.f, 1.f, 0x7A5A3C);
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? 1.f : -1.f, o = side == 0 ? 0.f : 256.f;
        // The walls with shop fronts, the gallery slab across them, pillars nearer.
        p.Poly({{o, 0.f}, {o + s * 106.f, 40.f}, {o + s * 106.f, 82.f}, {o, 160.f}}, 0xD9D4C7);
        const uint32_t signs[] = {0xB33A2E, 0x2F7F7A, 0xD1A33A};
        for (int i = 0; i < 3; ++i) {
            const float x0 = o + s * (8.f + static_cast<float>(i) * 32.f), x1 = o + s * (30.f + static_cast<float>(i) * 32.f);
            const float top = 96.f - static_cast<float>(i) * 6.f, bottom = 150.f - static_cast<float>(i) * 22.f;
            p.Rect(std::min(x0, x1), top, std::max(x0, x1), bottom, 0.f, 0x4B6A7C);
            p.Rect(std::min(x0, x1), top - 8.f, std::max(x0, x1), top, 0.f, signs[(i + side) % 3]);
        }
        p.Poly({{o, 70.f}, {o + s * 106.f, 58.f}, {o + s * 106.f, 62.f}, {o, 80.f}}, 0x9B968D);
        for (int i = 0; i < 3; ++i) {
            const float x = o + s * (40.f + static_cast<float>(i) * 24.f), w = 8.f - static_cast<float>(i) * 2.f;
            p.Rect(std::min(x, x + s * w), 10.f + static_cast<float>(i) * 12.f, std::max(x, x + s * w),
                   150.f - static_cast<float>(i) * 24.f, 0.f, 0xBDB7AA);
        }
    }
    for (int i = 0; i < 4; ++i) {  // ceiling lamps, smaller toward the far wall
        const float y = 10.f + static_cast<float>(i) * 9.f, w = 22.f - static_cast<float>(i) * 4.f;
        p.Rect(128.f - w, y, 128.f + w, y + 3.f, 1.f, 0xFFF4C4);
        p.Disc(128.f, y + 2.f, w * 0.9f, 0xFFF4C4, 0.12f);
    }
    p.Rect(100.f, 104.f, 156.f, 116.f, 5.f, 0x8A8F94);  // the fountain
    p.Rect(106.f, 104.f, 150.f, 108.f, 2.f, 0x3F7FA6);
    p.Rect(124.f, 88.f, 132.f, 106.f, 1.f, 0x8A8F94);
    p.Line(128.f, 0.f, 128.f, 90.f, 1.f, 0x3F7FA6, 0.6f);  // the leak
    if (sparks) {
        p.Rect(20.f, 90.f, 52.f, 120.f, 0.f, 0x2A1B2A);  // the neon sign
        p.Rect(24.f, 96.f, 48.f, 100.f, 1.f, 0xFF3FA8);
        p.Rect(24.f, 108.f, 48.f, 112.f, 1.f, 0xFF3FA8);
        p.Disc(36.f, 104.f, 26.f, 0xFF3FA8, 0.15f);
        p.Rect(206.f, 92.f, 226.f, 140.f, 0.f, 0x6D7A6A);  // the cabinet and its sparks
        p.Line(210.f, 96.f, 220.f, 112.f, 2.f, 0x80A0FF);
        p.Line(220.f, 112.f, 212.f, 124.f, 2.f, 0xC8D8FF);
        p.Line(212.f, 124.f, 222.f, 136.f, 2.f, 0x80A0FF);
        p.Disc(216.f, 116.f, 18.f, 0x6680FD, 0.2f);
        const float xs[] = {92.f, 164.f, 146.f};
        const float ys[] = {128.f, 126.f, 112.f};
        for (int i = 0; i < 3; ++i) {
            const float k = 0.7f + 0.1f * static_cast<float>(i), x = xs[i], y = ys[i];
            p.Disc(x, y - 26.f * k, 6.f * k, 0x5E7A4A);
            p.Rect(x - 6.f * k, y - 20.f * k, x + 6.f * k, y, 3.f * k, 0x3E4A36);
            p.Line(x - 5.f * k, y - 16.f * k, x - 16.f * k, y - 20.f * k, 4.f * k, 0x5E7A4A);
            p.Line(x + 5.f * k, y - 16.f * k, x + 16.f * k, y - 18.f * k, 4.f * k, 0x5E7A4A);
        }
    }
    p.Fill(Frame(Box(p.X(1.f), p.Y(1.f), p.X(255.f), p.Y(159.f)), 2.f), Hex(0x000000, 0.6f));
}

// A narrow cobbled alley at night between brick and plaster walls, lit by a wall lamp: wooden
// barricades across the side yards, a barrel and crates; `gate` looks at its far end, where an
// iron gate with a padlock holds back the zombies.
static void UlickaPreview(const Pen& p, bool gate) {
    p.Fill(Box(p.X(0.f), p.Y(0.f), p.X(256.f), p.Y(160.f)), Hex(0x1C2233));
    p.Rect(96.f, 0.f, 160.f, 70.f, 0.f, 0x3B4763);                                        // the strip of sky
    p.Poly({{0.f, 160.f}, {256.f, 160.f}, {150.f, 84.f}, {106.f, 84.f}}, 0x5D5A55);       // the cobbles
    for (int i = 0; i < 7; ++i) {                                                         // rows of stones
        const float y = 90.f + static_cast<float>(i * i) * 1.6f + static_cast<float>(i) * 4.f;
        p.Line(106.f - static_cast<float>(i) * 15.f, y, 150.f + static_cast<float>(i) * 15.f, y, 1.f, 0x45433F, 0.8f);
    }
    for (int side = 0; side < 2; ++side) {                                                // the walls
        const float nx = side == 0 ? 0.f : 256.f, fx = side == 0 ? 106.f : 150.f;
        p.Poly({{nx, 0.f}, {fx, 30.f}, {fx, 84.f}, {nx, 160.f}}, side == 0 ? 0x8C4A3A : 0xB59A74);
        for (int w = 0; w < 3; ++w) {
            const float t = 0.25f + 0.25f * static_cast<float>(w);
            const float x = nx + (fx - nx) * t, h = 40.f * (1.f - t);
            p.Rect(std::min(x, x + (side == 0 ? 10.f : -10.f)), 50.f - h * 0.6f, std::max(x, x + (side == 0 ? 10.f : -10.f)),
                   50.f - h * 0.6f + h * 0.5f, 0.f, w == 1 ? 0xC9B46A : 0x2A3340);
        }
    }
    p.Disc(176.f, 58.f, 22.f, 0xFFF1B8, 0.18f);                                          // the lamp's glow
    p.Rect(170.f, 52.f, 182.f, 62.f, 2.f, 0xFFF1B8);
    if (!gate) {
        for (int i = 0; i < 5; ++i)                                                       // a barricade on the left
            p.Rect(30.f, 100.f + static_cast<float>(i) * 9.f, 86.f, 106.f + static_cast<float>(i) * 9.f, 1.f,
                   i % 2 ? 0x7A5530 : 0x8A6239);
        p.Rect(28.f, 96.f, 34.f, 148.f, 0.f, 0x5E4024);
        p.Rect(82.f, 96.f, 88.f, 148.f, 0.f, 0x5E4024);
        p.Rect(186.f, 110.f, 210.f, 146.f, 5.f, 0xA02A1C);                                // a barrel
        p.Rect(186.f, 124.f, 210.f, 129.f, 0.f, 0xE2B21C);
        p.Rect(140.f, 104.f, 160.f, 122.f, 0.f, 0x8A6239);                                // a crate
    } else {
        p.Rect(104.f, 52.f, 152.f, 86.f, 0.f, 0x3B3530);                                  // the court beyond
        for (int i = 0; i < 9; ++i)                                                       // the gate's bars
            p.Rect(106.f + static_cast<float>(i) * 5.5f, 50.f, 108.f + static_cast<float>(i) * 5.5f, 88.f, 0.f, 0x2F3236);
        p.Rect(104.f, 56.f, 152.f, 58.f, 0.f, 0x2F3236);
        p.Rect(104.f, 80.f, 152.f, 82.f, 0.f, 0x2F3236);
        p.Rect(126.f, 66.f, 132.f, 73.f, 1.f, 0xB08D2C);                                  // the padlock
        const float xs[] = {114.f, 128.f, 142.f};
        for (int i = 0; i < 3; ++i) {                                                     // zombies behind the bars
            const float x = xs[i], y = 84.f, s = 0.45f;
            p.Disc(x, y - 26.f * s, 6.f * s, 0x5E7A4A);
            p.Rect(x - 6.f * s, y - 20.f * s, x + 6.f * s, y, 3.f * s, 0x3E4A36);
            p.Disc(x - 2.f * s, y - 27.f * s, 1.5f * s, 0xFF3B30);
        }
    }
    p.Fill(Frame(Box(p.X(1.f), p.Y(1.f), p.X(255.f), p.Y(159.f)), 2.f), Hex(0x000000, 0.6f));
}

// A head-and-shoulders portrait: a survivor on a plain ground, with what tells them apart.
static void Portrait(const Pen& p, uint32_t ground, uint32_t clothes, uint32_t skin, uint32_t hair, int kind) {
    p.Fill(Box(p.X(0.f), p.Y(0.f), p.X(128.f), p.Y(160.f)), Hex(ground));
    p.Disc(64.f, 40.f, 60.f, 0xFFFFFF, 0.08f);
    p.Rect(14.f, 118.f, 114.f, 175.f, 30.f, clothes);   // shoulders
    p.Rect(52.f, 96.f, 76.f, 124.f, 6.f, skin);         // neck
    p.Disc(64.f, 70.f, 32.f, skin);                     // head
    p.Disc(52.f, 68.f, 3.5f, 0x1E1E1E);                 // eyes
    p.Disc(76.f, 68.f, 3.5f, 0x1E1E1E);
    p.Line(56.f, 88.f, 72.f, 88.f, 3.f, 0x7A3B2E);       // mouth
    if (kind == 0) {  // the commander: a beret, a scar, a collar with rank marks
        p.Poly({{28.f, 52.f}, {64.f, 28.f}, {102.f, 44.f}, {98.f, 56.f}, {30.f, 60.f}}, 0x3F4F2A);
        p.Disc(88.f, 46.f, 5.f, 0xE8B93A);
        p.Line(78.f, 74.f, 84.f, 86.f, 2.f, 0x9C5B45);
        p.Rect(30.f, 124.f, 50.f, 132.f, 1.f, 0xE8B93A);
        p.Rect(78.f, 124.f, 98.f, 132.f, 1.f, 0xE8B93A);
    } else if (kind == 1) {  // the scout: a cap and goggles, a scarf
        p.Poly({{30.f, 56.f}, {38.f, 36.f}, {90.f, 36.f}, {98.f, 56.f}}, hair);
        p.Rect(26.f, 52.f, 112.f, 58.f, 3.f, hair);
        p.Rect(40.f, 60.f, 88.f, 76.f, 7.f, 0x2A3340);
        p.Disc(52.f, 68.f, 6.f, 0x7FC4E8);
        p.Disc(76.f, 68.f, 6.f, 0x7FC4E8);
        p.Rect(36.f, 108.f, 92.f, 124.f, 6.f, 0xB3261E);
    } else if (kind == 2) {  // the doctor: short hair, glasses, a white coat with a red cross
        p.Poly({{32.f, 64.f}, {36.f, 44.f}, {64.f, 34.f}, {92.f, 44.f}, {96.f, 64.f}, {88.f, 50.f}, {40.f, 50.f}}, hair);
        p.Hoop(52.f, 68.f, 8.f, 2.5f, 0x1E1E1E);
        p.Hoop(76.f, 68.f, 8.f, 2.5f, 0x1E1E1E);
        p.Line(60.f, 68.f, 68.f, 68.f, 2.5f, 0x1E1E1E);
        p.Rect(48.f, 118.f, 80.f, 160.f, 2.f, 0xF5F5F5);
        p.Rect(86.f, 132.f, 94.f, 152.f, 1.f, 0xD32F2F);
        p.Rect(80.f, 138.f, 100.f, 146.f, 1.f, 0xD32F2F);
    } else {  // the fisher: a brimmed bucket hat with a lure, a grey beard, waders' braces
        p.Disc(64.f, 86.f, 24.f, hair);                                       // the beard
        p.Disc(64.f, 76.f, 18.f, skin);                                       // the face above it
        p.Disc(52.f, 68.f, 3.5f, 0x1E1E1E);
        p.Disc(76.f, 68.f, 3.5f, 0x1E1E1E);
        p.Line(58.f, 84.f, 70.f, 84.f, 3.f, 0x7A3B2E);
        p.Rect(22.f, 48.f, 106.f, 56.f, 4.f, 0x5C6B3A);                       // the brim
        p.Poly({{36.f, 50.f}, {42.f, 26.f}, {86.f, 26.f}, {92.f, 50.f}}, 0x6E7D46);  // the crown
        p.Line(80.f, 34.f, 88.f, 42.f, 2.f, 0xD8D2B8);                        // the lure
        p.Disc(88.f, 42.f, 3.f, 0xE0502A);
        p.Rect(34.f, 120.f, 44.f, 160.f, 2.f, 0x2F3B2A);                      // the braces
        p.Rect(84.f, 120.f, 94.f, 160.f, 2.f, 0x2F3B2A);
    }
    p.Fill(Frame(Box(p.X(1.f), p.Y(1.f), p.X(127.f), p.Y(159.f)), 2.f), Hex(0x000000, 0.6f));
}

// The previews of the city's level table and the portraits of its chapters, by the names the
// tables give them (data/Resources/City/CityGameplayData.json).
std::vector<HudSprite> PreviewSprites() {
    return {{"Underpass1", kPreviewW, kPreviewH, [](const Pen& p) { UnderpassPreview(p, false); }},
            {"Underpass2", kPreviewW, kPreviewH, [](const Pen& p) { UnderpassPreview(p, true); }},
            {"Ulicka1", kPreviewW, kPreviewH, [](const Pen& p) { UlickaPreview(p, false); }},
            {"Ulicka2", kPreviewW, kPreviewH, [](const Pen& p) { UlickaPreview(p, true); }},
            {"Mall1", kPreviewW, kPreviewH, [](const Pen& p) { MallPreview(p, false); }},
            {"Mall2", kPreviewW, kPreviewH, [](const Pen& p) { MallPreview(p, true); }}};
}

std::vector<HudSprite> PortraitSprites() {
    return {{"Commander", kPortraitW, kPortraitH, [](const Pen& p) { Portrait(p, 0x4A5A6A, 0x556B2F, 0xD9A47E, 0x3B2A1E, 0); }},
            {"Scout", kPortraitW, kPortraitH, [](const Pen& p) { Portrait(p, 0x6A5A44, 0x7A6A4A, 0xC68B63, 0x5A4A32, 1); }},
            {"Doctor", kPortraitW, kPortraitH, [](const Pen& p) { Portrait(p, 0x3E5A5E, 0xE8E8E8, 0xE6BC98, 0x2A2A2A, 2); }}};
}

// The one portrait the screens load as a picture of its own rather than from the portraits' sheet.
std::vector<HudSprite> FisherImages() {
    return {{"images/fisher", kPortraitW, kPortraitH,
             [](const Pen& p) { Portrait(p, 0x4E6470, 0x3F5A78, 0xD0A07A, 0x9A9A94, 3); }}};
}

}  // namespace guiatlas
