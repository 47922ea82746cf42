#pragma once
// Real roots of linear and quadratic equations.

#include <span>

namespace game {

class Roots {
public:
    // The root of A*x + B = 0 into X: -B / A, or 0 when |A| < 0.000001. Always returns 1.
    static int Compute(float A, float B, float& X);
    // The real roots of A*x^2 + B*x + C = 0 into X, smaller-first for A > 0; returns their number
    // (0, 1 or 2). X must hold at least two values (asserted with DebugUtils::Assert, which
    // throws). With |A| < 0.000001 the linear form B*x + C = 0 gives one root. With no real root X
    // is left as it was.
    static int Compute(float A, float B, float C, std::span<float> X);
};

}  // namespace game
