// Draws the blood textures of the screen decals, deterministically (a fixed-seed generator of our
// own, so every platform draws the same pixels):
//   BloodDrops.png (512 x 128): four 128 x 128 tiles in a row, each a drop running down with the
//     streak it leaves above it; the decal shader stretches a drop's lower edge downwards as it ages.
//   BloodSplashes.png (512 x 512): 2 x 2 tiles of 256 x 256, each a splash: a blob with lobes, thrown
//     droplets and streaks.
//   BloodSprites.png (512 x 512): the floor sprites' atlas; 128 x 128 pictures at (left, bottom)
//     pixels (0, 256) and (128, 128), two splashes, and (0, 128), a splatter; the rest is empty.
// Red on transparent, alpha from the shapes' signed distances (anti-aliased edges).
//   WaterDrops.png (256 x 256): the screen's water drops, 2 x 2 tiles of 128 x 128, each a drop
//     seen from the front: red and green its surface's slant (0.5 flat), alpha its cover.
//
//   korvanth_bloodgen --out data/Resources/Effects
//   korvanth_bloodgen --check --out data/Resources/Effects   (fails when a committed file differs)

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

constexpr int kDropTile = 128;    // pixels
constexpr int kDropTiles = 4;     // in one row
constexpr int kSplashTile = 256;  // pixels
constexpr int kSplashTiles = 2;   // per row and column
constexpr int kSpriteAtlas = 512; // pixels, square
constexpr int kSpriteSize = 128;  // pixels, each floor sprite
constexpr float kPi = 3.14159265f;

// Fresh blood and its dark, thick core.
constexpr float kRed[3] = {0.62f, 0.03f, 0.03f};
constexpr float kDark[3] = {0.32f, 0.01f, 0.01f};

// A linear congruential generator: the same numbers everywhere.
class Lcg {
public:
    explicit Lcg(uint32_t seed) : m_state(seed) {}
    float Next() {  // [0, 1)
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<float>(m_state >> 8) / 16777216.f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    uint32_t m_state;
};

// Encodes RGBA rows (top first) as PNG and writes them to `path`, or, with `check`, compares them with
// the file there (reporting a difference).
bool WritePng(const std::string& path, bool check, int w, int h, const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<uint8_t>*>(context);
            out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &png, w, h, 4, bytes.data(), w * 4);
    if (png.empty()) return false;
    if (check) {
        std::vector<uint8_t> committed;
        if (FILE* f = std::fopen(path.c_str(), "rb")) {
            uint8_t buffer[4096];
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) committed.insert(committed.end(), buffer, buffer + n);
            std::fclose(f);
        }
        if (committed != png) std::fprintf(stderr, "korvanth_bloodgen: %s is out of date; run korvanth_bloodgen\n", path.c_str());
        return committed == png;
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    return std::fclose(f) == 0 && ok;
}

class Image {
public:
    Image(int w, int h) : m_w(w), m_h(h), m_density(static_cast<size_t>(w * h), 0.f) {}
    // Adds coverage from a signed distance (pixels, negative inside) at every pixel of a tile.
    template <class Sdf>
    void Add(int x0, int y0, int size, Sdf sdf, float weight = 1.f) {
        for (int y = y0; y < y0 + size; ++y)
            for (int x = x0; x < x0 + size; ++x) {
                const float d = sdf(static_cast<float>(x - x0) + 0.5f, static_cast<float>(y - y0) + 0.5f);
                const float cover = std::clamp(0.5f - d, 0.f, 1.f);
                float& v = m_density[static_cast<size_t>(y * m_w + x)];
                v = std::max(v, cover * weight);
            }
    }
    // Coverage 0..1 becomes alpha; thicker blood (higher weight) reads darker.
    bool Write(const std::string& path, bool check) const {
        std::vector<uint8_t> bytes(static_cast<size_t>(m_w * m_h * 4));
        for (int i = 0; i < m_w * m_h; ++i) {
            const float d = m_density[static_cast<size_t>(i)];
            const float alpha = std::clamp(d, 0.f, 1.f);
            const float dark = std::clamp((d - 0.7f) / 0.3f, 0.f, 1.f);
            for (int c = 0; c < 3; ++c)
                bytes[static_cast<size_t>(i * 4 + c)] =
                    static_cast<uint8_t>(std::lround((kRed[c] + (kDark[c] - kRed[c]) * dark) * 255.f));
            bytes[static_cast<size_t>(i * 4 + 3)] = static_cast<uint8_t>(std::lround(alpha * 255.f));
        }
        // Rows top first in the file; the texture's v counts from the lower edge.
        return WritePng(path, check, m_w, m_h, bytes);
    }

private:
    int m_w, m_h;
    std::vector<float> m_density;

public:
    int Height() const { return m_h; }
};

float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// A drop: a round head low in the tile and a streak tapering up to the top. Image rows count down.
void Drop(Image& image, int tile, Lcg& random) {
    const float s = kDropTile;
    const float cx = s * random.Range(0.42f, 0.58f);
    const float headY = s * random.Range(0.72f, 0.8f);
    const float headR = s * random.Range(0.12f, 0.16f);
    const float topY = s * random.Range(0.05f, 0.2f);
    const float wobble = random.Range(-0.04f, 0.04f) * s;
    const auto shape = [=](float x, float y) {
        float d = Circle(x, y, cx, headY, headR);
        if (y < headY && y > topY) {  // the streak: narrowing towards the top, slightly bent
            const float t = (headY - y) / (headY - topY);
            const float width = headR * (0.75f - 0.6f * t);
            const float centre = cx + wobble * t * t;
            d = std::min(d, std::fabs(x - centre) - width);
        }
        return d;
    };
    image.Add(tile * kDropTile, 0, kDropTile, shape, 0.95f);
    image.Add(tile * kDropTile, 0, kDropTile,
              [=](float x, float y) { return Circle(x, y, cx, headY + headR * 0.15f, headR * 0.6f); }, 1.f);
}

// A splash: a lobed blob, droplets thrown outwards and streaks along the throw.
void Splash(Image& image, int tileX, int tileY, Lcg& random) {
    const float s = kSplashTile;
    const float c = s * 0.5f;
    const int x0 = tileX * kSplashTile, y0 = tileY * kSplashTile;
    const float radius = s * random.Range(0.16f, 0.2f);
    float lobes[7];
    for (float& l : lobes) l = random.Range(0.f, 1.f);
    const float phase = random.Range(0.f, 2.f * kPi);
    image.Add(x0, y0, kSplashTile, [&](float x, float y) {
        const float a = std::atan2(y - c, x - c) + phase;
        float r = radius;
        for (int k = 0; k < 7; ++k) r += radius * 0.12f * lobes[k] * std::sin(a * static_cast<float>(k + 2) + lobes[k] * 6.f);
        return std::hypot(x - c, y - c) - r;
    });
    image.Add(x0, y0, kSplashTile, [&](float x, float y) { return Circle(x, y, c, c, radius * 0.55f); }, 1.f);
    const int streaks = 5 + static_cast<int>(random.Next() * 4.f);
    for (int i = 0; i < streaks; ++i) {
        const float a = random.Range(0.f, 2.f * kPi);
        const float length = s * random.Range(0.22f, 0.42f);
        const float width = s * random.Range(0.012f, 0.03f);
        const float dx = std::cos(a), dy = std::sin(a);
        image.Add(x0, y0, kSplashTile, [=](float x, float y) {
            const float px = x - c, py = y - c;
            const float along = std::clamp(px * dx + py * dy, 0.f, length);
            const float w = width * (1.f - 0.7f * along / length);
            return std::hypot(px - dx * along, py - dy * along) - w;
        }, 0.9f);
        // A droplet at the end of the streak.
        const float r = width * random.Range(1.2f, 2.f);
        image.Add(x0, y0, kSplashTile,
                  [=](float x, float y) { return Circle(x, y, c + dx * (length + r), c + dy * (length + r), r); }, 0.9f);
    }
    const int droplets = 10 + static_cast<int>(random.Next() * 8.f);
    for (int i = 0; i < droplets; ++i) {
        const float a = random.Range(0.f, 2.f * kPi);
        const float d = s * random.Range(0.22f, 0.46f);
        const float r = s * random.Range(0.006f, 0.02f);
        image.Add(x0, y0, kSplashTile,
                  [=](float x, float y) { return Circle(x, y, c + std::cos(a) * d, c + std::sin(a) * d, r); }, 0.85f);
    }
}

// A floor sprite of `size` pixels whose lower left lies at (left, bottom) counted from the image's
// lower edge: a splash (a lobed blob with droplets) or, for a splatter, a wider, flatter smear
// of several blobs with long streaks.
void FloorSprite(Image& image, int left, int bottom, int size, bool splatter, Lcg& random) {
    const float s = static_cast<float>(size);
    const float c = s * 0.5f;
    const int x0 = left, y0 = image.Height() - bottom - size;  // image rows count down
    const int blobs = splatter ? 4 : 1;
    for (int b = 0; b < blobs; ++b) {
        const float bx = c + (splatter ? random.Range(-0.16f, 0.16f) * s : 0.f);
        const float by = c + (splatter ? random.Range(-0.16f, 0.16f) * s : 0.f);
        const float radius = s * (splatter ? random.Range(0.1f, 0.16f) : random.Range(0.2f, 0.24f));
        float lobes[6];
        for (float& l : lobes) l = random.Range(0.f, 1.f);
        const float phase = random.Range(0.f, 2.f * kPi);
        image.Add(x0, y0, size, [&](float x, float y) {
            const float a = std::atan2(y - by, x - bx) + phase;
            float r = radius;
            for (int k = 0; k < 6; ++k) r += radius * 0.14f * lobes[k] * std::sin(a * static_cast<float>(k + 2) + lobes[k] * 6.f);
            return std::hypot(x - bx, y - by) - r;
        });
        image.Add(x0, y0, size, [&](float x, float y) { return Circle(x, y, bx, by, radius * 0.5f); }, 1.f);
    }
    const int streaks = splatter ? 7 : 4;
    for (int i = 0; i < streaks; ++i) {
        const float a = random.Range(0.f, 2.f * kPi);
        const float length = s * (splatter ? random.Range(0.3f, 0.46f) : random.Range(0.26f, 0.4f));
        const float width = s * random.Range(0.015f, 0.035f);
        const float dx = std::cos(a), dy = std::sin(a);
        image.Add(x0, y0, size, [=](float x, float y) {
            const float px = x - c, py = y - c;
            const float along = std::clamp(px * dx + py * dy, 0.f, length);
            const float w = width * (1.f - 0.7f * along / length);
            return std::hypot(px - dx * along, py - dy * along) - w;
        }, 0.9f);
    }
    const int droplets = 8 + static_cast<int>(random.Next() * 6.f);
    for (int i = 0; i < droplets; ++i) {
        const float a = random.Range(0.f, 2.f * kPi);
        const float d = s * random.Range(0.28f, 0.46f);
        const float r = s * random.Range(0.01f, 0.025f);
        image.Add(x0, y0, size,
                  [=](float x, float y) { return Circle(x, y, c + std::cos(a) * d, c + std::sin(a) * d, r); }, 0.85f);
    }
}

// The water drop atlas: each tile a round drop, a little heavier below, of a dome's slant.
bool WaterDrops(const std::string& path, bool check, Lcg& random) {
    constexpr int kTile = 128, kTiles = 2, kSize = kTile * kTiles;
    std::vector<uint8_t> bytes(static_cast<size_t>(kSize * kSize * 4), 0);
    for (int ty = 0; ty < kTiles; ++ty)
        for (int tx = 0; tx < kTiles; ++tx) {
            const float cx = kTile * random.Range(0.45f, 0.55f), cy = kTile * random.Range(0.48f, 0.56f);
            const float rx = kTile * random.Range(0.28f, 0.36f), ry = rx * random.Range(1.0f, 1.2f);
            for (int y = 0; y < kTile; ++y)
                for (int x = 0; x < kTile; ++x) {
                    const float u = (static_cast<float>(x) + 0.5f - cx) / rx;
                    const float v = (static_cast<float>(y) + 0.5f - cy) / ry;
                    const float d = std::sqrt(u * u + v * v);
                    const float cover = std::clamp((1.f - d) * rx * 0.5f, 0.f, 1.f);
                    const size_t i = static_cast<size_t>(((ty * kTile + y) * kSize + tx * kTile + x) * 4);
                    bytes[i] = static_cast<uint8_t>(std::lround(std::clamp(0.5f + 0.5f * u, 0.f, 1.f) * 255.f));
                    bytes[i + 1] = static_cast<uint8_t>(std::lround(std::clamp(0.5f - 0.5f * v, 0.f, 1.f) * 255.f));
                    bytes[i + 2] = 255;
                    bytes[i + 3] = static_cast<uint8_t>(std::lround(cover * 255.f));
                }
        }
    return WritePng(path, check, kSize, kSize, bytes);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws the blood decal textures of KORVANTH as PNG files."};
    std::string out = "data/Resources/Effects";
    bool check = false;
    app.add_option("--out", out, "output folder (the repository's data/Resources/Effects)");
    app.add_flag("--check", check, "compare with the files in the output folder instead of writing them");
    CLI11_PARSE(app, argc, argv);

    Lcg random(0x6b6f7276u);
    Image drops(kDropTile * kDropTiles, kDropTile);
    for (int t = 0; t < kDropTiles; ++t) Drop(drops, t, random);
    Image splashes(kSplashTile * kSplashTiles, kSplashTile * kSplashTiles);
    for (int y = 0; y < kSplashTiles; ++y)
        for (int x = 0; x < kSplashTiles; ++x) Splash(splashes, x, y, random);
    // The floor sprites draw from a generator of their own, so the older textures stay as they are.
    Lcg floorRandom(0x73707274u);
    Image sprites(kSpriteAtlas, kSpriteAtlas);
    FloorSprite(sprites, 0, 256, kSpriteSize, false, floorRandom);
    FloorSprite(sprites, 128, 128, kSpriteSize, false, floorRandom);
    FloorSprite(sprites, 0, 128, kSpriteSize, true, floorRandom);
    bool ok = drops.Write(out + "/BloodDrops.png", check);
    ok = splashes.Write(out + "/BloodSplashes.png", check) && ok;
    ok = sprites.Write(out + "/BloodSprites.png", check) && ok;
    Lcg waterRandom(0x77617472u);
    ok = WaterDrops(out + "/WaterDrops.png", check, waterRandom) && ok;
    if (!ok) {
        if (!check) std::fprintf(stderr, "korvanth_bloodgen: cannot write into %s\n", out.c_str());
        return 1;
    }
    std::printf("korvanth_bloodgen: BloodDrops.png, BloodSplashes.png, BloodSprites.png and WaterDrops.png %s %s\n",
                check ? "match those in" : "written to", out.c_str());
    return 0;
}
