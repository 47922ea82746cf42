// Animation clip files (".anim.json"), then a sampling of every curve the file gave.
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "fuzz/FuzzSupport.h"

// A refused file is a normal outcome; only a non-finite number or a fault while parsing or
// sampling counts as a finding.
FUZZ_TARGET(clip) {
    fuzz::FuzzSetUp();
    if (size > fuzz::kMaxInputBytes) return 0;
    const auto clip =
        engine::AnimationClip::FromJson("Anim/Fuzz.anim.json", std::string(fuzz::AsText(data, size)));
    if (!clip) return 0;
    // Checked first because the sample times below derive from the length: a length of 2 samples
    // at 0, 1 and 2.
    if (!std::isfinite(clip->Length()) || !std::isfinite(clip->FrameRate())) __builtin_trap();
    for (const engine::TransformCurve& curve : clip->Curves()) {
        for (float time : {0.f, clip->Length() * 0.5f, clip->Length()}) {
            (void)engine::TransformCurve::Evaluate(curve.position, time);
            (void)engine::TransformCurve::Evaluate(curve.rotation, time);
            (void)engine::TransformCurve::Evaluate(curve.scale, time);
        }
    }
    return 0;
}
