// korvanth_fontgen: renders one bitmap font from a TrueType/OpenType font with FreeType.
//
//   korvanth_fontgen --font DejaVuSans.ttf --size 32 --range 0x20-0x7E --chars-from Texts.eng.txt
//                    --description Default.fnt.txt --atlas Default_0.png
//
// Output: a description text in the "info" / "common" / "page" / "chars" / "char" / "kernings" /
// "kerning" line form (pixel units, y down from the atlas's top edge) and an RGBA atlas PNG (white,
// the glyph coverage in alpha). The glyph set is the union of the ranges and of every character of
// the given UTF-8 files (line breaks and other control characters excepted); the font's missing-
// glyph shape is written as character -1, the replacement glyph. Glyph rectangles are line cells
// (see ToLineCell) unless --tight is given. The output depends only on the
// inputs and the FreeType version, so regenerating unchanged inputs gives the same files.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "tools/fontgen/GlyphPacker.h"
#include "tools/fontgen/Utf8.h"

namespace {

constexpr int kReplacementCode = -1;

struct Glyph {
    int code = 0;
    int width = 0;
    int height = 0;
    int xoffset = 0;
    int yoffset = 0;
    int xadvance = 0;
    std::vector<uint8_t> coverage;  // width * height, rows from the top
    int x = 0;
    int y = 0;
};

struct Options {
    std::string font;
    int faceIndex = 0;
    int size = 32;
    std::vector<std::string> ranges;
    std::vector<std::string> charFiles;
    std::string description;
    std::string atlas;
    std::string atlasName;
    int padding = 1;
    int atlasWidth = 512;
    int maxAtlasHeight = 4096;
    bool allowMissing = false;
    bool tight = false;
    int kerningLimit = 0x24F;  // kerning pairs only among code points up to this one (Latin)
};

bool ParseRange(const std::string& text, std::set<uint32_t>& out) {
    const size_t dash = text.find('-', 1);
    try {
        size_t used = 0;
        const unsigned long first = std::stoul(text.substr(0, dash), &used, 0);
        if (used != (dash == std::string::npos ? text.size() : dash)) return false;
        unsigned long last = first;
        if (dash != std::string::npos) {
            const std::string tail = text.substr(dash + 1);
            last = std::stoul(tail, &used, 0);
            if (used != tail.size()) return false;
        }
        if (last < first || last > 0x10FFFF) return false;
        for (unsigned long cp = first; cp <= last; ++cp) out.insert(static_cast<uint32_t>(cp));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

// The glyph of a glyph index, rendered as 8-bit coverage.
bool RenderGlyph(FT_Face face, FT_UInt index, int baseline, Glyph& glyph) {
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.rows != 0) return false;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.xoffset = slot->bitmap_left;
    glyph.yoffset = baseline - slot->bitmap_top;
    glyph.xadvance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph.coverage.assign(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height), 0);
    for (int row = 0; row < glyph.height; ++row) {
        const unsigned char* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::copy(src, src + glyph.width, glyph.coverage.begin() + static_cast<ptrdiff_t>(row) * glyph.width);
    }
    return true;
}

// Widens the glyph's rectangle to a cell that spans its line: vertically centred on the line
// (lineHeight tall, more when ink reaches beyond it, symmetric about the line's centre) and
// horizontally from the pen (or the ink's left edge when that lies before it) to the advance (or
// the ink's right edge). The own GUI centres each glyph quad on its line, so cells keep every
// glyph on the baseline.
void ToLineCell(Glyph& g, int lineHeight) {
    const int inkTop = g.yoffset;
    const int inkBottom = g.yoffset + g.height;
    // Twice the largest distance of ink or line edge from the line's centre (lineHeight / 2).
    int cellHeight = std::max({lineHeight, lineHeight - 2 * inkTop, 2 * inkBottom - lineHeight});
    if ((cellHeight - lineHeight) % 2 != 0) ++cellHeight;  // the same parity: the cell centre is the line's
    const int cellTop = (lineHeight - cellHeight) / 2;
    const int cellLeft = std::min(0, g.xoffset);
    const int cellRight = std::max(g.xadvance, g.xoffset + g.width);
    const int cellWidth = cellRight - cellLeft;
    std::vector<uint8_t> cell(static_cast<size_t>(cellWidth) * static_cast<size_t>(cellHeight), 0);
    for (int row = 0; row < g.height; ++row) {
        for (int col = 0; col < g.width; ++col) {
            const int x = g.xoffset - cellLeft + col;
            const int y = inkTop - cellTop + row;
            if (x < 0 || y < 0 || x >= cellWidth || y >= cellHeight) continue;
            cell[static_cast<size_t>(y) * static_cast<size_t>(cellWidth) + static_cast<size_t>(x)] =
                g.coverage[static_cast<size_t>(row) * static_cast<size_t>(g.width) + static_cast<size_t>(col)];
        }
    }
    g.coverage = std::move(cell);
    g.width = cellWidth;
    g.height = cellHeight;
    g.xoffset = cellLeft;
    g.yoffset = cellTop;
}

std::string FileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int Run(const Options& o) {
    std::set<uint32_t> codes;
    for (const std::string& range : o.ranges) {
        if (!ParseRange(range, codes)) {
            std::cerr << "fontgen: '" << range << "' is no range (write 0x20-0x7E, 65 or 0x41)\n";
            return 2;
        }
    }
    for (const std::string& file : o.charFiles) {
        std::string text;
        if (!ReadFile(file, text)) {
            std::cerr << "fontgen: cannot read '" << file << "'\n";
            return 2;
        }
        size_t bad = 0;
        auto decoded = fontgen::DecodeUtf8(text, &bad);
        if (!decoded) {
            std::cerr << "fontgen: '" << file << "' is no UTF-8 text (byte " << bad << ")\n";
            return 2;
        }
        for (uint32_t cp : *decoded) {
            if (cp < 0x20 || cp == 0x7F || cp == 0xFEFF) continue;  // control characters, byte-order mark
            codes.insert(cp);
        }
    }
    codes.insert(0x20);  // the layout's space and the last fallback glyph

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        std::cerr << "fontgen: FreeType does not start\n";
        return 1;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, o.font.c_str(), o.faceIndex, &face) != 0) {
        std::cerr << "fontgen: cannot open face " << o.faceIndex << " of '" << o.font << "'\n";
        FT_Done_FreeType(library);
        return 2;
    }
    int status = 0;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(o.size)) != 0) {
        std::cerr << "fontgen: the font has no size " << o.size << "\n";
        status = 2;
    }

    const int baseline = static_cast<int>((face->size->metrics.ascender + 32) >> 6);
    const int lineHeight = static_cast<int>((face->size->metrics.height + 32) >> 6);
    std::vector<Glyph> glyphs;
    std::vector<uint32_t> missing;
    std::map<uint32_t, FT_UInt> indices;
    for (uint32_t cp : codes) {
        if (status != 0) break;
        const FT_UInt index = FT_Get_Char_Index(face, cp);
        if (index == 0) {
            missing.push_back(cp);
            continue;
        }
        Glyph glyph;
        glyph.code = static_cast<int>(cp);
        if (!RenderGlyph(face, index, baseline, glyph)) {
            std::cerr << "fontgen: cannot render U+" << std::hex << cp << std::dec << "\n";
            status = 1;
            break;
        }
        indices[cp] = index;
        glyphs.push_back(std::move(glyph));
    }
    if (status == 0) {
        Glyph replacement;
        replacement.code = kReplacementCode;
        if (RenderGlyph(face, 0, baseline, replacement)) glyphs.insert(glyphs.begin(), std::move(replacement));
    }
    if (status == 0 && !missing.empty()) {
        std::cerr << "fontgen: the font lacks " << missing.size() << " character(s):";
        for (uint32_t cp : missing) std::cerr << " U+" << std::hex << cp << std::dec;
        std::cerr << "\n";
        if (!o.allowMissing) status = 3;
    }

    if (!o.tight) {
        for (Glyph& g : glyphs) ToLineCell(g, lineHeight);
    }

    std::vector<fontgen::PackItem> items;
    for (const Glyph& g : glyphs) items.push_back({g.width, g.height, 0, 0});
    std::optional<fontgen::PackResult> packed;
    if (status == 0) {
        packed = fontgen::Pack(items, o.atlasWidth, o.padding, o.maxAtlasHeight);
        if (!packed) {
            std::cerr << "fontgen: the glyphs do not fit an atlas " << o.atlasWidth << " pixels wide and at most "
                      << o.maxAtlasHeight << " high; give a larger --atlas-width\n";
            status = 3;
        }
    }

    if (status == 0) {
        std::vector<uint8_t> rgba(static_cast<size_t>(packed->width) * static_cast<size_t>(packed->height) * 4, 0);
        for (size_t p = 0; p < rgba.size(); p += 4) rgba[p] = rgba[p + 1] = rgba[p + 2] = 255;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            Glyph& g = glyphs[i];
            g.x = items[i].x;
            g.y = items[i].y;
            for (int row = 0; row < g.height; ++row) {
                for (int col = 0; col < g.width; ++col) {
                    const size_t dst = (static_cast<size_t>(g.y + row) * static_cast<size_t>(packed->width) +
                                        static_cast<size_t>(g.x + col)) * 4;
                    rgba[dst + 3] = g.coverage[static_cast<size_t>(row) * static_cast<size_t>(g.width) +
                                               static_cast<size_t>(col)];
                }
            }
        }
        if (stbi_write_png(o.atlas.c_str(), packed->width, packed->height, 4, rgba.data(), packed->width * 4) == 0) {
            std::cerr << "fontgen: cannot write '" << o.atlas << "'\n";
            status = 1;
        }
    }

    if (status == 0) {
        std::vector<std::string> kerning;
        if (FT_HAS_KERNING(face)) {
            for (const auto& [first, firstIndex] : indices) {
                if (first > static_cast<uint32_t>(o.kerningLimit)) break;
                for (const auto& [second, secondIndex] : indices) {
                    if (second > static_cast<uint32_t>(o.kerningLimit)) break;
                    FT_Vector delta{};
                    if (FT_Get_Kerning(face, firstIndex, secondIndex, FT_KERNING_DEFAULT, &delta) != 0) continue;
                    const long amount = (delta.x + (delta.x >= 0 ? 32 : -32)) / 64;
                    if (amount == 0) continue;
                    kerning.push_back("kerning first=" + std::to_string(first) + " second=" + std::to_string(second) +
                                      " amount=" + std::to_string(amount));
                }
            }
        }

        std::ofstream out(o.description, std::ios::binary);
        const std::string family = face->family_name != nullptr ? face->family_name : "unknown";
        out << "info face=\"" << family << "\" size=" << o.size
            << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing="
            << o.padding << "," << o.padding << "\n";
        out << "common lineHeight=" << lineHeight << " base=" << baseline << " scaleW=" << packed->width
            << " scaleH=" << packed->height << " pages=1 packed=0\n";
        out << "page id=0 file=\"" << (o.atlasName.empty() ? FileName(o.atlas) : o.atlasName) << "\"\n";
        out << "chars count=" << glyphs.size() << "\n";
        for (const Glyph& g : glyphs) {
            out << "char id=" << g.code << " x=" << g.x << " y=" << g.y << " width=" << g.width
                << " height=" << g.height << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset
                << " xadvance=" << g.xadvance << " page=0 chnl=15\n";
        }
        out << "kernings count=" << kerning.size() << "\n";
        for (const std::string& line : kerning) out << line << "\n";
        out.close();
        if (!out) {
            std::cerr << "fontgen: cannot write '" << o.description << "'\n";
            status = 1;
        } else {
            std::cout << o.description << ": " << glyphs.size() << " glyphs, " << kerning.size()
                      << " kerning pairs, atlas " << packed->width << "x" << packed->height << "\n";
        }
    }

    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App app{"Renders a bitmap font (description text and atlas PNG) from a TrueType font."};
    app.add_option("--font", o.font, "TrueType / OpenType font file (.ttf, .otf, .ttc)")->required();
    app.add_option("--face-index", o.faceIndex, "face inside a collection (.ttc)");
    app.add_option("--size", o.size, "pixel size (em height)")->check(CLI::Range(4, 256));
    app.add_option("--range", o.ranges, "code points to include: 0x20-0x7E, 0xE9 or 233 (repeatable)");
    app.add_option("--chars-from", o.charFiles, "UTF-8 files whose every character is included (repeatable)");
    app.add_option("--description", o.description, "description text to write")->required();
    app.add_option("--atlas", o.atlas, "atlas PNG to write")->required();
    app.add_option("--atlas-name", o.atlasName, "file name written on the page line (default: the atlas's)");
    app.add_option("--padding", o.padding, "free pixels around each glyph")->check(CLI::Range(0, 16));
    app.add_option("--atlas-width", o.atlasWidth, "atlas width in pixels")->check(CLI::Range(16, 8192));
    app.add_option("--max-atlas-height", o.maxAtlasHeight, "refuse atlases taller than this")->check(CLI::Range(16, 16384));
    app.add_option("--kerning-limit", o.kerningLimit, "kerning pairs only among code points up to this");
    app.add_flag("--allow-missing", o.allowMissing, "write the font even when it lacks requested characters");
    app.add_flag("--tight", o.tight,
                 "tight glyph rectangles (the default is one cell per glyph spanning the line, centred on it)");
    CLI11_PARSE(app, argc, argv);
    return Run(o);
}
