/*
 * Maps a fraction of time to a fraction of progress, with a closed formula for each curve. Ease
 * keeps no state, so calls may come in any order. The table at the top pairs each curve with a
 * name, so a new curve needs an entry there as well as a case in the switch.
 */
#include "engine/ui/Easing.h"

#include <cmath>

#include "engine/data/EnumType.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
const EnumType<EaseType> s_ease("EaseType", {{"Linear", EaseType::Linear},       {"InQuad", EaseType::InQuad},
                                             {"OutQuad", EaseType::OutQuad},     {"InOutQuad", EaseType::InOutQuad},
                                             {"InCubic", EaseType::InCubic},     {"OutCubic", EaseType::OutCubic},
                                             {"InOutCubic", EaseType::InOutCubic}, {"InSine", EaseType::InSine},
                                             {"OutSine", EaseType::OutSine},     {"InOutSine", EaseType::InOutSine},
                                             {"InBack", EaseType::InBack},       {"OutBack", EaseType::OutBack},
                                             {"OutBounce", EaseType::OutBounce}});
constexpr float kBack = 1.70158f;  // the usual overshoot of the back curves (about 10 %)
}  // namespace

float Ease(EaseType type, float t) {
    // Times outside the range hold the end values: 1.2 counts as 1.
    t = Mathf::Clamp01(t);
    switch (type) {
        case EaseType::Linear: return t;
        case EaseType::InQuad: return t * t;
        case EaseType::OutQuad: return t * (2.f - t);
        // Two mirrored halves that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        case EaseType::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
        case EaseType::InCubic: return t * t * t;
        case EaseType::OutCubic: {
            const float u = 1.f - t;
            return 1.f - u * u * u;
        }
        case EaseType::InOutCubic: return t < 0.5f ? 4.f * t * t * t : 1.f - 4.f * (1.f - t) * (1.f - t) * (1.f - t);
        case EaseType::InSine: return 1.f - std::cos(t * Mathf::PI * 0.5f);
        case EaseType::OutSine: return std::sin(t * Mathf::PI * 0.5f);
        case EaseType::InOutSine: return 0.5f * (1.f - std::cos(t * Mathf::PI));
        // Dips below 0 before it rises: t = 0.5 gives about -0.088, so callers must accept values
        // outside 0..1.
        case EaseType::InBack: return t * t * ((kBack + 1.f) * t - kBack);
        case EaseType::OutBack: {
            const float u = t - 1.f;
            return 1.f + u * u * ((kBack + 1.f) * u + kBack);
        }
        case EaseType::OutBounce: {
            // Four parabolas of equal steepness, shifted so that neighbours meet at 1: at t =
            // 2/2.75 the second gives 0.25 + 0.75.
            constexpr float n = 7.5625f, d = 2.75f;
            if (t < 1.f / d) return n * t * t;
            if (t < 2.f / d) {
                t -= 1.5f / d;
                return n * t * t + 0.75f;
            }
            if (t < 2.5f / d) {
                t -= 2.25f / d;
                return n * t * t + 0.9375f;
            }
            t -= 2.625f / d;
            return n * t * t + 0.984375f;
        }
    }
    // Reached only by a value that has no case above; it runs as linear.
    return t;
}

}  // namespace engine
