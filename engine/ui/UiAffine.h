#pragma once
// A 2D affine mapping of the UI layer: an element's rectangle space to its canvas's space.

#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

// Element space to canvas space: x' = a x + b y + tx, y' = c x + d y + ty.
struct UiAffine {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;
    Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    UiAffine operator*(const UiAffine& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d, a * o.tx + b * o.ty + tx,
                c * o.tx + d * o.ty + ty};
    }
    bool operator==(const UiAffine&) const = default;
    // False when the mapping is degenerate (a zero scale).
    bool Invert(Vector2 p, Vector2& out) const {
        const float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return false;
        const float x = p.x - tx, y = p.y - ty;
        out = {(d * x - b * y) / det, (-c * x + a * y) / det};
        return true;
    }
    bool AxisAligned() const { return b == 0.f && c == 0.f; }
};

}  // namespace engine
