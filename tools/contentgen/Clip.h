#pragma once
// A key-framed clip as the generator makes it: a pose per key time, sampled from a function of the
// clip's progress. A pose holds Euler angles (degrees, see FromEuler) per bone, an offset of the
// top bone (metres, for a person of scale 1) and node scales (the eye glows).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/contentgen/Vec3.h"

namespace contentgen {

struct Pose {
    std::map<std::string, Vec3> rotation;  // degrees; a bone not named keeps its rest rotation
    Vec3 rootOffset;                       // metres, added to the top bone's rest translation
    std::map<std::string, Vec3> scale;     // only for clips that animate scales
    std::map<std::string, Vec3> offset;    // metres from a node's rest translation (weapon parts)
    // Whole local rotations that take the place of `rotation` for their bones (worked out by the
    // arms' reach solver); Blend and Mirror leave them out.
    std::map<std::string, Quat> orientation;

    Vec3& operator[](const std::string& bone) { return rotation[bone]; }
};

struct ClipEvent {
    float time = 0.f;  // seconds
    std::string function;
    int param = 0;
};

struct Clip {
    std::string name;
    float length = 1.f;  // seconds
    bool loop = false;
    bool clamp = false;  // a one-shot that holds its last pose (deaths), written as "ClampForever"
    // A body clip keys every bone of the model's animated set (and the top bone's translation) so
    // that no bone keeps a stale pose from the clip before; other clips key only what they name.
    bool body = true;
    std::vector<float> times;
    std::vector<Pose> keys;
    std::vector<ClipEvent> events;
};

// Samples `keyCount` poses (>= 2) evenly over `length` seconds; `pose` gets the progress in [0, 1].
// A looping clip's last key is its first pose again, so the loop closes exactly, and it carries the
// loop event "HandleAnimationEvent" with the loop value 0 at its end.
Clip SampleClip(const std::string& name, float length, int keyCount, bool loop,
                const std::function<Pose(float)>& pose);

// Linear blend of two poses (bones missing in one count as zero there).
Pose Blend(const Pose& a, const Pose& b, float t);

// The pose with left and right swapped: "L..." and "R..." bones trade places, yaw and roll change
// sign, and sideways offsets too.
Pose Mirror(const Pose& pose);

// Key poses at progress marks (ascending, the first at 0); between two marks the pose eases from one
// to the next. Past the last mark the last pose holds.
struct Stage {
    float at = 0.f;  // progress in [0, 1]
    Pose pose;
};
Pose Sequence(const std::vector<Stage>& stages, float progress);

// Smooth 0..1 ramp of `t` between `from` and `to` (clamped).
float Ramp(float t, float from, float to);

}  // namespace contentgen
