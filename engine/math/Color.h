/*
 * Holds colours as floats for arithmetic and as bytes for compact storage, with conversions both
 * ways. Float results may leave 0..1 and stay that way through the operators; clamping happens
 * only on the way to bytes. The two types refer to each other, so the conversions that need both
 * definitions come after them.
 */
#pragma once
// Linear RGBA colour with float channels (nominally 0..1, not clamped) and its 8-bit form Color32.

#include <cstdint>

#include "engine/math/Mathf.h"

namespace engine {

// Declared early because Color names it in a constructor and a return type before its definition.
struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default Color is fully transparent, while the three-channel constructor gives alpha 1.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    // Bytes map to channel / 255.
    constexpr explicit Color(const Color32& c);

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Not pure (1, 1, 0), so comparing it with Color(1, 1, 0) gives false.
    static constexpr Color Yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Grey() { return Gray(); }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // t clamped to [0, 1].
    static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }
    // t outside [0, 1] extrapolates: from 0 to 1 with t = 1.5 gives 1.5.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    // Each channel clamped to [0, 1], then rounded to the nearest of 0..255.
    Color32 ToColor32() const;
};

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    // Each channel clamped to [0, 1], then rounded to the nearest of 0..255.
    explicit Color32(const Color& c) {
        // Clamping first keeps the result within a byte, so 1.2 becomes 255 instead of
        // overflowing. Exact halves go to the even neighbour: 0.5 * 255 = 127.5 becomes 128.
        auto toByte = [](float v) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); };
        r = toByte(c.r);
        g = toByte(c.g);
        b = toByte(c.b);
        a = toByte(c.a);
    }

    // Converting the result back with ToColor32 restores the same bytes, as the float error is far
    // below half a step.
    constexpr Color ToColor() const { return Color(*this); }
};

constexpr bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

// Reads the members of c, so it must follow the full definition of Color32.
constexpr Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
// Needs inline because it is defined in a header and, unlike the constexpr functions, is not
// implicitly inline.
inline Color32 Color::ToColor32() const { return Color32(*this); }

// Alpha takes part too: adding two opaque colours gives alpha 2, subtracting them gives 0.
constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Component-wise (tinting).
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
// Scales alpha along with the colour, so halving an opaque colour also makes it half transparent.
constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator*(float s, Color c) { return c * s; }
constexpr Color operator/(Color c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
// Exact comparison.
constexpr bool operator==(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
constexpr bool operator!=(Color x, Color y) { return !(x == y); }

} // namespace engine
