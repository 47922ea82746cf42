// Draws the sprite atlases of both GUI layers, deterministically, with anti-aliased shapes from
// signed distances:
//   Gui/MenuAtlas_0.png (512 x 512): button looks (idle, pressed, disabled), the popup panel, a
//     slider track and bar, counter pips, a white cell, an item tile frame, a row of ten digits,
//     the contest button, and the account screens' switch and input field.
//   Gui/ShopIcons_0.png (512 x 512): one 64 x 64 icon per shop article (items, upgrades, fund
//     packs), eight to a row, in the order of the tables below.
//   Gui/ShopIcons_1.png (512 x 512): a shop icon (128 x 64) and a HUD icon (128 x 32) per weapon.
//   images/gui_game_atlas.png and images/gui_game.sheet.json: the HUD's sprite sheet on the engine
//     UI (crosshair, radar, indicators, controls, digits, a picture per weapon and per item).
//   images/starfull.png and images/starhalf.png: the debriefing's earned and not-earned stars.
// The rectangles are listed in README.md; the GUI scene, the settings templates and the HUD views
// name them. With --check nothing is written; each file that differs from what this build would
// write is reported and the exit code is 1.
//
//   korvanth_guiatlas --out data/Resources

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "tools/common/GeneratedFiles.h"
#include "tools/guiatlas/AtlasDrawing.h"
#include "tools/guiatlas/CasinoSprites.h"
#include "tools/guiatlas/CitySprites.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

using namespace guiatlas;


// ----- The menu atlas -----

// One button look in the 256 x 64 cell at (x, y): a rounded plate with a light rim and a sheen.
void ButtonLook(Canvas& c, int x, int y, uint32_t top, uint32_t bottom, uint32_t rim) {
    // The plate keeps 3 px free on each side of its cell, so a 256 x 64 cell holds a 250 x 58
    // plate. The cell at x = 256, for example, gets a plate from 259 to 509. The layers are
    // painted back to front: the full plate in the rim colour, the face over it, the sheen last.
    const float x0 = static_cast<float>(x) + 3.f, y0 = static_cast<float>(y) + 3.f;
    const float x1 = static_cast<float>(x + 256) - 3.f, y1 = static_cast<float>(y + 64) - 3.f;
    c.Fill(RoundRect(x0, y0, x1, y1, 14.f), Hex(rim), x, y, x + 256, y + 64);
    // The face lies 3 px inside the rim plate and its corner radius is 3 less (14 to 11), which
    // keeps the visible rim equally thick along the edges and round the corners. Change the inset
    // and the radius together.
    c.Gradient(RoundRect(x0 + 3.f, y0 + 3.f, x1 - 3.f, y1 - 3.f, 11.f), Hex(top), Hex(bottom), x, y, x + 256, y + 64);
    // The sheen is white at low opacity, so one shape lightens whatever gradient lies below it and
    // needs no colour per look. It is 14 px high with a radius of 7, hence its fully round ends.
    c.Fill(RoundRect(x0 + 10.f, y0 + 6.f, x1 - 10.f, y0 + 20.f, 7.f), Hex(0xFFFFFF, 0.18f), x, y, x + 256, y + 64);
}

// A digit 0..9 as seven segments in the 24 x 32 cell at (x, y).
void Digit(Canvas& c, int x, int y, int digit) {
    // Bit s of a digit's entry tells whether row s of `segments` is drawn. `digit` indexes the
    // table directly, so it must be 0..9; nothing checks it here. DigitLook holds the same table
    // for the HUD's digits.
    static const int kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const float l = static_cast<float>(x) + 6.f, r = static_cast<float>(x) + 18.f;
    const float t = static_cast<float>(y) + 5.f, m = static_cast<float>(y) + 16.f, b = static_cast<float>(y) + 27.f;
    // The rows stand in the order of the mask bits: 0 top, 1 upper right, 2 lower right, 3 bottom,
    // 4 lower left, 5 upper left, 6 middle. Reordering the rows without the masks would scramble
    // the digits.
    const float segments[7][4] = {{l, t, r, t}, {r, t, r, m}, {r, m, r, b}, {l, b, r, b},
                                  {l, m, l, b}, {l, t, l, m}, {l, m, r, m}};
    for (int s = 0; s < 7; ++s) {
        if ((kSegments[digit] >> s & 1) == 0) continue;
        c.Fill(Segment(segments[s][0], segments[s][1], segments[s][2], segments[s][3], 3.5f), Hex(0xFFFFFF), x, y,
               x + 24, y + 32);
    }
}

// The account screens' looks: a switch off (192, 384) and on (288, 384), 96 x 48 each (a track
// with its knob at the left, grey, or at the right, green), and a text input field (192, 432,
// 256 x 64): a dark inset box with a light rim.
void DrawAccountLooks(Canvas& c) {
    // The track is 88 x 32 with a radius of 16, half its height, so its ends are half circles. The
    // knob's centre sits on the centre of such an end: 196 + 16 = 212 here, and 380 - 16 = 364 for
    // the switch that is on. That leaves the same 5 px of track round the knob on three sides in
    // both states.
    c.Fill(RoundRect(196.f, 392.f, 284.f, 424.f, 16.f), Hex(0xA8B0B8), 192, 384, 288, 432);
    c.Fill(RoundRect(199.f, 395.f, 281.f, 421.f, 13.f), Hex(0x3A4048), 192, 384, 288, 432);
    c.Fill(Circle(212.f, 408.f, 11.f), Hex(0xD0D4D8), 192, 384, 288, 432);
    // The second switch repeats the first one moved by 96 px, with only the knob's side and the
    // colours changed, so swapping the two cells in a widget moves nothing but the knob.
    c.Fill(RoundRect(292.f, 392.f, 380.f, 424.f, 16.f), Hex(0xC8F0C0), 288, 384, 384, 432);
    c.Fill(RoundRect(295.f, 395.f, 377.f, 421.f, 13.f), Hex(0x3E9C4A), 288, 384, 384, 432);
    c.Fill(Circle(364.f, 408.f, 11.f), Hex(0xFFFFFF), 288, 384, 384, 432);
    c.Fill(RoundRect(194.f, 434.f, 446.f, 494.f, 8.f), Hex(0x8FA3B8), 192, 432, 448, 496);
    // The inner box is 3 px smaller on each side than the one below it, which leaves the light
    // rim. Its gradient runs from the darker colour at the top to the lighter one, and that makes
    // the field look sunk in, the reverse of the buttons' light top.
    c.Gradient(RoundRect(197.f, 437.f, 443.f, 491.f, 6.f), Hex(0x0C1118), Hex(0x1A2330), 192, 432, 448, 496);
}

// The layout is set by hand: each look has a fixed rectangle, and the numbers after the colour
// repeat that rectangle. Cells must not overlap, because everything is painted on the same canvas.
// The lowest cell in use is the input field, which ends at y = 496. Moving a cell means changing
// the places that name its rectangle as well.
void DrawMenuAtlas(Canvas& c) {
    // Buttons: idle (steel blue), pressed (amber), disabled (grey).
    ButtonLook(c, 0, 0, 0x4F86B8, 0x2A4F78, 0xA9CBE8);
    ButtonLook(c, 256, 0, 0xF0A040, 0xB8641C, 0xFFE0A8);
    ButtonLook(c, 0, 64, 0x7A7F86, 0x53575C, 0x9EA3A8);
    // Slider track (256, 64, 128 x 16) and bar (256, 80, 128 x 16).
    c.Fill(RoundRect(258.f, 67.f, 382.f, 77.f, 5.f), Hex(0x1C2530), 256, 64, 384, 80);
    // The bar has the same 124 x 10 shape at the same offset in its cell as the track (2 px from
    // the left, 3 px from the top), so a bar laid over the track at the same size covers it
    // exactly.
    c.Fill(RoundRect(258.f, 83.f, 382.f, 93.f, 5.f), Hex(0x6FD06F), 256, 80, 384, 96);
    // Counter pips: empty (384, 64) and full (416, 64), 32 x 32.
    c.Fill(Ring(400.f, 80.f, 11.f, 3.f), Hex(0xD8D8D8), 384, 64, 416, 96);
    c.Fill(Circle(432.f, 80.f, 12.f), Hex(0xF2C744), 416, 64, 448, 96);
    // A white cell (448, 64, 16 x 16) for plain areas and tints.
    c.Fill(Box(448.f, 64.f, 464.f, 80.f), Hex(0xFFFFFF), 448, 64, 464, 80);
    // The popup panel (0, 128, 384 x 224): a dark plate, a light frame and a title band.
    c.Fill(RoundRect(2.f, 130.f, 382.f, 350.f, 18.f), Hex(0xC8D4E0), 0, 128, 384, 352);
    // The dark plate leaves 4 px of the light one visible as the frame. The order matters: the
    // light plate is a full area, not a ring, so painting it after the dark one would hide the
    // panel. The title band comes last, 8 px inside the dark plate.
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
    // The inner disc has a radius of 38 on a white disc of 44, which leaves a white rim of 6 px.
    // The sheen has to follow this gradient, or it would be covered.
    c.Gradient(Circle(48.f, 432.f, 38.f), Hex(0xE8E8E8), Hex(0x8C8C8C), 0, 384, 96, 480);
    c.Fill(RoundRect(26.f, 404.f, 70.f, 420.f, 8.f), Hex(0xFFFFFF, 0.35f), 0, 384, 96, 480);
    // The ring's centre is 48 px into its own 96 x 96 cell, as the button's is in its cell, so
    // both line up when a view lays one over the other at the same position and size.
    c.Fill(Ring(144.f, 432.f, 42.f, 5.f), Hex(0xFFFFFF), 96, 384, 192, 480);
    DrawAccountLooks(c);
}

// ----- The shop icons -----

struct Icon {
    // The text is not copied: the pointer has to stay valid as long as the icon does. The names in
    // ShopIcons are string literals, which live as long as the program. The name becomes part of
    // the sprite names on the sheets and is printed by --list.
    const char* name;
    // The same function draws on the shop atlas and on the sheets, each time at another origin,
    // and may run several times. It must therefore place everything relative to (ox, oy) and keep
    // no state between calls.
    std::function<void(Canvas&, float ox, float oy)> draw;  // in the 64 x 64 cell at (ox, oy)
};

// Each icon in ShopIcons calls this first, since the plate fills the cell but for a 2 px margin
// and would cover whatever was drawn before it. No cell rectangle is passed to Fill, so a shape
// drawn on the plate can reach past the cell unless the canvas has a clip set.
void Plate(Canvas& c, float ox, float oy, uint32_t colour) {
    c.Fill(RoundRect(ox + 2.f, oy + 2.f, ox + 62.f, oy + 62.f, 12.f), Hex(colour));
}

// `size` is the full length of both bars, and their thickness is 0.34 of it: a size of 24 gives
// bars 24 px long and about 8 px thick. The centre is fixed at (32, 32) of the cell, so callers
// move the cross by shifting the origin. The med kit passes y + 2 because its box runs from 16 to
// 52, with its middle at 34.
void Cross(Canvas& c, float ox, float oy, float size, uint32_t colour) {
    const float cx = ox + 32.f, cy = oy + 32.f, h = size * 0.5f, w = size * 0.17f;
    c.Fill(Union(Box(cx - w, cy - h, cx + w, cy + h), Box(cx - h, cy - w, cx + h, cy + w)), Hex(colour));
}

void Heart(Canvas& c, float ox, float oy, uint32_t colour) {
    // Both discs and the triangle are joined into one shape before filling, so the anti-aliased
    // edges where they overlap leave no seams. The triangle's top edge at y = 31 lies inside the
    // discs, which reach down to y = 37.
    c.Fill(Union(Union(Circle(ox + 24.f, oy + 26.f, 11.f), Circle(ox + 40.f, oy + 26.f, 11.f)),
                 Triangle(ox + 14.f, oy + 31.f, ox + 50.f, oy + 31.f, ox + 32.f, oy + 52.f)),
           Hex(colour));
}

// The three grenades share this drawing and differ by the body's colour, the sticky one also by a
// drop added afterwards. The neck ends at y = 23 while the body starts at y = 21, and this overlap
// keeps a gap from showing between them.
void Grenade(Canvas& c, float ox, float oy, uint32_t body) {
    c.Fill(Circle(ox + 32.f, oy + 37.f, 16.f), Hex(body));
    c.Fill(Box(ox + 27.f, oy + 14.f, ox + 37.f, oy + 23.f), Hex(0x8A8F94));
    c.Fill(Ring(ox + 43.f, oy + 17.f, 5.f, 2.5f), Hex(0xC9CED2));
}

void Arrow(Canvas& c, float ox, float oy, uint32_t colour) {
    // The shaft begins at y = 31, 1 px above the triangle's base at 32. With edges that only
    // touched, anti-aliasing could leave a faint line across the arrow.
    c.Fill(Union(Triangle(ox + 32.f, oy + 10.f, ox + 50.f, oy + 32.f, ox + 14.f, oy + 32.f),
                 Box(ox + 25.f, oy + 31.f, ox + 39.f, oy + 54.f)),
           Hex(colour));
}

void Coins(Canvas& c, float ox, float oy, int stacks) {
    for (int s = 0; s < stacks; ++s) {
        // Stacks stand 12 px apart, each odd one 6 px higher so neighbours can be told apart. Four
        // stacks have their centres at 14, 26, 38 and 50, and the last ends at 59, inside the
        // plate. A fifth would be centred at 62 and run to 71, out of the 64 px cell, so callers
        // should pass at most 4.
        const float x = ox + 14.f + static_cast<float>(s) * 12.f, y = oy + 50.f - static_cast<float>(s % 2) * 6.f;
        for (int k = 0; k < 3; ++k) {
            const float cy = y - static_cast<float>(k) * 6.f;
            // A coin is 8 px high but the next one is only 6 px further up, so each covers the top
            // of the one below. The bright part stops 2 px above the dark part's bottom, and that
            // dark edge is what separates the coins. The loop must run from the bottom up for
            // this.
            c.Fill(RoundRect(x - 9.f, cy - 4.f, x + 9.f, cy + 4.f, 4.f), Hex(0xB8860B));
            c.Fill(RoundRect(x - 8.f, cy - 4.f, x + 8.f, cy + 2.f, 3.f), Hex(0xFFD24A));
        }
    }
}

void Bills(Canvas& c, float ox, float oy, int count) {
    for (int s = 0; s < count; ++s) {
        // Each further note is moved 5 px right and down and covers part of the one before. With
        // four notes the last shift is 15, which puts the right edge at 50 + 15 = 65, 1 px beyond
        // the cell.
        const float d = static_cast<float>(s) * 5.f;
        c.Fill(RoundRect(ox + 8.f + d, oy + 18.f + d, ox + 50.f + d, oy + 40.f + d, 3.f), Hex(0x2E7D32));
        c.Fill(RoundRect(ox + 10.f + d, oy + 20.f + d, ox + 48.f + d, oy + 38.f + d, 2.f), Hex(0x66BB6A));
        c.Fill(Circle(ox + 29.f + d, oy + 29.f + d, 5.f), Hex(0x2E7D32));
    }
}

void Slots(Canvas& c, float ox, float oy, int open, uint32_t colour) {
    for (int i = 0; i < 4; ++i) {
        // The four squares fill a 2 x 2 grid row by row: i % 2 gives the column, i / 2 the row.
        // With `open` = 3 both upper squares and the lower left one are coloured. The others are
        // grey and 1 px smaller on each side.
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

// The order of this list is relied on elsewhere. An icon's index gives its cell on the shop atlas,
// and the sheets cut the list by count: 19 items, 14 upgrades, then the 13 fund packs, 46 in all.
// Inserting an icon moves the cells of those after it and needs the matching count changed
// (kShopItemIcons or kShopUpgradeIcons, and kItemCount for an item). The 8 x 8 grid has room for
// 64.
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
        // An hourglass: the triangles meet tip to tip at (32, 32), and as one union they are
        // filled in one go.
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
    // The tiers differ in the number of lit squares: 2, 3 and then 4. The exclusive tier also
    // changes to the gold plate, which the exclusive health and ammunition icons and UnlockAll use
    // too.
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
            // The cartridges stand 14 px apart, centred on the plate at 18, 32 and 46. Each is a
            // case with a disc on its upper end for the bullet, joined so that no seam shows.
            // AmmoExclusive does the same with four thinner ones, 12 px apart.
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
        // The padlock's shackle: the rectangle passed here ends at y + 28, where the lock's body
        // begins, so just the part of the ring above the body is drawn. The rectangle counts in
        // whole canvas pixels, not from the cell's corner, hence the added x and y and the casts.
        c.Fill(Ring(x + 32.f, y + 24.f, 10.f, 5.f), Hex(0xFFD54F), 0, 0, static_cast<int>(x) + 64, static_cast<int>(y) + 28);
        c.Fill(RoundRect(x + 16.f, y + 28.f, x + 48.f, y + 54.f, 4.f), Hex(0xFFD54F));
        c.Fill(Circle(x + 32.f, y + 40.f, 4.f), Hex(0x4A3000));
    }));
    // Fund packs, in the order of E_FundID from Gold099 (1) to TapJoyInApp (13).
    for (int stacks = 1; stacks <= 5; ++stacks) {
        static const char* kGold[] = {"Gold099", "Gold299", "Gold499", "Gold999", "Gold1299"};
        // `stacks` is captured by value because the drawing runs long after this loop has ended.
        // Name and picture both follow from the same counter, so the table must keep one entry per
        // round, smallest pack first.
        icons.push_back(Item(kGold[stacks - 1], [stacks](Canvas& c, float x, float y) {
            Plate(c, x, y, 0x3E2A00);
            // Coins has room for four stacks, so the fifth pack shows four as well and is told
            // apart by the light disc in the upper right corner.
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
        // Coins and Bills have fixed places in a cell, so the two are made to fit side by side by
        // shifting their origins: the single stack is centred at x + 8 instead of x + 14, and the
        // note starts at x + 22 instead of x + 8. The stack's left edge comes to x - 1, 1 px
        // outside the cell.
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


// ----- Crosshair -----

void CrosshairSprites(std::vector<HudSprite>& out) {
    out.push_back({"CrosshairArmLeft", 32, 8, [](const Pen& p) { p.Stroke(4.f, 4.f, 28.f, 4.f, 4.f); }});
    // The left and right arms are the same picture, as are the upper and lower ones. They have
    // names of their own so that each can be addressed as a separate sprite. The line runs along
    // the cell's middle and stops 4 px before each end.
    out.push_back({"CrosshairArmRight", 32, 8, [](const Pen& p) { p.Stroke(4.f, 4.f, 28.f, 4.f, 4.f); }});
    out.push_back({"CrosshairArmUp", 8, 32, [](const Pen& p) { p.Stroke(4.f, 4.f, 4.f, 28.f, 4.f); }});
    out.push_back({"CrosshairArmDown", 8, 32, [](const Pen& p) { p.Stroke(4.f, 4.f, 4.f, 28.f, 4.f); }});
    out.push_back({"CrosshairCenter", 12, 12, [](const Pen& p) {
                       // The faint dark disc is 1 px larger than the light dot on it, and this
                       // thin halo keeps the dot visible over a bright scene.
                       p.Disc(6.f, 6.f, 4.f, kOutline, 0.35f);
                       p.Disc(6.f, 6.f, 3.f, kLight);
                   }});
    // Hit marks: four short ticks on the diagonals around the aim point, each pointing at it.
    out.push_back({"HitMarkTL", 24, 24, [](const Pen& p) { p.Stroke(4.f, 4.f, 19.f, 19.f, 4.f); }});
    // Each tick starts 4 px from its cell's outer corner and ends 5 px from the corner that faces
    // the aim point. Four cells placed corner to corner round that point therefore leave a small
    // gap in the middle.
    out.push_back({"HitMarkTR", 24, 24, [](const Pen& p) { p.Stroke(20.f, 4.f, 5.f, 19.f, 4.f); }});
    out.push_back({"HitMarkBL", 24, 24, [](const Pen& p) { p.Stroke(4.f, 20.f, 19.f, 5.f, 4.f); }});
    out.push_back({"HitMarkBR", 24, 24, [](const Pen& p) { p.Stroke(20.f, 20.f, 5.f, 5.f, 4.f); }});
}

// ----- Radar -----

void RadarFaceLook(const Pen& p, int rings) {
    // The layers go from back to front round the centre (128, 128): a translucent dark disc, the
    // rim, the inner rings, the cross lines and the wedge. The wedge reaches 68 px to each side
    // over 114 px ahead, an angle of about 31 degrees to each side of straight ahead, some 62 in
    // all.
    p.Disc(128.f, 128.f, 124.f, 0x0C1A10, 0.62f);
    p.Hoop(128.f, 128.f, 121.f, 5.f, 0xB8F5C8);
    // The inner rings divide the radius 121 evenly, and the rim takes the place of the last one,
    // hence rings + 1. Three rings lie at about 30, 61 and 91, two at about 40 and 81. With 0
    // rings only the rim is left.
    for (int i = 1; i <= rings; ++i)
        p.Hoop(128.f, 128.f, 121.f * static_cast<float>(i) / static_cast<float>(rings + 1), 2.f, 0x8FE3A6, 0.55f);
    p.Line(128.f, 12.f, 128.f, 244.f, 1.5f, 0x8FE3A6, 0.35f);
    p.Line(12.f, 128.f, 244.f, 128.f, 1.5f, 0x8FE3A6, 0.35f);
    // The field of view: a light wedge ahead (up).
    p.Poly({{128.f, 128.f}, {60.f, 14.f}, {196.f, 14.f}}, 0xB8F5C8, 0.12f);
}

void Shield(const Pen& p, float cx, float top, float w, float h, uint32_t colour, float a = 1.f) {
    // `top` is the y of the upper tip and `cx` the middle. The shoulders lie 12% of the height
    // below the tip, the sides run straight down to 45%, and then both slant to the lower tip at
    // top + h. The radar's mark, with top 2, w 18 and h 20, spans x 3..21, has its shoulders at
    // 4.4, its sides down to 11 and its tip at 22.
    const float l = cx - w * 0.5f, r = cx + w * 0.5f, mid = top + h * 0.45f;
    p.Poly({{l, top + h * 0.12f}, {cx, top}, {r, top + h * 0.12f}, {r, mid}, {cx, top + h}, {l, mid}}, colour, a);
}

void Crate(const Pen& p, float x0, float y0, float s, uint32_t colour) {
    // All measures are shares of `s`, so the crate keeps its look at any size. At s = 44 the frame
    // is about 6 px wide and the diagonals about 5 px. The inside is darkened with translucent
    // black, not cut out, and the diagonals go over it in the frame's colour.
    p.Rect(x0, y0, x0 + s, y0 + s, s * 0.08f, colour);
    const float m = s * 0.14f;
    p.Rect(x0 + m, y0 + m, x0 + s - m, y0 + s - m, 1.f, 0x000000, 0.35f);
    p.Line(x0 + m, y0 + m, x0 + s - m, y0 + s - m, s * 0.12f, colour);
    p.Line(x0 + s - m, y0 + m, x0 + m, y0 + s - m, s * 0.12f, colour);
}

void RadarSprites(std::vector<HudSprite>& out) {
    out.push_back({"RadarFace", 256, 256, [](const Pen& p) { RadarFaceLook(p, 3); }});
    out.push_back({"RadarFaceLow", 256, 256, [](const Pen& p) { RadarFaceLook(p, 2); }});
    // The sweep's expanding ring: bright at its edge, fading inwards.
    out.push_back({"RadarPulse", 256, 256, [](const Pen& p) {
                       // Eight hoops, each 5 px wide and 5 px further in than the last, so they
                       // join without gaps from radius 122 down to 87. Each has 0.62 times the
                       // opacity of the one outside it: 0.9, 0.56, 0.35 and so on to about 0.03.
                       // Width and step have to stay equal, or stripes appear.
                       for (int i = 0; i < 8; ++i)
                           p.Hoop(128.f, 128.f, 122.f - static_cast<float>(i) * 5.f, 5.f, kLight,
                                  0.9f * std::pow(0.62f, static_cast<float>(i)));
                   }});
    out.push_back({"RadarBlip", 16, 16, [](const Pen& p) {
                       p.Disc(8.f, 8.f, 7.f, kLight, 0.35f);
                       p.Disc(8.f, 8.f, 5.f, kLight);
                   }});
    // The player at the centre: an arrow pointing ahead (up).
    out.push_back({"RadarCenter", 24, 24, [](const Pen& p) {
                       p.Poly({{12.f, 2.f}, {21.f, 21.f}, {12.f, 16.f}, {3.f, 21.f}}, kOutline, 0.4f);
                       p.Poly({{12.f, 4.f}, {19.f, 19.f}, {12.f, 15.f}, {5.f, 19.f}}, kLight);
                   }});
    // Mission marks, each its own colour and shape.
    out.push_back({"RadarTarget", 24, 24, [](const Pen& p) {
                       p.Poly({{12.f, 2.f}, {22.f, 12.f}, {12.f, 22.f}, {2.f, 12.f}}, 0xFFD54F);
                       p.Disc(12.f, 12.f, 3.f, 0x5D4300);
                   }});
    out.push_back({"RadarCarrySource", 24, 24, [](const Pen& p) {
                       p.Rect(3.f, 3.f, 21.f, 21.f, 3.f, 0x4FC3F7);
                       p.Rect(7.f, 7.f, 17.f, 17.f, 1.f, 0x01579B);
                   }});
    out.push_back({"RadarCarryTarget", 24, 24, [](const Pen& p) {
                       p.Hoop(12.f, 12.f, 8.5f, 4.f, 0x69F0AE);
                       p.Disc(12.f, 12.f, 3.f, 0x69F0AE);
                   }});
    out.push_back({"RadarProtect", 24, 24, [](const Pen& p) { Shield(p, 12.f, 2.f, 18.f, 20.f, 0x18FFFF); }});
    // Zombies behind the player: red chevrons pointing back (down) on their dark plate.
    out.push_back({"ZombiesBehind", 128, 48, [](const Pen& p) {
                       // The second chevron begins at y = 22, the height of the first one's tip,
                       // so the two follow closely. The plate is a separate sprite with the same
                       // 128 x 48 cell, so the chevrons sit centred on it when both are shown at
                       // the same place.
                       for (int i = 0; i < 2; ++i) {
                           const float y = 8.f + static_cast<float>(i) * 14.f;
                           p.Line(40.f, y, 64.f, y + 14.f, 7.f, 0xFF3B30);
                           p.Line(88.f, y, 64.f, y + 14.f, 7.f, 0xFF3B30);
                       }
                   }});
    out.push_back({"ZombiesBehindBck", 128, 48, [](const Pen& p) {
                       p.Rect(2.f, 2.f, 126.f, 46.f, 14.f, 0x1A0606, 0.6f);
                       // Unlike Rect or Line, Fill takes a shape in canvas coordinates. Points of
                       // the cell have to go through p.X and p.Y first; without that the frame
                       // would land near the texture's corner instead of in this sprite's cell.
                       p.Fill(Frame(RoundRect(p.X(3.f), p.Y(3.f), p.X(125.f), p.Y(45.f), 13.f), 2.f),
                              Hex(0xFF8A80, 0.8f));
                   }});
}

// ----- Indicators -----

void Skull(const Pen& p, uint32_t colour) {
    // The coordinates are fixed to a 64 x 64 cell, which both users of the skull have. Eyes, nose
    // and teeth are painted in translucent black over the bone, so they have to come after it, and
    // they are dark areas, not holes.
    p.Disc(32.f, 26.f, 18.f, colour);
    p.Rect(21.f, 34.f, 43.f, 52.f, 4.f, colour);
    p.Disc(25.f, 27.f, 5.5f, 0x000000, 0.85f);
    p.Disc(39.f, 27.f, 5.5f, 0x000000, 0.85f);
    p.Poly({{32.f, 33.f}, {35.f, 39.f}, {29.f, 39.f}}, 0x000000, 0.85f);
    for (float x : {27.f, 32.f, 37.f}) p.Line(x, 45.f, x, 51.f, 2.f, 0x000000, 0.85f);
}

void Clock(const Pen& p, uint32_t colour) {
    p.Hoop(32.f, 34.f, 21.f, 6.f, colour);
    p.Rect(27.f, 5.f, 37.f, 11.f, 2.f, colour);
    p.Line(32.f, 34.f, 32.f, 20.f, 4.f, colour);
    p.Line(32.f, 34.f, 42.f, 38.f, 4.f, colour);
}

void Wrench(const Pen& p, uint32_t colour) {
    // The body is the handle, running from the lower left, joined with a disc for the head. Both
    // this shape and the jaw are passed to Fill by way of a lambda, which gets canvas coordinates,
    // so the points are converted with p.X and p.Y when the shapes are built.
    const Shape body = Union(Segment(p.X(14.f), p.Y(50.f), p.X(40.f), p.Y(24.f), 9.f), Circle(p.X(44.f), p.Y(20.f), 12.f));
    // The open jaw, cut out towards the upper right.
    const Shape jaw = Union(Segment(p.X(46.f), p.Y(18.f), p.X(60.f), p.Y(4.f), 9.f), Circle(p.X(46.f), p.Y(18.f), 4.5f));
    // A distance is negative inside a shape, so the larger of the body's and the negated jaw's
    // keeps the points inside the body and outside the jaw. In the middle of the jaw's disc, for
    // example, jaw is negative, -jaw is positive and the point falls out. The result is a real
    // hole, unlike the skull's painted eyes.
    p.Fill([=](float x, float y) { return std::max(body(x, y), -jaw(x, y)); }, Hex(colour));
}

void IndicatorSprites(std::vector<HudSprite>& out) {
    out.push_back({"HealthSegment", 24, 40, [](const Pen& p) { p.Rect(2.f, 2.f, 22.f, 38.f, 4.f, kLight); }});
    // The empty segment has the same 24 x 40 cell as the full one, so a view can swap the two in
    // place and the row of segments does not shift.
    out.push_back({"HealthSegmentEmpty", 24, 40, [](const Pen& p) {
                       p.Rect(3.f, 3.f, 21.f, 37.f, 3.f, 0x000000, 0.35f);
                       p.Fill(Frame(RoundRect(p.X(3.5f), p.Y(3.5f), p.X(20.5f), p.Y(36.5f), 3.f), 3.f), Hex(kLight, 0.85f));
                   }});
    // Low health: a red heart with a white cross.
    out.push_back({"HealthCritical", 64, 64, [](const Pen& p) {
                       p.Disc(23.f, 24.f, 13.f, 0xE53935);
                       p.Disc(41.f, 24.f, 13.f, 0xE53935);
                       p.Poly({{11.f, 30.f}, {53.f, 30.f}, {32.f, 56.f}}, 0xE53935);
                       p.Rect(29.f, 17.f, 35.f, 41.f, 1.f, kLight);
                       p.Rect(20.f, 26.f, 44.f, 32.f, 1.f, kLight);
                   }});
    // Money: a gold coin.
    out.push_back({"MoneyIcon", 48, 48, [](const Pen& p) {
                       p.Disc(24.f, 24.f, 21.f, 0xB8860B);
                       // The bright face is 2 px smaller in radius and sits 1 px higher than the
                       // dark disc. The dark edge is therefore 1 px thick at the top and 3 px at
                       // the bottom, which makes the coin look raised.
                       p.Disc(24.f, 23.f, 19.f, 0xFFD24A);
                       p.Hoop(24.f, 23.f, 13.f, 2.5f, 0xB8860B);
                       p.Rect(21.f, 14.f, 27.f, 32.f, 2.f, 0xB8860B);
                   }});
    out.push_back({"MissionIconKill", 64, 64, [](const Pen& p) { Skull(p, kLight); }});
    out.push_back({"MissionIconTime", 64, 64, [](const Pen& p) { Clock(p, kLight); }});
    out.push_back({"MissionIconProtect", 64, 64, [](const Pen& p) { Shield(p, 32.f, 6.f, 44.f, 52.f, kLight); }});
    out.push_back({"MissionIconCarry", 64, 64, [](const Pen& p) {
                       Crate(p, 10.f, 22.f, 34.f, kLight);
                       p.Poly({{46.f, 6.f}, {60.f, 18.f}, {46.f, 30.f}}, kLight);
                       p.Rect(30.f, 14.f, 48.f, 22.f, 1.f, kLight);
                   }});
    out.push_back({"ShieldIcon", 64, 64, [](const Pen& p) {
                       Shield(p, 32.f, 4.f, 48.f, 56.f, 0x0D47A1);
                       // The inner shield is 10 px narrower, starts 5 px lower and is 11 px
                       // shorter than the outer one, which leaves a dark border of 5 px at the
                       // sides and the top and 6 px at the lower tip.
                       Shield(p, 32.f, 9.f, 38.f, 45.f, 0x64B5F6);
                   }});
    out.push_back({"CarryIcon", 64, 64, [](const Pen& p) { Crate(p, 10.f, 10.f, 44.f, 0xD7A86E); }});
    out.push_back({"RepairIcon", 64, 64, [](const Pen& p) { Wrench(p, kLight); }});
}

// ----- Controls -----

void ButtonDisc(const Pen& p, float s) {
    // `s` is the side of a square cell, and the disc stays 3 px inside it: radius 61 for the 128
    // px buttons, 29 for the 64 px pause button. The disc is faint and the rim nearly opaque. Each
    // button calls this first and draws its sign on top.
    const float c = s * 0.5f;
    p.Disc(c, c, c - 3.f, kLight, 0.28f);
    p.Hoop(c, c, c - 5.f, 4.f, kLight, 0.9f);
}

void ControlSprites(std::vector<HudSprite>& out) {
    // The move pad: a ring with four arrows; its knob a light disc.
    out.push_back({"Dpad", 256, 256, [](const Pen& p) {
                       p.Disc(128.f, 128.f, 124.f, kLight, 0.16f);
                       p.Hoop(128.f, 128.f, 120.f, 5.f, kLight, 0.75f);
                       // The arrows are the same triangle turned by quarters round (128, 128):
                       // each tip is 110 px from the centre, each base 86. Keep these distances
                       // equal when moving one of them.
                       p.Poly({{128.f, 18.f}, {146.f, 42.f}, {110.f, 42.f}}, kLight, 0.85f);
                       p.Poly({{128.f, 238.f}, {110.f, 214.f}, {146.f, 214.f}}, kLight, 0.85f);
                       p.Poly({{18.f, 128.f}, {42.f, 110.f}, {42.f, 146.f}}, kLight, 0.85f);
                       p.Poly({{238.f, 128.f}, {214.f, 146.f}, {214.f, 110.f}}, kLight, 0.85f);
                   }});
    out.push_back({"DpadJoy", 112, 112, [](const Pen& p) {
                       p.Disc(56.f, 56.f, 52.f, kLight, 0.55f);
                       p.Disc(56.f, 56.f, 44.f, kLight, 0.85f);
                       p.Hoop(56.f, 56.f, 30.f, 2.f, 0x000000, 0.15f);
                   }});
    out.push_back({"ButtonFire", 128, 128, [](const Pen& p) {
                       ButtonDisc(p, 128.f);
                       p.Hoop(64.f, 64.f, 26.f, 6.f, kLight);
                       // d mirrors the two ticks round the centre, so each round draws one side
                       // and one vertical tick. They run from 16 to 42 px away from the centre and
                       // so cross the hoop at 26.
                       for (float d : {-1.f, 1.f}) {
                           p.Line(64.f + d * 16.f, 64.f, 64.f + d * 42.f, 64.f, 6.f, kLight);
                           p.Line(64.f, 64.f + d * 16.f, 64.f, 64.f + d * 42.f, 6.f, kLight);
                       }
                       p.Disc(64.f, 64.f, 5.f, kLight);
                   }});
    // Reload: a circular arrow.
    out.push_back({"ButtonReload", 128, 128, [](const Pen& p) {
                       ButtonDisc(p, 128.f);
                       p.Fill([&](float x, float y) {
                           // The shape is written out as a distance function. Fill calls it with
                           // canvas coordinates, so the centre is converted as well before the
                           // offsets are taken.
                           const float dx = x - p.X(64.f), dy = y - p.Y(64.f);
                           // The distance to a circular band: at a radius of 28 it is -4, the
                           // deepest point inside, and at 24 and 32 it is 0, the edge. The stroke
                           // is therefore 8 px wide.
                           const float ring = std::fabs(std::hypot(dx, dy) - 28.f) - 4.f;
                           // Leave out a gap at the upper right, where the arrow head is.
                           const float gap = (dx > 0.f && dy < 0.f && -dy < dx * 1.2f) ? 6.f - std::min(dx, -dy) : -1e9f;
                           // The larger value wins, so a point is painted only if it is inside the
                           // ring and `gap` is not positive. Outside the sector tested above,
                           // `gap` is hugely negative and the ring's own distance is left
                           // unchanged.
                           return std::max(ring, gap);
                       }, Hex(kLight));
                       p.Poly({{78.f, 28.f}, {100.f, 46.f}, {74.f, 54.f}}, kLight);
                   }});
    // Aim: a scope's reticle.
    out.push_back({"ButtonAim", 128, 128, [](const Pen& p) {
                       ButtonDisc(p, 128.f);
                       p.Hoop(64.f, 64.f, 30.f, 5.f, kLight);
                       p.Line(34.f, 64.f, 94.f, 64.f, 2.5f, kLight);
                       p.Line(64.f, 34.f, 64.f, 94.f, 2.5f, kLight);
                       p.Disc(64.f, 64.f, 4.f, 0xFF5252);
                   }});
    out.push_back({"ButtonPause", 64, 64, [](const Pen& p) {
                       ButtonDisc(p, 64.f);
                       p.Rect(22.f, 18.f, 29.f, 46.f, 2.f, kLight);
                       p.Rect(35.f, 18.f, 42.f, 46.f, 2.f, kLight);
                   }});
}

// ----- Digits -----

// Seven segments in a w x h cell.
void DigitLook(const Pen& p, float w, float h, int digit) {
    static const int kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // All measures are shares of the cell, so the digit scales with w and h. In the 32 x 48 cell
    // the strokes' centre lines lie at about x = 7.7 and 24.3 and y = 6.7, 24 and 41.3, and a
    // stroke is about 5.4 px wide. The masks and the order of the rows match those in Digit.
    const float l = w * 0.24f, r = w * 0.76f, t = h * 0.14f, m = h * 0.5f, b = h * 0.86f, width = w * 0.17f;
    const float segments[7][4] = {{l, t, r, t}, {r, t, r, m}, {r, m, r, b}, {l, b, r, b},
                                  {l, m, l, b}, {l, t, l, m}, {l, m, r, m}};
    // All outlines are drawn in a first pass and the light strokes in a second. In a single pass
    // the outline of a later segment would darken the end of a light one already drawn, at the
    // corners where they meet.
    for (int pass = 0; pass < 2; ++pass) {
        for (int s = 0; s < 7; ++s) {
            if ((kSegments[digit] >> s & 1) == 0) continue;
            if (pass == 0)
                p.Line(segments[s][0], segments[s][1], segments[s][2], segments[s][3], width + 2.f, kOutline, 0.35f);
            else
                p.Line(segments[s][0], segments[s][1], segments[s][2], segments[s][3], width, kLight);
        }
    }
}

void DigitSprites(std::vector<HudSprite>& out) {
    for (int d = 0; d < 10; ++d)
        out.push_back({"Digit" + std::to_string(d), 32, 48, [d](const Pen& p) { DigitLook(p, 32.f, 48.f, d); }});
    // The cell is filled to its very edge with square corners, unlike the other sprites, which
    // keep a margin. Stretched over an area it therefore stays plain, without a fading border.
    out.push_back({"White", 16, 16, [](const Pen& p) { p.Rect(0.f, 0.f, 16.f, 16.f, 0.f, kLight); }});
}

// ----- Weapons: a side view each, muzzle to the right, in a 192 x 64 cell -----

constexpr int kWeaponW = 192, kWeaponH = 64;  // pixels

void PistolGrip(const Pen& p, float x, float top, float bottom, float slant) {
    // `x` and `top` are the upper left corner, and the width is always 20. The lower end is moved
    // left by `slant`, away from the muzzle. The pistol's grip runs from x 56..76 at y = 30 to x
    // 48..68 at y = 58.
    p.Poly({{x, top}, {x + 20.f, top}, {x + 20.f - slant, bottom}, {x - slant, bottom}}, kGunDetail);
}
void TriggerGuard(const Pen& p, float x, float y) { p.Hoop(x, y, 7.f, 3.f, kGunBody); }
// `x1` is the front end at the receiver and `x0` the butt at the far left, so x1 has to be the
// larger one. The callers let x1 reach 2 px into the receiver (58 against 56 in Rifle), which
// hides the joint.
void RifleStock(const Pen& p, float x1, float top, float x0) {
    p.Poly({{x1, top}, {x1, top + 12.f}, {x0 + 14.f, top + 26.f}, {x0, top + 28.f}, {x0, top + 4.f}}, kGunBody);
}
// Unlike the grip's, a positive slant here moves the lower end to the right, towards the muzzle.
// The top is usually passed 1 px above the receiver's lower edge, so that the two overlap.
void StraightMag(const Pen& p, float x, float top, float len, float slant = 2.f) {
    p.Poly({{x, top}, {x + 12.f, top}, {x + 12.f + slant, top + len}, {x + slant, top + len}}, kGunDetail);
}
void CurvedMag(const Pen& p, float x, float top) {
    p.Poly({{x, top}, {x + 13.f, top}, {x + 22.f, top + 24.f}, {x + 10.f, top + 27.f}}, kGunDetail);
}
// `y` is the height of the tube's middle. The thicker ends extend 4 px beyond x0 and x1, and the
// mount in the middle reaches down to y + 10. On the one rifle with a scope y is 12, so the mount
// ends at 22 and meets the barrel at 18..23.
void Scope(const Pen& p, float x0, float x1, float y) {
    p.Rect(x0, y - 5.f, x1, y + 5.f, 4.f, kGunDetail);
    p.Rect(x0 - 4.f, y - 7.f, x0 + 6.f, y + 7.f, 3.f, kGunDetail);
    p.Rect(x1 - 6.f, y - 7.f, x1 + 4.f, y + 7.f, 3.f, kGunDetail);
    p.Rect((x0 + x1) * 0.5f - 4.f, y + 4.f, (x0 + x1) * 0.5f + 4.f, y + 10.f, 1.f, kGunDetail);
}

// `polymer` rounds the slide's corners more and leaves out the four grip lines at its rear. The
// rest is the same for both pistols, and what sets one apart further is added by its branch in
// WeaponLook.
void Pistol(const Pen& p, bool polymer) {
    p.Rect(48.f, 14.f, 146.f, 28.f, polymer ? 5.f : 2.f, kGunBody);  // slide
    p.Rect(52.f, 28.f, 140.f, 34.f, 1.f, kGunBody);                    // frame
    PistolGrip(p, 56.f, 30.f, 58.f, 8.f);
    TriggerGuard(p, 90.f, 38.f);
    if (!polymer)
        for (int i = 0; i < 4; ++i) {
            const float x = 60.f + static_cast<float>(i) * 5.f;
            p.Line(x, 16.f, x, 26.f, 1.5f, kGunDetail);
        }
}

// `barrelEnd` is the x of the muzzle in the cell. It has to be well beyond 150, where the hand
// guard ends, for the barrel to show; the callers use 178 to 182. The front sight follows it. The
// hand guard is drawn after the barrel because it covers the barrel's rear part.
void Rifle(const Pen& p, float barrelEnd, bool curvedMag, bool carryHandle) {
    p.Rect(56.f, 20.f, 120.f, 34.f, 2.f, kGunBody);                     // receiver
    p.Rect(118.f, 23.f, barrelEnd, 27.f, 1.f, kGunBody);                // barrel
    p.Rect(118.f, 21.f, 150.f, 33.f, 4.f, kGunDetail);                  // hand guard
    RifleStock(p, 58.f, 20.f, 8.f);
    PistolGrip(p, 68.f, 32.f, 54.f, 7.f);
    if (curvedMag) CurvedMag(p, 96.f, 33.f); else StraightMag(p, 98.f, 33.f, 24.f);
    if (carryHandle) p.Rect(78.f, 12.f, 112.f, 20.f, 2.f, kGunDetail);
    p.Rect(barrelEnd - 4.f, 16.f, barrelEnd, 23.f, 1.f, kGunBody);      // front sight
}

void Shotgun(const Pen& p, bool pump, bool drum, bool bullpup) {
    // The bullpup is a drawing of its own and returns early: its pump is a fixed part of it, and
    // `pump` and `drum` have no effect there. In the other layout both are optional additions to a
    // common receiver, barrel, tube and stock.
    if (bullpup) {
        p.Rect(30.f, 18.f, 120.f, 36.f, 4.f, kGunBody);
        p.Rect(118.f, 20.f, 178.f, 26.f, 2.f, kGunBody);
        p.Rect(118.f, 27.f, 172.f, 33.f, 2.f, kGunBody);                // twin tubes
        p.Rect(132.f, 25.f, 160.f, 38.f, 5.f, kGunDetail);              // pump
        PistolGrip(p, 104.f, 34.f, 56.f, 7.f);
        p.Rect(30.f, 34.f, 44.f, 50.f, 3.f, kGunBody);                  // butt pad
        return;
    }
    p.Rect(52.f, 20.f, 100.f, 34.f, 2.f, kGunBody);                     // receiver
    p.Rect(98.f, 21.f, 184.f, 26.f, 1.f, kGunBody);                     // barrel
    p.Rect(98.f, 27.f, 168.f, 31.f, 1.f, kGunBody);                     // magazine tube
    RifleStock(p, 54.f, 20.f, 6.f);
    TriggerGuard(p, 78.f, 38.f);
    if (pump) p.Rect(116.f, 25.f, 150.f, 36.f, 5.f, kGunDetail);
    if (drum) p.Disc(82.f, 42.f, 16.f, kGunDetail);
}

// Draws one weapon with its muzzle to the right in a cell of kWeaponW x kWeaponH. The name has to
// match a branch exactly; a name without one draws nothing and raises no error, so a new weapon
// needs a branch here as well as an entry in WeaponNames. The HUD sheet, the shop sheet and the
// icon page all use this one picture.
void WeaponLook(const std::string& name, const Pen& p) {
    if (name == "Colt1911") {
        Pistol(p, false);
    } else if (name == "WaltherP99") {
        Pistol(p, true);
        p.Rect(118.f, 34.f, 136.f, 38.f, 1.f, kGunDetail);  // light rail
    } else if (name == "Uzi") {
        p.Rect(46.f, 18.f, 136.f, 34.f, 3.f, kGunBody);
        p.Rect(134.f, 23.f, 156.f, 28.f, 1.f, kGunBody);
        StraightMag(p, 82.f, 32.f, 28.f, 0.f);  // in the grip
        TriggerGuard(p, 104.f, 40.f);
        p.Line(46.f, 22.f, 16.f, 24.f, 3.f, kGunDetail);  // folding stock
        p.Line(16.f, 24.f, 16.f, 40.f, 3.f, kGunDetail);
    } else if (name == "Scorpion") {
        p.Rect(50.f, 20.f, 128.f, 32.f, 3.f, kGunBody);
        p.Rect(126.f, 23.f, 150.f, 28.f, 1.f, kGunBody);
        CurvedMag(p, 104.f, 31.f);
        PistolGrip(p, 60.f, 30.f, 54.f, 6.f);
        p.Line(50.f, 22.f, 14.f, 22.f, 3.f, kGunDetail);  // wire stock
        p.Line(14.f, 22.f, 14.f, 40.f, 3.f, kGunDetail);
        p.Line(14.f, 40.f, 50.f, 30.f, 3.f, kGunDetail);
    } else if (name == "P90") {
        p.Rect(30.f, 20.f, 152.f, 40.f, 8.f, kGunBody);                 // one rounded body
        p.Poly({{150.f, 20.f}, {164.f, 29.f}, {150.f, 40.f}}, kGunBody);
        p.Poly({{70.f, 40.f}, {92.f, 40.f}, {86.f, 56.f}, {64.f, 56.f}}, kGunDetail);
        p.Rect(60.f, 13.f, 148.f, 19.f, 2.f, kGunDetail);               // magazine on top
        p.Rect(162.f, 26.f, 176.f, 31.f, 1.f, kGunBody);
    } else if (name == "AlienGun") {
        p.Poly({{40.f, 28.f}, {70.f, 14.f}, {140.f, 18.f}, {176.f, 28.f}, {140.f, 38.f}, {70.f, 42.f}}, kGunBody);
        // The glowing parts have a fixed colour of their own, where the other weapons use just the
        // two gun colours. A tint laid over this sprite changes them along with the rest.
        for (int i = 0; i < 3; ++i) p.Hoop(150.f + static_cast<float>(i) * 9.f, 28.f, 6.f, 2.5f, 0x80FFEA);
        p.Disc(96.f, 28.f, 7.f, 0x80FFEA);
        PistolGrip(p, 70.f, 38.f, 58.f, 8.f);
    } else if (name == "M4") {
        Rifle(p, 180.f, false, true);
        p.Rect(12.f, 20.f, 58.f, 30.f, 2.f, kGunBody);  // sliding stock over the rifle stock
    } else if (name == "AK47") {
        Rifle(p, 182.f, true, false);
        p.Rect(118.f, 15.f, 146.f, 20.f, 1.f, kGunDetail);  // gas tube
    } else if (name == "LeeEnfield303") {
        p.Poly({{6.f, 26.f}, {62.f, 22.f}, {62.f, 34.f}, {22.f, 46.f}, {6.f, 46.f}}, kGunBody);  // butt
        p.Rect(58.f, 22.f, 164.f, 32.f, 3.f, kGunBody);                 // long wooden fore-stock
        p.Rect(60.f, 18.f, 186.f, 23.f, 1.f, kGunBody);                 // barrel
        p.Line(92.f, 20.f, 100.f, 10.f, 3.f, kGunDetail);               // bolt handle
        p.Disc(101.f, 9.f, 3.5f, kGunDetail);
        StraightMag(p, 78.f, 32.f, 10.f, 0.f);
        TriggerGuard(p, 70.f, 38.f);
        Scope(p, 70.f, 130.f, 12.f);
    } else if (name == "Winchester") {
        p.Rect(60.f, 20.f, 96.f, 32.f, 2.f, kGunBody);
        p.Rect(94.f, 20.f, 184.f, 25.f, 1.f, kGunBody);
        p.Rect(94.f, 26.f, 164.f, 30.f, 1.f, kGunDetail);
        RifleStock(p, 62.f, 20.f, 8.f);
        p.Fill(Ring(p.X(78.f), p.Y(38.f), 9.f, 3.f), Hex(kGunBody));  // lever loop
        p.Rect(66.f, 32.f, 90.f, 36.f, 1.f, kGunBody);
    } else if (name == "Remington870") {
        Shotgun(p, true, false, false);
    } else if (name == "RemingtonTactics") {
        Shotgun(p, true, false, false);
        PistolGrip(p, 56.f, 32.f, 56.f, 6.f);
        p.Rect(110.f, 14.f, 126.f, 20.f, 1.f, kGunDetail);  // sight rail
    } else if (name == "KSG") {
        Shotgun(p, true, false, true);
    } else if (name == "Striker") {
        Shotgun(p, false, true, false);
    } else if (name == "Lupara") {
        // Sawn-off double barrel: short twin barrels over a pistol grip stock.
        p.Rect(60.f, 18.f, 148.f, 25.f, 2.f, kGunBody);
        p.Rect(60.f, 26.f, 148.f, 33.f, 2.f, kGunBody);
        p.Rect(48.f, 18.f, 74.f, 34.f, 3.f, kGunBody);
        p.Poly({{50.f, 30.f}, {64.f, 32.f}, {40.f, 54.f}, {24.f, 52.f}}, kGunDetail);
        TriggerGuard(p, 66.f, 38.f);
        p.Line(58.f, 18.f, 52.f, 12.f, 3.f, kGunDetail);  // hammers
    } else if (name == "Minigun") {
        p.Rect(40.f, 16.f, 96.f, 42.f, 5.f, kGunBody);                  // motor housing
        for (int i = 0; i < 3; ++i) {
            // The barrels lie at y = 19, 27 and 35, each 5 px high with 3 px between them. The two
            // clamps drawn next run from 16 to 42, across all three.
            const float y = 19.f + static_cast<float>(i) * 8.f;
            p.Rect(94.f, y, 182.f, y + 5.f, 2.f, kGunBody);             // the barrel cluster
        }
        p.Rect(110.f, 16.f, 118.f, 42.f, 2.f, kGunDetail);
        p.Rect(160.f, 16.f, 168.f, 42.f, 2.f, kGunDetail);
        p.Rect(60.f, 6.f, 84.f, 16.f, 3.f, kGunDetail);                 // carry handle
        p.Rect(26.f, 42.f, 66.f, 58.f, 3.f, kGunDetail);                // ammunition box
        PistolGrip(p, 20.f, 20.f, 44.f, 4.f);
    } else if (name == "Bren") {
        Rifle(p, 178.f, true, false);
        p.Poly({{86.f, 20.f}, {98.f, 20.f}, {108.f, 2.f}, {96.f, 2.f}}, kGunDetail);  // top magazine
        p.Line(156.f, 30.f, 150.f, 52.f, 2.5f, kGunDetail);             // bipod
        p.Line(156.f, 30.f, 164.f, 52.f, 2.5f, kGunDetail);
    } else if (name == "Lewis") {
        p.Rect(50.f, 20.f, 100.f, 34.f, 2.f, kGunBody);
        p.Rect(98.f, 18.f, 168.f, 32.f, 6.f, kGunDetail);               // cooling shroud
        p.Rect(166.f, 23.f, 184.f, 27.f, 1.f, kGunBody);
        p.Rect(62.f, 8.f, 94.f, 14.f, 3.f, kGunDetail);                 // pan magazine on top
        p.Rect(58.f, 14.f, 98.f, 20.f, 2.f, kGunDetail);
        RifleStock(p, 52.f, 20.f, 8.f);
        PistolGrip(p, 64.f, 32.f, 52.f, 6.f);
    } else if (name == "Chainsaw") {
        p.Rect(24.f, 16.f, 84.f, 48.f, 8.f, kGunBody);                  // engine
        p.Fill(Ring(p.X(44.f), p.Y(14.f), 12.f, 4.f), Hex(kGunDetail)); // top handle
        p.Rect(82.f, 24.f, 184.f, 40.f, 8.f, kGunDetail);               // bar
        for (int i = 0; i < 12; ++i) {
            // Twelve teeth, 8 px apart and 6 px wide. The last starts at 176 and ends at 182, just
            // before the end of the bar at 184. The upper teeth have their point at the right and
            // the lower ones at the left, as on a chain that runs round the bar in one direction.
            const float x = 88.f + static_cast<float>(i) * 8.f;
            p.Poly({{x, 24.f}, {x + 6.f, 24.f}, {x + 6.f, 20.f}}, kGunBody);
            p.Poly({{x, 40.f}, {x + 6.f, 40.f}, {x, 44.f}}, kGunBody);
        }
    } else if (name == "Propeller") {
        // A boat propeller on a long shaft, swung like a club.
        p.Rect(8.f, 28.f, 120.f, 34.f, 2.f, kGunDetail);                // shaft
        p.Rect(8.f, 26.f, 40.f, 36.f, 4.f, kGunBody);                   // grip
        p.Disc(132.f, 31.f, 9.f, kGunBody);                             // hub
        // The three blades all start at the hub's centre (132, 31), so there is no gap between
        // them and the hub, whatever their width.
        p.Poly({{132.f, 31.f}, {150.f, 2.f}, {164.f, 8.f}}, kGunBody);
        p.Poly({{132.f, 31.f}, {164.f, 54.f}, {150.f, 60.f}}, kGunBody);
        p.Poly({{132.f, 31.f}, {184.f, 26.f}, {184.f, 36.f}}, kGunBody);
    }
}



// The order decides each weapon's cell on the icon page, so moving a name moves its icons. The
// names are also what WeaponLook compares against and what follows "Weapon_" in the sprite names.
// The list is static, so the reference stays valid for the whole run.
const std::vector<std::string>& WeaponNames() {
    // The weapons' ImageName values in _Settings/_WeaponSettings, without their "Weapon_" prefix.
    static const std::vector<std::string> names = {
        "Colt1911", "Uzi",     "M4",         "Striker",      "KSG",    "Remington870", "RemingtonTactics",
        "Minigun",  "WaltherP99", "Scorpion", "P90",         "Bren",   "AK47",         "LeeEnfield303",
        "Lupara",   "Chainsaw", "Propeller", "Winchester",   "Lewis",  "AlienGun"};
    return names;
}

// ----- Contest buttons -----
// The button a grab contest shows over the zombie: a light disc with a dark rim (the view tints
// nothing), the ring that pulses while the button waits (white, tinted by the state), and the two
// marks laid over a pressed or failed button.
void ContestSprites(std::vector<HudSprite>& out) {
    out.push_back({"ContestButton", 96, 96, [](const Pen& p) {
                       // The translucent dark disc is 4 px larger in radius than the light one,
                       // which gives the button a soft shadow round its edge. All four contest
                       // sprites have the same 96 x 96 cell, so ring and marks are centred on the
                       // button when placed alike.
                       p.Disc(48.f, 48.f, 44.f, kOutline, 0.45f);
                       p.Disc(48.f, 48.f, 40.f, 0xE8EEF4, 0.92f);
                       p.Hoop(48.f, 48.f, 38.f, 4.f, 0x37474F, 0.9f);
                       p.Disc(48.f, 48.f, 14.f, 0x37474F, 0.85f);
                   }});
    out.push_back({"ContestRing", 96, 96, [](const Pen& p) {
                       p.Hoop(48.f, 48.f, 44.f, 7.f, kOutline, 0.3f);
                       p.Hoop(48.f, 48.f, 43.f, 5.f, kLight);
                   }});
    out.push_back({"ContestSuccess", 96, 96, [](const Pen& p) {
                       // As with the digits, both dark strokes come before the coloured ones, so
                       // no outline crosses the tick where its two parts meet. The dark strokes
                       // are 4 px wider, and their outer ends lie 2 px further out.
                       p.Line(22.f, 50.f, 40.f, 68.f, 14.f, kOutline, 0.4f);
                       p.Line(40.f, 68.f, 76.f, 28.f, 14.f, kOutline, 0.4f);
                       p.Line(24.f, 50.f, 40.f, 66.f, 10.f, 0x43D45A);
                       p.Line(40.f, 66.f, 74.f, 30.f, 10.f, 0x43D45A);
                   }});
    out.push_back({"ContestFail", 96, 96, [](const Pen& p) {
                       p.Line(26.f, 26.f, 70.f, 70.f, 14.f, kOutline, 0.4f);
                       p.Line(70.f, 26.f, 26.f, 70.f, 14.f, kOutline, 0.4f);
                       p.Line(28.f, 28.f, 68.f, 68.f, 10.f, 0xE53935);
                       p.Line(68.f, 28.f, 28.f, 68.f, 10.f, 0xE53935);
                   }});
}

// The combat info's pop-ups: a torn-off body part on a blood-red disc, and the mark of a hit series
// beside its number.
constexpr uint32_t kBlood = 0x9A1212;
constexpr uint32_t kTorn = 0xF2D6C8;  // the part, pale against the disc

// A red strip 14 px wide, centred on x, straight at its top (y - 4) and jagged below, with points
// down to y + 5. It is drawn last, over the end of the limb, to hide the limb's smooth end.
void TornEdge(const Pen& p, float x, float y) {
    p.Poly({{x - 7.f, y}, {x - 4.f, y + 5.f}, {x - 1.f, y - 1.f}, {x + 2.f, y + 5.f}, {x + 5.f, y - 1.f},
            {x + 7.f, y + 4.f}, {x + 7.f, y - 4.f}, {x - 7.f, y - 4.f}},
           0xD01E1E);
}

void CombatSprites(std::vector<HudSprite>& out) {
    out.push_back({"CombatHead", 64, 64, [](const Pen& p) {
        // The disc nearly fills the 64 px cell and is the common ground of the four body parts. It
        // has to come first, since the part is drawn over it.
        p.Disc(32.f, 32.f, 31.f, kBlood, 0.92f);
        Skull(p, kTorn);
    }});
    out.push_back({"CombatArm", 64, 64, [](const Pen& p) {
        p.Disc(32.f, 32.f, 31.f, kBlood, 0.92f);
        p.Line(16.f, 20.f, 34.f, 38.f, 9.f, kTorn);   // upper arm
        p.Line(34.f, 38.f, 48.f, 24.f, 8.f, kTorn);   // forearm
        p.Disc(50.f, 21.f, 6.f, kTorn);               // fist
        TornEdge(p, 16.f, 18.f);
    }});
    out.push_back({"CombatLeg", 64, 64, [](const Pen& p) {
        p.Disc(32.f, 32.f, 31.f, kBlood, 0.92f);
        p.Line(28.f, 12.f, 32.f, 34.f, 10.f, kTorn);  // thigh
        p.Line(32.f, 34.f, 28.f, 50.f, 8.f, kTorn);   // shin
        p.Rect(24.f, 48.f, 42.f, 55.f, 3.f, kTorn);    // foot
        TornEdge(p, 28.f, 11.f);
    }});
    out.push_back({"CombatBody", 64, 64, [](const Pen& p) {
        p.Disc(32.f, 32.f, 31.f, kBlood, 0.92f);
        p.Rect(20.f, 14.f, 44.f, 50.f, 8.f, kTorn);   // the torso
        p.Line(32.f, 14.f, 28.f, 30.f, 3.f, 0xD01E1E);  // torn down the middle
        p.Line(28.f, 30.f, 35.f, 40.f, 3.f, 0xD01E1E);
        p.Line(35.f, 40.f, 31.f, 50.f, 3.f, 0xD01E1E);
    }});
    out.push_back({"CombatHits", 64, 64, [](const Pen& p) {
        p.Hoop(32.f, 32.f, 18.f, 5.f, kLight);
        p.Disc(32.f, 32.f, 5.f, 0xE02020);
        // The entries are the four directions. Only the first one names the type, and the others
        // take it from there. Each tick runs from 12 to 29 px away from the centre and so crosses
        // the hoop at 18.
        for (const auto& [dx, dy] : {std::pair{0.f, -1.f}, {0.f, 1.f}, {-1.f, 0.f}, {1.f, 0.f}})
            p.Stroke(32.f + dx * 12.f, 32.f + dy * 12.f, 32.f + dx * 29.f, 32.f + dy * 29.f, 4.f);
    }});
}

// The item sprites keep references to the entries of `shopIcons` and draw later, in AddSheet. The
// list must therefore outlive the sprites and must not be changed meanwhile; a temporary passed
// here would be gone by then. The order of the calls below also matters: AddSheet keeps it among
// sprites of equal height, so swapping two calls can move rectangles on the sheet.
std::vector<HudSprite> HudSprites(const std::vector<Icon>& shopIcons) {
    std::vector<HudSprite> sprites;
    RadarSprites(sprites);
    ControlSprites(sprites);
    for (const std::string& name : WeaponNames())
        sprites.push_back({"Weapon_" + name, kWeaponW, kWeaponH, [name](const Pen& p) { WeaponLook(name, p); }});
    // Items: the shop's pictures, the items being the first icons (Bandage .. LaserTurret).
    constexpr size_t kItemCount = 19;
    for (size_t i = 0; i < kItemCount && i < shopIcons.size(); ++i) {
        const Icon& icon = shopIcons[i];
        sprites.push_back({std::string("Item_") + icon.name, kIconSize, kIconSize,
                           [&icon](const Pen& p) { icon.draw(p.c, p.ox, p.oy); }});
    }
    IndicatorSprites(sprites);
    CrosshairSprites(sprites);
    DigitSprites(sprites);
    CitySprites(sprites);
    ContestSprites(sprites);
    CombatSprites(sprites);
    CityBarSprites(sprites);
    return sprites;
}

// The shop's pictures on the engine UI, by the settings records' ImageName: the weapons on
// "images/weapons_shop" ("Weapon_<name>", as on the HUD); the items ("Item_<name>") on
// "images/items_shop"; the character upgrades ("Upgrade_<name>") and the fund packs
// ("Fund_<name>") on "images/items2_shop". The items, upgrades and packs are the shop icons.
std::vector<HudSprite> WeaponShopSprites() {
    std::vector<HudSprite> sprites;
    for (const std::string& name : WeaponNames())
        sprites.push_back({"Weapon_" + name, kWeaponW, kWeaponH, [name](const Pen& p) { WeaponLook(name, p); }});
    return sprites;
}

// The second page of the own GUI's shop icons (Gui/ShopIcons_1.png, 512 x 512), one shop icon and
// one HUD icon per weapon in the order of WeaponNames(): the shop icons (128 x 64, the weapon on a
// dark plate) four to a row from the top, then the HUD icons (128 x 32, the light weapon alone, so
// the HUD's tint shows on it) four to a row below them. tools/weapongen/weapongen.py names the same
// cells in the weapons' "ShopIcon" and "HudIcon" widgets.
constexpr int kWeaponIconW = 128, kWeaponShopIconH = 64, kWeaponHudIconH = 32;  // pixels
// A whole-number division: 512 / 128 gives 4 icons to a row, for the shop icons and the HUD icons
// alike.
constexpr int kWeaponIconsPerRow = kAtlasSize / kWeaponIconW;
constexpr float kWeaponShopIconScale = 0.625f;  // the 192 x 64 look to 120 x 40
constexpr float kWeaponHudIconScale = 0.5f;     // the 192 x 64 look to 96 x 32

// Builds the page in memory and returns it; the caller turns it into a file. With `list` the cells
// are printed as well, but the page is drawn all the same.
Canvas WeaponIconPage(bool list) {
    Canvas page(kAtlasSize, kAtlasSize);
    const std::vector<std::string>& names = WeaponNames();
    // Rounds up to whole rows: (20 + 3) / 4 = 5 rows for 20 names. The HUD icons then start at 5 *
    // 64 = 320 and end at 320 + 5 * 32 = 480. The page is full at that: a 21st name would make 6
    // rows, move all HUD icons down to 384 and need 576 px of the 512.
    const int rows = (static_cast<int>(names.size()) + kWeaponIconsPerRow - 1) / kWeaponIconsPerRow;
    const int hudTop = rows * kWeaponShopIconH;
    for (size_t i = 0; i < names.size(); ++i) {
        // Each weapon is drawn once at full size on a canvas of its own and then pasted twice at
        // different scales, so both icons show the same picture. A new canvas per round keeps the
        // previous weapon out of it.
        Canvas look(kWeaponW, kWeaponH);
        WeaponLook(names[i], Pen{look, 0.f, 0.f});
        const int column = static_cast<int>(i) % kWeaponIconsPerRow, row = static_cast<int>(i) / kWeaponIconsPerRow;
        const int x = column * kWeaponIconW, y = row * kWeaponShopIconH, hudY = hudTop + row * kWeaponHudIconH;
        // From here on the shop icon's cell limits what is drawn. The second Clip does the same
        // for the HUD icon's cell further down, which has to be set before the second paste, as
        // the first cell would cut that off entirely.
        page.Clip(x, y, x + kWeaponIconW, y + kWeaponShopIconH);
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        page.Fill(RoundRect(fx + 2.f, fy + 2.f, fx + 126.f, fy + 62.f, 10.f), Hex(0x8FA3B8));
        page.Gradient(RoundRect(fx + 4.f, fy + 4.f, fx + 124.f, fy + 60.f, 8.f), Hex(0x34475E), Hex(0x18222F), x, y,
                      x + kWeaponIconW, y + kWeaponShopIconH);
        // The offsets centre the scaled picture: (128 - 120) / 2 = 4 across and (64 - 40) / 2 = 12
        // down. They depend on the scale and have to be changed with it.
        page.Paste(look, x + 4, y + 12, kWeaponShopIconScale);
        page.Clip(x, hudY, x + kWeaponIconW, hudY + kWeaponHudIconH);
        // At half size the picture is 96 x 32: it fills the cell's height, so there is no vertical
        // offset, and (128 - 96) / 2 = 16 centres it across.
        page.Paste(look, x + 16, hudY, kWeaponHudIconScale);
        page.Clip();
        if (list)
            std::printf("%-20s shop %3d %3d  hud %3d %3d\n", names[i].c_str(), x, y, x, hudY);
    }
    return page;
}

// Icons [first, last) of the shop icons, each named `prefix` + its name.
std::vector<HudSprite> IconSprites(const std::vector<Icon>& icons, size_t first, size_t last, const std::string& prefix) {
    std::vector<HudSprite> sprites;
    // `last` is not included and may lie beyond the end of the list; the second test stops there,
    // so a short list gives fewer sprites, or none.
    for (size_t i = first; i < last && i < icons.size(); ++i) {
        const Icon& icon = icons[i];
        // The icon is captured by reference, so `icons` has to outlive the sprites, as in
        // HudSprites. The icon draws straight on the canvas from the cell's corner. On a sheet
        // AddSheet has set a clip for the cell, which cuts off the pixels that a few icons draw
        // beyond it.
        sprites.push_back({prefix + icon.name, kIconSize, kIconSize, [&icon](const Pen& p) { icon.draw(p.c, p.ox, p.oy); }});
    }
    return sprites;
}

// Together with the next constant this cuts the list of ShopIcons: items are 0..18, upgrades
// 19..32, and the fund packs run from 33 to the end. Both must follow the number of entries pushed
// there, or icons end up with the wrong prefix on the wrong sheet.
constexpr size_t kShopItemIcons = 19;     // Bandage .. LaserTurret
constexpr size_t kShopUpgradeIcons = 14;  // WeaponSlot1 .. UnlockAll, then the fund packs

std::vector<HudSprite> ItemShopSprites(const std::vector<Icon>& icons) {
    return IconSprites(icons, 0, kShopItemIcons, "Item_");
}

std::vector<HudSprite> Item2ShopSprites(const std::vector<Icon>& icons) {
    std::vector<HudSprite> sprites = IconSprites(icons, kShopItemIcons, kShopItemIcons + kShopUpgradeIcons, "Upgrade_");
    // The end is taken from the list itself, so a fund pack added at the end of ShopIcons appears
    // here without further changes.
    std::vector<HudSprite> funds = IconSprites(icons, kShopItemIcons + kShopUpgradeIcons, icons.size(), "Fund_");
    sprites.insert(sprites.end(), funds.begin(), funds.end());
    CasinoItemSprites(sprites);  // the casino's chips prize
    return sprites;
}

// Holds no link to its sprite: Pack returns one entry per sprite in the order it was given them,
// and the index alone ties the two together.
struct Placed {
    int x, y;  // top-left corner, pixels from the texture's top-left
};

// Rows left to right, a new row when a cell does not fit; each row as high as its tallest cell.
std::vector<Placed> Pack(const std::vector<HudSprite>& sprites, int& height) {
    std::vector<Placed> placed;
    // Placing starts one gutter in from the left and the top, and each cell is followed by another
    // one, so there is free space between neighbours as well as along the texture's edges.
    int x = kHudGutter, y = kHudGutter, rowHeight = 0;
    for (const HudSprite& s : sprites) {
        // The test counts the gutter to the right of the cell too. It assumes that a sprite is no
        // wider than the sheet less two gutters: a new row is the only remedy here, and a wider
        // one would still not fit.
        if (x + s.w + kHudGutter > kHudSheetWidth) {
            x = kHudGutter;
            y += rowHeight + kHudGutter;
            rowHeight = 0;
        }
        placed.push_back({x, y});
        x += s.w + kHudGutter;
        // The largest height of the row so far, so sprites may come in any order without
        // overlapping. Sorting them beforehand only saves space.
        rowHeight = std::max(rowHeight, s.h);
    }
    const int used = y + rowHeight + kHudGutter;
    // The texture's height is the smallest power of two from 64 up that holds all rows: 64 used
    // pixels give 64, 65 give 128 and 300 give 512. One more row can thus double the height, and
    // the sheet's rectangles, counted from the bottom, then all change.
    height = 64;
    while (height < used) height *= 2;
    return placed;
}

// Packs `sprites` (tallest first) on one texture and writes it with its sheet as `path`_atlas.png
// and `path`.sheet.json. `preview` (when not empty): the same sheet over a dark blue ground, for
// looking at light shapes.
void AddSheet(toolsupport::GeneratedFiles& files, const std::string& path, std::vector<HudSprite> sprites, bool list,
              const std::string& preview) {
    // Tallest first, so the rows waste little; equal heights keep their order.
    std::stable_sort(sprites.begin(), sprites.end(), [](const HudSprite& a, const HudSprite& b) { return a.h > b.h; });
    int height = 0;
    // This has to follow the sort, since placed[i] belongs to sprites[i] in the sorted order.
    // `sprites` is the function's own copy, so the caller's order is not touched.
    const std::vector<Placed> placed = Pack(sprites, height);
    Canvas canvas(kHudSheetWidth, height);
    Canvas ground(kHudSheetWidth, height);
    ground.Fill(Box(0.f, 0.f, static_cast<float>(kHudSheetWidth), static_cast<float>(height)), Hex(0x2A3A50));
    std::string sheet = "{\n  \"texture\": \"" + path + "_atlas\",\n  \"sprites\": [\n";
    for (size_t i = 0; i < sprites.size(); ++i) {
        const HudSprite& s = sprites[i];
        const Placed& at = placed[i];
        // The clip keeps each drawing within its own rectangle, so one that reaches too far is cut
        // off and does not leave marks on its neighbour.
        canvas.Clip(at.x, at.y, at.x + s.w, at.y + s.h);
        s.draw(Pen{canvas, static_cast<float>(at.x), static_cast<float>(at.y)});
        if (!preview.empty()) {
            ground.Clip(at.x, at.y, at.x + s.w, at.y + s.h);
            // The same function draws a second time, now on the ground canvas, which is why a
            // sprite's drawing may not change any state. The ground has its own clip, set just
            // before.
            s.draw(Pen{ground, static_cast<float>(at.x), static_cast<float>(at.y)});
        }
        // The sheet's rectangles have their origin at the texture's lower left corner.
        const int bottom = height - (at.y + s.h);
        std::string border;
        // The border entry is left out for sprites without one. Where it is present, the same
        // width is written four times, so all sides are equal.
        if (s.border > 0) {
            const std::string b = std::to_string(s.border);
            border = ", \"border\": [" + b + ", " + b + ", " + b + ", " + b + "]";
        }
        // The text is put together by hand and nothing is escaped, so names and paths must not
        // contain quotes or backslashes. The y written is counted from the bottom: on a sheet 256
        // high, a sprite 48 high at y = 10 gets 256 - 58 = 198. The last entry has no comma after
        // it, as JSON does not allow one.
        sheet += "    {\"name\": \"" + s.name + "\", \"rect\": [" + std::to_string(at.x) + ", " +
                 std::to_string(bottom) + ", " + std::to_string(s.w) + ", " + std::to_string(s.h) + "]" + border + "}" +
                 (i + 1 < sprites.size() ? ",\n" : "\n");
        if (list) std::printf("%-28s %4d %4d %4d %4d\n", s.name.c_str(), at.x, bottom, s.w, s.h);
    }
    sheet += "  ]\n}\n";
    canvas.Clip();
    // The results are just collected under their paths, relative to the output folder. Writing or
    // comparing them happens once, at the end of main.
    files[path + "_atlas.png"] = canvas.Png();
    files[path + ".sheet.json"] = std::vector<uint8_t>(sheet.begin(), sheet.end());
    if (!preview.empty()) {
        const std::vector<uint8_t> png = ground.Png();
        // The preview does not go through `files`: it is written here at once, to the path as
        // given and not below the output folder, and it takes no part in the comparison of
        // --check.
        std::FILE* file = std::fopen(preview.c_str(), "wb");
        // The null test comes first, so fwrite is not reached without an open file. A failure is
        // reported on stderr and the run goes on, without an effect on the exit code.
        if (file == nullptr || std::fwrite(png.data(), 1, png.size(), file) != png.size())
            std::fprintf(stderr, "korvanth_guiatlas: cannot write the preview %s\n", preview.c_str());
        if (file != nullptr) std::fclose(file);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws the sprite atlases of the own GUI and the HUD's sprite sheet."};
    std::string out = "data/Resources";
    bool list = false;
    bool check = false;
    std::string preview;
    app.add_option("--preview", preview, "also draw the HUD sheet over a dark ground into this PNG file");
    app.add_option("--out", out, "the resources folder the files go to (Gui/..., images/...)");
    app.add_flag("--list", list, "print each shop icon's cell and each HUD sprite's rectangle instead of writing");
    app.add_flag("--check", check, "write nothing; exit 1 when a committed file differs from what would be written");
    // The macro returns from main by itself when the arguments are wrong or help was asked for, so
    // nothing below runs in that case.
    CLI11_PARSE(app, argc, argv);

    // Sprites made from this list refer to its entries, so it is created once, kept constant and
    // lives until main ends, beyond the last AddSheet call.
    const std::vector<Icon> icons = ShopIcons();
    if (list) {
        for (size_t i = 0; i < icons.size(); ++i)
            std::printf("%-20s %3d %3d\n", icons[i].name, static_cast<int>(i % kIconsPerRow) * kIconSize,
                        static_cast<int>(i / kIconsPerRow) * kIconSize);
    }
    toolsupport::GeneratedFiles files;
    Canvas menu(kAtlasSize, kAtlasSize);
    DrawMenuAtlas(menu);
    Canvas shop(kAtlasSize, kAtlasSize);
    for (size_t i = 0; i < icons.size(); ++i) {
        // The index gives the cell row by row: icon 41 is in column 41 % 8 = 1 and row 41 / 8 = 5,
        // so its corner is at (64, 320). The listing above uses the same formula and has to stay
        // in step with it.
        const int x = static_cast<int>(i % kIconsPerRow) * kIconSize, y = static_cast<int>(i / kIconsPerRow) * kIconSize;
        // Unclipped: a few icons reach a pixel or two into the next cell, and the committed
        // atlas has them so.
        icons[i].draw(shop, static_cast<float>(x), static_cast<float>(y));
    }
    files["Gui/MenuAtlas_0.png"] = menu.Png();
    files["Gui/ShopIcons_0.png"] = shop.Png();
    files["Gui/ShopIcons_1.png"] = WeaponIconPage(list).Png();
    // The only call that passes the preview path on; the other sheets pass an empty one and so get
    // no preview.
    AddSheet(files, "images/gui_game", HudSprites(icons), list, preview);
    AddSheet(files, "images/nahledy", PreviewSprites(), list, "");
    AddSheet(files, "images/t_dialogportraits", PortraitSprites(), list, "");
    AddSheet(files, "images/weapons_shop", WeaponShopSprites(), list, "");
    // The icons are the same functions that drew the shop atlas above, now placed by Pack, so a
    // change to one of them shows in both outputs.
    AddSheet(files, "images/items_shop", ItemShopSprites(icons), list, "");
    AddSheet(files, "images/items2_shop", Item2ShopSprites(icons), list, "");
    AddImages(files, ResultStarImages());
    AddImages(files, CasinoImages());
    AddImages(files, FisherImages());
    // The listing has been printed along the way by the calls above, so everything is drawn before
    // this point. Returning here leaves the collected files unwritten, and --list takes precedence
    // over --check.
    if (list) return 0;
    // The one place where the collected files meet the disk. Its result becomes the exit code.
    return toolsupport::WriteOrCheck(files, out, check, "korvanth_guiatlas");
}
