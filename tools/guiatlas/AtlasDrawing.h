#pragma once
// The drawing kit of the sprite atlas tool: colours, shapes as signed distances, the canvas that
// fills them anti-aliased and writes PNGs, and the pen and sprite record of the HUD's sheet.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <stb_image_write.h>

namespace guiatlas {

constexpr int kAtlasSize = 512;  // pixels, both atlases
constexpr int kIconSize = 64;    // pixels per shop icon cell
constexpr int kIconsPerRow = kAtlasSize / kIconSize;

struct Rgba {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
};

inline Rgba Hex(uint32_t rgb, float a = 1.f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.f, static_cast<float>((rgb >> 8) & 0xFF) / 255.f,
            static_cast<float>(rgb & 0xFF) / 255.f, a};
}

// A signed distance in pixels: negative inside.
using Shape = std::function<float(float x, float y)>;

inline Shape Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
inline Shape RoundRect(float x0, float y0, float x1, float y1, float radius) {
    return [=](float x, float y) {
        const float hx = (x1 - x0) * 0.5f - radius, hy = (y1 - y0) * 0.5f - radius;
        const float qx = std::fabs(x - (x0 + x1) * 0.5f) - hx, qy = std::fabs(y - (y0 + y1) * 0.5f) - hy;
        return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
    };
}
inline Shape Box(float x0, float y0, float x1, float y1) {
    return RoundRect(x0, y0, x1, y1, 0.f);
}
// A thick line with round ends.
inline Shape Segment(float ax, float ay, float bx, float by, float width) {
    return [=](float x, float y) {
        const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        const float h = std::clamp((px * dx + py * dy) / std::max(dx * dx + dy * dy, 1e-6f), 0.f, 1.f);
        return std::hypot(px - dx * h, py - dy * h) - width * 0.5f;
    };
}
inline Shape Ring(float cx, float cy, float r, float width) {
    return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - width * 0.5f; };
}
inline Shape Triangle(float ax, float ay, float bx, float by, float cx, float cy) {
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
// A convex polygon (either winding).
inline Shape Polygon(std::vector<std::pair<float, float>> points) {
    return [points = std::move(points)](float x, float y) {
        float area = 0.f;
        for (size_t i = 0; i < points.size(); ++i) {
            const auto& [x0, y0] = points[i];
            const auto& [x1, y1] = points[(i + 1) % points.size()];
            area += x0 * y1 - x1 * y0;
        }
        const float s = area < 0.f ? -1.f : 1.f;
        float d = -1e9f;
        for (size_t i = 0; i < points.size(); ++i) {
            const auto& [x0, y0] = points[i];
            const auto& [x1, y1] = points[(i + 1) % points.size()];
            const float ex = x1 - x0, ey = y1 - y0, len = std::max(std::hypot(ex, ey), 1e-6f);
            d = std::max(d, s * ((x - x0) * ey - (y - y0) * ex) / len);
        }
        return d;
    };
}
// The band of `width` pixels along a shape's edge.
inline Shape Frame(Shape a, float width) {
    return [=](float x, float y) { return std::fabs(a(x, y)) - width * 0.5f; };
}
inline Shape Union(Shape a, Shape b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

class Canvas {
public:
    Canvas(int w, int h) : m_w(w), m_h(h), m_px(static_cast<size_t>(w * h)) {}

    // Limits every later fill to the box [x0, x1) x [y0, y1); no arguments: the whole canvas.
    void Clip(int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
        m_clip[0] = std::max(0, x0);
        m_clip[1] = std::max(0, y0);
        m_clip[2] = x1 < 0 ? m_w : std::min(m_w, x1);
        m_clip[3] = y1 < 0 ? m_h : std::min(m_h, y1);
    }
    // Paints the shape over the pixels of the box [x0, x1) x [y0, y1) (top-down pixel rows).
    void Fill(const Shape& shape, Rgba c, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
        if (x1 < 0) x1 = m_w;
        if (y1 < 0) y1 = m_h;
        for (int y = std::max(m_clip[1], y0); y < std::min(m_clip[3], y1); ++y) {
            for (int x = std::max(m_clip[0], x0); x < std::min(m_clip[2], x1); ++x) {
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
    int Height() const { return m_h; }
    int Width() const { return m_w; }
    // Paints `src` scaled by `scale` (< 1 shrinks) with its top-left corner at (dx, dy), each
    // target pixel the mean of 4 x 4 samples of the source, "over" what is there.
    void Paste(const Canvas& src, int dx, int dy, float scale) {
        constexpr int kSamples = 4;
        const int w = static_cast<int>(std::lround(static_cast<float>(src.m_w) * scale));
        const int h = static_cast<int>(std::lround(static_cast<float>(src.m_h) * scale));
        for (int y = std::max(m_clip[1], dy); y < std::min(m_clip[3], dy + h); ++y) {
            for (int x = std::max(m_clip[0], dx); x < std::min(m_clip[2], dx + w); ++x) {
                Rgba sum;
                for (int j = 0; j < kSamples; ++j) {
                    for (int i = 0; i < kSamples; ++i) {
                        const float sx = (static_cast<float>(x - dx) + (static_cast<float>(i) + 0.5f) / kSamples) / scale;
                        const float sy = (static_cast<float>(y - dy) + (static_cast<float>(j) + 0.5f) / kSamples) / scale;
                        const int px = std::clamp(static_cast<int>(sx), 0, src.m_w - 1);
                        const int py = std::clamp(static_cast<int>(sy), 0, src.m_h - 1);
                        const Rgba& p = src.m_px[static_cast<size_t>(py * src.m_w + px)];
                        sum.r += p.r;
                        sum.g += p.g;
                        sum.b += p.b;
                        sum.a += p.a;
                    }
                }
                constexpr float kShare = 1.f / (kSamples * kSamples);
                Rgba& d = m_px[static_cast<size_t>(y * m_w + x)];
                const float a = sum.a * kShare;
                d.r = sum.r * kShare + d.r * (1.f - a);
                d.g = sum.g * kShare + d.g * (1.f - a);
                d.b = sum.b * kShare + d.b * (1.f - a);
                d.a = a + d.a * (1.f - a);
            }
        }
    }
    // The canvas as PNG bytes.
    std::vector<uint8_t> Png() const {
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
        std::vector<uint8_t> png;
        stbi_write_png_to_func(
            [](void* context, void* data, int size) {
                auto* out = static_cast<std::vector<uint8_t>*>(context);
                const auto* from = static_cast<const uint8_t*>(data);
                out->insert(out->end(), from, from + size);
            },
            &png, m_w, m_h, 4, bytes.data(), m_w * 4);
        return png;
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
    int m_clip[4] = {0, 0, m_w, m_h};
};

// ----- The HUD's sprite sheet on the engine UI -----

constexpr int kHudSheetWidth = 1024;  // pixels
constexpr int kHudGutter = 4;         // pixels of clear space around each cell, against filtering bleed

// Light shapes, so the views can tint them, and a darker shade for the parts inside a silhouette.
constexpr uint32_t kLight = 0xFFFFFF;
constexpr uint32_t kGunBody = 0xE4E6E8;
constexpr uint32_t kGunDetail = 0xA9AEB3;
constexpr uint32_t kOutline = 0x000000;  // the faint edge that keeps light shapes readable on bright ground

// Drawing in a cell's own coordinates (pixels from its top-left corner).
struct Pen {
    Canvas& c;
    float ox, oy;
    void Fill(const Shape& shape, Rgba colour) const { c.Fill(shape, colour); }
    float X(float x) const { return ox + x; }
    float Y(float y) const { return oy + y; }
    void Rect(float x0, float y0, float x1, float y1, float r, uint32_t colour, float a = 1.f) const {
        Fill(RoundRect(X(x0), Y(y0), X(x1), Y(y1), r), Hex(colour, a));
    }
    void Line(float ax, float ay, float bx, float by, float width, uint32_t colour, float a = 1.f) const {
        Fill(Segment(X(ax), Y(ay), X(bx), Y(by), width), Hex(colour, a));
    }
    void Disc(float cx, float cy, float r, uint32_t colour, float a = 1.f) const {
        Fill(Circle(X(cx), Y(cy), r), Hex(colour, a));
    }
    void Hoop(float cx, float cy, float r, float width, uint32_t colour, float a = 1.f) const {
        Fill(Ring(X(cx), Y(cy), r, width), Hex(colour, a));
    }
    void Poly(std::vector<std::pair<float, float>> points, uint32_t colour, float a = 1.f) const {
        for (auto& [x, y] : points) {
            x = X(x);
            y = Y(y);
        }
        Fill(Polygon(std::move(points)), Hex(colour, a));
    }
    // A light stroke with a faint dark edge under it.
    void Stroke(float ax, float ay, float bx, float by, float width) const {
        Line(ax, ay, bx, by, width + 2.f, kOutline, 0.35f);
        Line(ax, ay, bx, by, width, kLight);
    }
};

struct HudSprite {
    std::string name;
    int w, h;                              // pixels
    std::function<void(const Pen&)> draw;  // in the cell's own coordinates
    int border = 0;                        // pixels kept unstretched on each side when sliced; 0: none
};

}  // namespace guiatlas
