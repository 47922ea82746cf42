/*
 * Solves both equations by closed formula, handing a quadratic with a nearly zero leading
 * coefficient to the linear form.
 */
#include "game/foundation/Roots.h"

#include <cmath>

#include "game/foundation/DebugUtils.h"

namespace game {

int Roots::Compute(float A, float B, float& X) {
    X = std::fabs(A) < 0.000001f ? 0.0f : -B / A;
    return 1;
}

int Roots::Compute(float A, float B, float C, std::span<float> X) {
    DebugUtils::Assert(X.size() >= 2);
    if (std::fabs(A) < 0.000001f) return Compute(B, C, X[0]);
    const float d = B * B - 4.0f * A * C;
    if (d > 0.0f) {
        // For x^2 - 3x + 2, d is 1, so X receives 1 and then 2.
        const float s = std::sqrt(d);
        const float k = 1.0f / (2.0f * A);
        X[0] = k * (-B - s);
        X[1] = k * (s - B);
        return 2;
    }
    if (d < 0.0f) return 0;
    X[0] = B / (-2.0f * A);
    return 1;
}

}  // namespace game
