/*
 * Makes and reshapes the poses that clips are built from. SampleClip calls a pose function at even
 * steps of progress; such a function can use Sequence, which finds the two stages around the
 * progress and mixes them with Blend, weighted by Ramp. Blend and Mirror build a new Pose and
 * leave their inputs untouched.
 */
#include "tools/contentgen/Clip.h"

#include <algorithm>

namespace contentgen {

namespace {

constexpr const char* kLoopEventFunction = "HandleAnimationEvent";
constexpr int kLoopEventValue = 0;  // the animation states' loop event

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * t;
}

}  // namespace

Clip SampleClip(const std::string& name, float length, int keyCount, bool loop,
                const std::function<Pose(float)>& pose) {
    Clip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = loop;
    // At least two keys, so the division by keyCount - 1 below cannot be by zero.
    keyCount = std::max(keyCount, 2);
    for (int i = 0; i < keyCount; ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(keyCount - 1);
        clip.times.push_back(progress * length);
        // With length 2 and 5 keys the times are 0, 0.5, 1, 1.5, 2; a loop asks for progress 0
        // again at time 2 instead of 1.
        clip.keys.push_back(pose(loop && i == keyCount - 1 ? 0.f : progress));
    }
    if (loop) clip.events.push_back({clip.times.back(), kLoopEventFunction, kLoopEventValue});
    return clip;
}

// Writes a's share first, then adds b's, so a name found in only one pose fades with that pose's
// weight: a scale of 1 only in a is 0.75 at t = 0.25.
Pose Blend(const Pose& a, const Pose& b, float t) {
    Pose out;
    for (const auto& [bone, angles] : a.rotation) out.rotation[bone] = angles * (1.f - t);
    for (const auto& [bone, angles] : b.rotation) out.rotation[bone] += angles * t;
    out.rootOffset = Lerp(a.rootOffset, b.rootOffset, t);
    for (const auto& [node, s] : a.scale) out.scale[node] = s * (1.f - t);
    for (const auto& [node, s] : b.scale) out.scale[node] += s * t;
    for (const auto& [node, d] : a.offset) out.offset[node] = d * (1.f - t);
    for (const auto& [node, d] : b.offset) out.offset[node] += d * t;
    return out;
}

namespace {

std::string MirrorName(const std::string& name) {
    std::string mirrored = name;
    // Both tests read the original name, not the changed copy, so the second cannot undo the
    // first.
    if (name.size() > 1 && name[0] == 'L') mirrored[0] = 'R';
    if (name.size() > 1 && name[0] == 'R') mirrored[0] = 'L';
    return mirrored;
}

}  // namespace

Pose Mirror(const Pose& pose) {
    Pose out;
    // A reflection across the plane x = 0 keeps the turn about x and reverses those about y and z;
    // mirroring twice gives these angles back.
    for (const auto& [bone, a] : pose.rotation) out.rotation[MirrorName(bone)] = {a.x, -a.y, -a.z};
    out.rootOffset = {-pose.rootOffset.x, pose.rootOffset.y, pose.rootOffset.z};
    for (const auto& [node, s] : pose.scale) out.scale[MirrorName(node)] = s;
    for (const auto& [node, d] : pose.offset) out.offset[MirrorName(node)] = {-d.x, d.y, d.z};
    return out;
}

// With marks 0, 0.4 and 1, progress 0.7 falls in the second pair, where Ramp gives 0.5: an even
// mix of the last two poses. No stages give an empty pose.
Pose Sequence(const std::vector<Stage>& stages, float progress) {
    if (stages.empty()) return {};
    for (size_t i = 0; i + 1 < stages.size(); ++i) {
        if (progress <= stages[i + 1].at)
            return Blend(stages[i].pose, stages[i + 1].pose, Ramp(progress, stages[i].at, stages[i + 1].at));
    }
    return stages.back().pose;
}

float Ramp(float t, float from, float to) {
    // Two equal marks make a step instead of a division by zero.
    if (to <= from) return t >= to ? 1.f : 0.f;
    const float x = std::clamp((t - from) / (to - from), 0.f, 1.f);
    // Smoothstep: the slope is zero at both ends, so motion starts and stops gently; x = 0.25
    // gives about 0.156.
    return x * x * (3.f - 2.f * x);
}

}  // namespace contentgen
