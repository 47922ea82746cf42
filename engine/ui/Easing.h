#pragma once
// Easing curves of tweens: a fraction of time 0..1 to a fraction of the way 0..1 (OutBack and
// InBack overshoot a little).

namespace engine {

enum class EaseType {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InBack, OutBack,
    OutBounce,
};

float Ease(EaseType type, float t);

}  // namespace engine
