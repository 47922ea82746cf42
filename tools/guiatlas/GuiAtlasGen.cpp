// Draws the sprite atlases of the own GUI, deterministically, with anti-aliased shapes from signed
// distances:
//   MenuAtlas_0.png (512 x 512): button looks (idle, pressed, disabled), the popup panel, a slider
//     track and bar, counter pips, a white cell, an item tile frame and a row of ten digits.
//   ShopIcons_0.png (512 x 512): one 64 x 64 icon per shop article (items, upgrades, fund packs),
//     eight to a row, in the order of the tables below.
// The rectangles are listed in README.md; the GUI scene and the settings templates name them.
//
//   korvanth_guiatlas --out data/Resources/Gui

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

constexpr int kAtlasSize = 512;  // pixels, both atlases
constexpr int kIconSize = 64;    // pixels per shop icon cell
constexpr int kIconsPerRow = kAtlasSize / kIconSize;

struct Rgba {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
};

Rgba Hex(uint32_t rgb, float a = 1.f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.f, static_cast<float>((rgb >> 8) & 0xFF) / 255.f,
            static_cast<float>(rgb & 0xFF) / 255.f, a};
}

// A signed distance in pixels: negative inside.
using Shape = std::function<float(float x, float y)>;

Shape Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
Shape RoundRect(float x0, float y0, float x1, float y1, float radius) {
    return [=](float x, float y) {
        const float hx = (x1 - x0) * 0.5f - radius, hy = (y1 - y0) * 0.5f - radius;
        const float qx = std::fabs(x - (x0 + x1) * 0.5f) - hx, qy = std::fabs(y - (y0 + y1) * 0.5f) - hy;
        return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
    };
}
Shape Box(float x0, float y0, float x1, float y1) {
    return RoundRect(x0, y0, x1, y1, 0.f);
}
// A thick line with round ends.
Shape Segment(float ax, float ay, float bx, float by, float width) {
    return [=](float x, float y) {
        const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        const float h = std::clamp((px * dx + py * dy) / std::max(dx * dx + dy * dy, 1e-6f), 0.f, 1.f);
        return std::hypot(px - dx * h, py - dy * h) - width * 0.5f;
    };
}
Shape Ring(float cx, float cy, float r, float width) {
    return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - width * 0.5f; };
}
Shape Triangle(float ax, float ay, float bx, float by, float cx, float cy) {
    return [=](float x, float y) {
        // Distance to the edges, negative inside (either winding).
        const auto edge = [&](float x0, float y0, float x1, float y1) {
            const float ex = x1 - x0, ey = y1 - y0, len = std::hypot(ex, ey);
            return ((x - x0) * ey - (y - y0) * ex) / len;
        };
        const float e0 = edge(ax, ay, bx, by), e1 = edge(bx, by, cx, cy), e2 = edge(cx, cy, ax, ay);
        const bool clockwise = ((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) < 0.f;
        const float s = clockwise ? -1.f : 1.f;
        return std::max({s * e0, s * e1, s * e2});
    };
}
Shape Union(Shape a, Shape b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

class Canvas {
public:
    Canvas(int w, int h) : m_w(w), m_h(h), m_px(static_cast<size_t>(w * h)) {}

    // Paints the shape over the pixels of the box [x0, x1) x [y0, y1) (top-down pixel rows).
    void Fill(const Shape& shape, Rgba c, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
        if (x1 < 0) x1 = m_w;
        if (y1 < 0) y1 = m_h;
        for (int y = std::max(0, y0); y < std::min(m_h, y1); ++y) {
            for (int x = std::max(0, x0); x < std::min(m_w, x1); ++x) {
                const float coverage = std::clamp(0.5f - shape(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.f, 1.f);
                if (coverage <= 0.f) continue;
                Blend(x, y, c, coverage);
            }
        }
    }
    // A vertical gradient inside the shape, from `top` at y0 to `bottom` at y1.
    void Gradient(const Shape& shape, Rgba top, Rgba bottom, int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y) {
            const float t = static_cast<float>(y - y0) / static_cast<float>(std::max(1, y1 - y0 - 1));
            const Rgba c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                         top.b + (bottom.b - top.b) * t, top.a + (bottom.a - top.a) * t};
            Fill(shape, c, x0, y, x1, y + 1);
        }
    }
    bool Write(const std::string& path) const {
        std::vector<uint8_t> bytes(m_px.size() * 4);
        for (size_t i = 0; i < m_px.size(); ++i) {
            const Rgba& p = m_px[i];
            // Stored straight (not premultiplied), as the sprite shader blends.
            const float a = p.a;
            const auto channel = [&](float v) {
                return static_cast<uint8_t>(std::lround(std::clamp(a > 0.f ? v / a : 0.f, 0.f, 1.f) * 255.f));
            };
            bytes[i * 4 + 0] = channel(p.r);
            bytes[i * 4 + 1] = channel(p.g);
            bytes[i * 4 + 2] = channel(p.b);
            bytes[i * 4 + 3] = static_cast<uint8_t>(std::lround(std::clamp(a, 0.f, 1.f) * 255.f));
        }
        return stbi_write_png(path.c_str(), m_w, m_h, 4, bytes.data(), m_w * 4) != 0;
    }

private:
    // Premultiplied "over".
    void Blend(int x, int y, Rgba c, float coverage) {
        Rgba& d = m_px[static_cast<size_t>(y * m_w + x)];
        const float a = c.a * coverage;
        d.r = c.r * a + d.r * (1.f - a);
        d.g = c.g * a + d.g * (1.f - a);
        d.b = c.b * a + d.b * (1.f - a);
        d.a = a + d.a * (1.f - a);
    }

    int m_w, m_h;
    std::vector<Rgba> m_px;  // premultiplied
};

// ----- The menu atlas -----

// One button look in the 256 x 64 cell at (x, y): a rounded plate with a light rim and a sheen.
void ButtonLook(Canvas& c, int x, int y, uint32_t top, uint32_t bottom, uint32_t rim) {
    const float x0 = static_cast<float>(x) + 3.f, y0 = static_cast<float>(y) + 3.f;
    const float x1 = static_cast<float>(x + 256) - 3.f, y1 = static_cast<float>(y + 64) - 3.f;
    c.Fill(RoundRect(x0, y0, x1, y1, 14.f), Hex(rim), x, y, x + 256, y + 64);
    c.Gradient(RoundRect(x0 + 3.f, y0 + 3.f, x1 - 3.f, y1 - 3.f, 11.f), Hex(top), Hex(bottom), x, y, x + 256, y + 64);
    c.Fill(RoundRect(x0 + 10.f, y0 + 6.f, x1 - 10.f, y0 + 20.f, 7.f), Hex(0xFFFFFF, 0.18f), x, y, x + 256, y + 64);
}

// A digit 0..9 as seven segments in the 24 x 32 cell at (x, y).
void Digit(Canvas& c, int x, int y, int digit) {
    static const int kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const float l = static_cast<float>(x) + 6.f, r = static_cast<float>(x) + 18.f;
    const float t = static_cast<float>(y) + 5.f, m = static_cast<float>(y) + 16.f, b = static_cast<float>(y) + 27.f;
    const float segments[7][4] = {{l, t, r, t}, {r, t, r, m}, {r, m, r, b}, {l, b, r, b},
                                  {l, m, l, b}, {l, t, l, m}, {l, m, r, m}};
    for (int s = 0; s < 7; ++s) {
        if ((kSegments[digit] >> s & 1) == 0) continue;
        c.Fill(Segment(segments[s][0], segments[s][1], segments[s][2], segments[s][3], 3.5f), Hex(0xFFFFFF), x, y,
               x + 24, y + 32);
    }
}

void DrawMenuAtlas(Canvas& c) {
    // Buttons: idle (steel blue), pressed (amber), disabled (grey).
    ButtonLook(c, 0, 0, 0x4F86B8, 0x2A4F78, 0xA9CBE8);
    ButtonLook(c, 256, 0, 0xF0A040, 0xB8641C, 0xFFE0A8);
    ButtonLook(c, 0, 64, 0x7A7F86, 0x53575C, 0x9EA3A8);
    // Slider track (256, 64, 128 x 16) and bar (256, 80, 128 x 16).
    c.Fill(RoundRect(258.f, 67.f, 382.f, 77.f, 5.f), Hex(0x1C2530), 256, 64, 384, 80);
    c.Fill(RoundRect(258.f, 83.f, 382.f, 93.f, 5.f), Hex(0x6FD06F), 256, 80, 384, 96);
    // Counter pips: empty (384, 64) and full (416, 64), 32 x 32.
    c.Fill(Ring(400.f, 80.f, 11.f, 3.f), Hex(0xD8D8D8), 384, 64, 416, 96);
    c.Fill(Circle(432.f, 80.f, 12.f), Hex(0xF2C744), 416, 64, 448, 96);
    // A white cell (448, 64, 16 x 16) for plain areas and tints.
    c.Fill(Box(448.f, 64.f, 464.f, 80.f), Hex(0xFFFFFF), 448, 64, 464, 80);
    // The popup panel (0, 128, 384 x 224): a dark plate, a light frame and a title band.
    c.Fill(RoundRect(2.f, 130.f, 382.f, 350.f, 18.f), Hex(0xC8D4E0), 0, 128, 384, 352);
    c.Gradient(RoundRect(6.f, 134.f, 378.f, 346.f, 15.f), Hex(0x263447, 0.97f), Hex(0x131B26, 0.97f), 0, 128, 384, 352);
    c.Fill(RoundRect(14.f, 142.f, 370.f, 184.f, 10.f), Hex(0x3C5A7E), 0, 128, 384, 352);
    // The item tile frame (384, 128, 128 x 160).
    c.Fill(RoundRect(386.f, 130.f, 510.f, 286.f, 12.f), Hex(0x9DB3C8), 384, 128, 512, 288);
    c.Gradient(RoundRect(390.f, 134.f, 506.f, 282.f, 9.f), Hex(0x2E4058), Hex(0x1A2433), 384, 128, 512, 288);
    // Digits 0..9 (0, 352, ten cells of 24 x 32).
    for (int d = 0; d < 10; ++d) Digit(c, d * 24, 352, d);
    // The contest button (0, 384, 96 x 96): a light disc with a white rim and a sheen, grey enough
    // for the widget colour to tint it; its pulsing ring (96, 384, 96 x 96), white.
    c.Fill(Circle(48.f, 432.f, 44.f), Hex(0xFFFFFF), 0, 384, 96, 480);
    c.Gradient(Circle(48.f, 432.f, 38.f), Hex(0xE8E8E8), Hex(0x8C8C8C), 0, 384, 96, 480);
    c.Fill(RoundRect(26.f, 404.f, 70.f, 420.f, 8.f), Hex(0xFFFFFF, 0.35f), 0, 384, 96, 480);
    c.Fill(Ring(144.f, 432.f, 42.f, 5.f), Hex(0xFFFFFF), 96, 384, 192, 480);
}

// ----- The shop icons -----

struct Icon {
    const char* name;
    std::function<void(Canvas&, float ox, float oy)> draw;  // in the 64 x 64 cell at (ox, oy)
};

void Plate(Canvas& c, float ox, float oy, uint32_t colour) {
    c.Fill(RoundRect(ox + 2.f, oy + 2.f, ox + 62.f, oy + 62.f, 12.f), Hex(colour));
}

void Cross(Canvas& c, float ox, float oy, float size, uint32_t colour) {
    const float cx = ox + 32.f, cy = oy + 32.f, h = size * 0.5f, w = size * 0.17f;
    c.Fill(Union(Box(cx - w, cy - h, cx + w, cy + h), Box(cx - h, cy - w, cx + h, cy + w)), Hex(colour));
}

void Heart(Canvas& c, float ox, float oy, uint32_t colour) {
    c.Fill(Union(Union(Circle(ox + 24.f, oy + 26.f, 11.f), Circle(ox + 40.f, oy + 26.f, 11.f)),
                 Triangle(ox + 14.f, oy + 31.f, ox + 50.f, oy + 31.f, ox + 32.f, oy + 52.f)),
           Hex(colour));
}

void Grenade(Canvas& c, float ox, float oy, uint32_t body) {
    c.Fill(Circle(ox + 32.f, oy + 37.f, 16.f), Hex(body));
    c.Fill(Box(ox + 27.f, oy + 14.f, ox + 37.f, oy + 23.f), Hex(0x8A8F94));
    c.Fill(Ring(ox + 43.f, oy + 17.f, 5.f, 2.5f), Hex(0xC9CED2));
}

void Arrow(Canvas& c, float ox, float oy, uint32_t colour) {
    c.Fill(Union(Triangle(ox + 32.f, oy + 10.f, ox + 50.f, oy + 32.f, ox + 14.f, oy + 32.f),
                 Box(ox + 25.f, oy + 31.f, ox + 39.f, oy + 54.f)),
           Hex(colour));
}

void Coins(Canvas& c, float ox, float oy, int stacks) {
    for (int s = 0; s < stacks; ++s) {
        const float x = ox + 14.f + static_cast<float>(s) * 12.f, y = oy + 50.f - static_cast<float>(s % 2) * 6.f;
        for (int k = 0; k < 3; ++k) {
            const float cy = y - static_cast<float>(k) * 6.f;
            c.Fill(RoundRect(x - 9.f, cy - 4.f, x + 9.f, cy + 4.f, 4.f), Hex(0xB8860B));
            c.Fill(RoundRect(x - 8.f, cy - 4.f, x + 8.f, cy + 2.f, 3.f), Hex(0xFFD24A));
        }
    }
}

void Bills(Canvas& c, float ox, float oy, int count) {
    for (int s = 0; s < count; ++s) {
        const float d = static_cast<float>(s) * 5.f;
        c.Fill(RoundRect(ox + 8.f + d, oy + 18.f + d, ox + 50.f + d, oy + 40.f + d, 3.f), Hex(0x2E7D32));
        c.Fill(RoundRect(ox + 10.f + d, oy + 20.f + d, ox + 48.f + d, oy + 38.f + d, 2.f), Hex(0x66BB6A));
        c.Fill(Circle(ox + 29.f + d, oy + 29.f + d, 5.f), Hex(0x2E7D32));
    }
}

void Slots(Canvas& c, float ox, float oy, int open, uint32_t colour) {
    for (int i = 0; i < 4; ++i) {
        const float x = ox + 8.f + static_cast<float>(i % 2) * 26.f, y = oy + 8.f + static_cast<float>(i / 2) * 26.f;
        if (i < open) {
            c.Fill(RoundRect(x, y, x + 22.f, y + 22.f, 4.f), Hex(colour));
        } else {
            c.Fill(RoundRect(x + 1.f, y + 1.f, x + 21.f, y + 21.f, 4.f), Hex(0x5A6470, 0.9f));
        }
    }
}

Icon Item(const char* name, std::function<void(Canvas&, float, float)> draw) {
    return {name, std::move(draw)};
}

std::vector<Icon> ShopIcons() {
    std::vector<Icon> icons;
    // Items, in the order of E_ItemID from Bandage (1) to LaserTurret (19).
    icons.push_back(Item("Bandage", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x8E2424);
        c.Fill(RoundRect(x + 12.f, y + 24.f, x + 52.f, y + 40.f, 6.f), Hex(0xF3E9D2));
        Cross(c, x, y, 14.f, 0xC62828);
    }));
    icons.push_back(Item("MedKit", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x37474F);
        c.Fill(RoundRect(x + 10.f, y + 16.f, x + 54.f, y + 52.f, 6.f), Hex(0xF5F5F5));
        Cross(c, x, y + 2.f, 24.f, 0xD32F2F);
    }));
    icons.push_back(Item("ReviveKit", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x37474F);
        Heart(c, x, y, 0xE53935);
        Cross(c, x, y - 2.f, 12.f, 0xFFFFFF);
    }));
    icons.push_back(Item("Bait", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x4E342E);
        c.Fill(Circle(x + 30.f, y + 34.f, 15.f), Hex(0xB5533C));
        c.Fill(Segment(x + 40.f, y + 24.f, x + 52.f, y + 12.f, 6.f), Hex(0xF0E6D8));
    }));
    icons.push_back(Item("GrenadeBait", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x4E342E);
        Grenade(c, x, y, 0xB5533C);
    }));
    icons.push_back(Item("GrenadeFrag", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x33402B);
        Grenade(c, x, y, 0x556B2F);
    }));
    icons.push_back(Item("GrenadeSticky", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x33402B);
        Grenade(c, x, y, 0x8BC34A);
        c.Fill(Circle(x + 22.f, y + 50.f, 4.f), Hex(0xCDDC39));
    }));
    icons.push_back(Item("Mine", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x3E3E3E);
        c.Fill(RoundRect(x + 10.f, y + 34.f, x + 54.f, y + 48.f, 6.f), Hex(0x6D6D6D));
        c.Fill(Circle(x + 32.f, y + 32.f, 6.f), Hex(0xE53935));
    }));
    icons.push_back(Item("CutterMechanical", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x455A64);
        c.Fill(Ring(x + 32.f, y + 32.f, 14.f, 6.f), Hex(0xB0BEC5));
        c.Fill(Circle(x + 32.f, y + 32.f, 4.f), Hex(0x263238));
    }));
    icons.push_back(Item("CutterLaser", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x1A237E);
        c.Fill(Segment(x + 12.f, y + 52.f, x + 52.f, y + 12.f, 5.f), Hex(0xFF1744));
        c.Fill(Circle(x + 14.f, y + 50.f, 7.f), Hex(0x90A4AE));
    }));
    icons.push_back(Item("Turret", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x37474F);
        c.Fill(RoundRect(x + 16.f, y + 30.f, x + 44.f, y + 52.f, 4.f), Hex(0x78909C));
        c.Fill(Box(x + 38.f, y + 34.f, x + 56.f, y + 40.f), Hex(0xB0BEC5));
    }));
    icons.push_back(Item("BoosterXP", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x0D47A1);
        Arrow(c, x, y, 0x64B5F6);
    }));
    icons.push_back(Item("BoosterMoney", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x1B5E20);
        Arrow(c, x, y, 0x81C784);
    }));
    icons.push_back(Item("BoosterSpeed", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0xE65100);
        Arrow(c, x, y, 0xFFD54F);
    }));
    icons.push_back(Item("BoosterDamage", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x7F0000);
        Arrow(c, x, y, 0xFF5252);
    }));
    icons.push_back(Item("SloMotion", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x4A148C);
        c.Fill(Union(Triangle(x + 18.f, y + 12.f, x + 46.f, y + 12.f, x + 32.f, y + 32.f),
                     Triangle(x + 18.f, y + 52.f, x + 46.f, y + 52.f, x + 32.f, y + 32.f)),
               Hex(0xE1BEE7));
    }));
    icons.push_back(Item("BigHeads", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x33691E);
        c.Fill(Circle(x + 32.f, y + 24.f, 15.f), Hex(0x9CCC65));
        c.Fill(RoundRect(x + 26.f, y + 40.f, x + 38.f, y + 56.f, 4.f), Hex(0x9CCC65));
    }));
    icons.push_back(Item("MiniMortar", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x3E2723);
        c.Fill(Segment(x + 22.f, y + 48.f, x + 40.f, y + 18.f, 10.f), Hex(0x8D6E63));
        c.Fill(Box(x + 12.f, y + 48.f, x + 52.f, y + 54.f), Hex(0x6D4C41));
    }));
    icons.push_back(Item("LaserTurret", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x263238);
        c.Fill(RoundRect(x + 10.f, y + 30.f, x + 36.f, y + 52.f, 4.f), Hex(0x78909C));
        c.Fill(Segment(x + 34.f, y + 37.f, x + 58.f, y + 37.f, 3.f), Hex(0xFF1744));
    }));
    // Upgrades, in the order of E_UpgradeID from WeaponSlot1 (0) to UnlockAll (13).
    icons.push_back(Item("WeaponSlot1", [](Canvas& c, float x, float y) { Plate(c, x, y, 0x263238); Slots(c, x, y, 2, 0xFFA726); }));
    icons.push_back(Item("WeaponSlot2", [](Canvas& c, float x, float y) { Plate(c, x, y, 0x263238); Slots(c, x, y, 3, 0xFFA726); }));
    icons.push_back(Item("WeaponSlotExclusive", [](Canvas& c, float x, float y) { Plate(c, x, y, 0x4A3000); Slots(c, x, y, 4, 0xFFD54F); }));
    icons.push_back(Item("ItemSlot1", [](Canvas& c, float x, float y) { Plate(c, x, y, 0x263238); Slots(c, x, y, 2, 0x4FC3F7); }));
    icons.push_back(Item("ItemSlot2", [](Canvas& c, float x, float y) { Plate(c, x, y, 0x263238); Slots(c, x, y, 3, 0x4FC3F7); }));
    icons.push_back(Item("ItemSlotExclusive", [](Canvas& c, float x, float y) { Plate(c, x, y, 0x4A3000); Slots(c, x, y, 4, 0xFFD54F); }));
    icons.push_back(Item("Health1", [](Canvas& c, float x, float y) { Plate(c, x, y, 0x3B0A0A); Heart(c, x, y, 0xEF5350); }));
    icons.push_back(Item("Health2", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x3B0A0A);
        Heart(c, x, y, 0xEF5350);
        c.Fill(Ring(x + 32.f, y + 33.f, 26.f, 3.f), Hex(0xEF9A9A));
    }));
    icons.push_back(Item("HealthExclusive", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x4A3000);
        Heart(c, x, y, 0xFFD54F);
    }));
    icons.push_back(Item("Ammo1", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x3E2723);
        for (int i = 0; i < 3; ++i) {
            const float bx = x + 18.f + static_cast<float>(i) * 14.f;
            c.Fill(Union(RoundRect(bx - 5.f, y + 24.f, bx + 5.f, y + 52.f, 2.f), Circle(bx, y + 22.f, 5.f)), Hex(0xFFB300));
        }
    }));
    icons.push_back(Item("AmmoExclusive", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x4A3000);
        for (int i = 0; i < 4; ++i) {
            const float bx = x + 14.f + static_cast<float>(i) * 12.f;
            c.Fill(Union(RoundRect(bx - 4.f, y + 24.f, bx + 4.f, y + 52.f, 2.f), Circle(bx, y + 22.f, 4.f)), Hex(0xFFE082));
        }
    }));
    icons.push_back(Item("AutohealKit", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x004D40);
        c.Fill(Ring(x + 32.f, y + 32.f, 20.f, 5.f), Hex(0x80CBC4));
        Cross(c, x, y, 20.f, 0xFFFFFF);
    }));
    icons.push_back(Item("ImproveRadar", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x0B3D0B);
        for (float r : {8.f, 15.f, 22.f}) c.Fill(Ring(x + 32.f, y + 32.f, r, 2.5f), Hex(0x69F0AE));
        c.Fill(Segment(x + 32.f, y + 32.f, x + 48.f, y + 18.f, 3.f), Hex(0xB9F6CA));
    }));
    icons.push_back(Item("UnlockAll", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x4A3000);
        c.Fill(Ring(x + 32.f, y + 24.f, 10.f, 5.f), Hex(0xFFD54F), 0, 0, static_cast<int>(x) + 64, static_cast<int>(y) + 28);
        c.Fill(RoundRect(x + 16.f, y + 28.f, x + 48.f, y + 54.f, 4.f), Hex(0xFFD54F));
        c.Fill(Circle(x + 32.f, y + 40.f, 4.f), Hex(0x4A3000));
    }));
    // Fund packs, in the order of E_FundID from Gold099 (1) to TapJoyInApp (13).
    for (int stacks = 1; stacks <= 5; ++stacks) {
        static const char* kGold[] = {"Gold099", "Gold299", "Gold499", "Gold999", "Gold1299"};
        icons.push_back(Item(kGold[stacks - 1], [stacks](Canvas& c, float x, float y) {
            Plate(c, x, y, 0x3E2A00);
            Coins(c, x, y, std::min(stacks, 4));
            if (stacks == 5) c.Fill(Circle(x + 50.f, y + 14.f, 7.f), Hex(0xFFF59D));
        }));
    }
    for (int count = 1; count <= 4; ++count) {
        static const char* kMoney[] = {"Money99", "Money299", "Money499", "Money999"};
        icons.push_back(Item(kMoney[count - 1], [count](Canvas& c, float x, float y) {
            Plate(c, x, y, 0x0B2E0B);
            Bills(c, x, y, count);
        }));
    }
    icons.push_back(Item("ConvertGold", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x263238);
        Coins(c, x - 6.f, y, 1);
        c.Fill(Triangle(x + 34.f, y + 18.f, x + 34.f, y + 34.f, x + 46.f, y + 26.f), Hex(0xFFFFFF));
        Bills(c, x + 14.f, y + 14.f, 1);
    }));
    icons.push_back(Item("ConvertMoney", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x263238);
        Bills(c, x - 4.f, y - 6.f, 1);
        c.Fill(Triangle(x + 30.f, y + 40.f, x + 30.f, y + 56.f, x + 42.f, y + 48.f), Hex(0xFFFFFF));
        Coins(c, x + 22.f, y, 1);
    }));
    icons.push_back(Item("TapJoyWeb", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x01579B);
        c.Fill(Ring(x + 32.f, y + 32.f, 18.f, 4.f), Hex(0xB3E5FC));
        c.Fill(Box(x + 14.f, y + 30.f, x + 50.f, y + 34.f), Hex(0xB3E5FC));
        c.Fill(Box(x + 30.f, y + 14.f, x + 34.f, y + 50.f), Hex(0xB3E5FC));
    }));
    icons.push_back(Item("TapJoyInApp", [](Canvas& c, float x, float y) {
        Plate(c, x, y, 0x01579B);
        c.Fill(RoundRect(x + 20.f, y + 10.f, x + 44.f, y + 54.f, 5.f), Hex(0xB3E5FC));
        c.Fill(Box(x + 23.f, y + 15.f, x + 41.f, y + 46.f), Hex(0x01579B));
    }));
    return icons;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws the sprite atlases of the own GUI."};
    std::string out = "data/Resources/Gui";
    bool list = false;
    app.add_option("--out", out, "folder the PNG files go to");
    app.add_flag("--list", list, "print each shop icon's cell instead of drawing");
    CLI11_PARSE(app, argc, argv);

    const std::vector<Icon> icons = ShopIcons();
    if (list) {
        for (size_t i = 0; i < icons.size(); ++i)
            std::printf("%-20s %3d %3d\n", icons[i].name, static_cast<int>(i % kIconsPerRow) * kIconSize,
                        static_cast<int>(i / kIconsPerRow) * kIconSize);
        return 0;
    }
    Canvas menu(kAtlasSize, kAtlasSize);
    DrawMenuAtlas(menu);
    Canvas shop(kAtlasSize, kAtlasSize);
    for (size_t i = 0; i < icons.size(); ++i)
        icons[i].draw(shop, static_cast<float>(i % kIconsPerRow) * kIconSize,
                      static_cast<float>(i / kIconsPerRow) * kIconSize);
    bool ok = menu.Write(out + "/MenuAtlas_0.png");
    ok = shop.Write(out + "/ShopIcons_0.png") && ok;
    if (!ok) {
        std::cerr << "korvanth_guiatlas: cannot write into " << out << "\n";
        return 1;
    }
    std::cout << "wrote " << out << "/MenuAtlas_0.png and " << out << "/ShopIcons_0.png (" << icons.size()
              << " icons)\n";
    return 0;
}
