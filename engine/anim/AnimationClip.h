#pragma once
// An animation clip: a length, a wrap mode, named events and keyed local poses of bones. Loaded from
// "<name>.anim.json" through Resources, or built in code with Create + AddEvent + AddCurve. A clip
// is shared by every Animation that plays it; change it only while building it.
//
// File format (all fields optional except what a key needs):
//   {
//     "length": 1.5,              seconds, >= 0; default: the latest key or event time
//     "frameRate": 30,            frames per second, > 0; default 60
//     "wrapMode": "Loop",         Default | Once | Loop | PingPong | ClampForever
//     "events": [ { "time": 0.5, "function": "Footstep",
//                   one of "float": 1.0 | "int": 2 | "string": "left" | "object": "Lantern" } ],
//     "curves": [ { "path": "Hips/Spine",                      relative to the animated object
//                   "position": [[t, x, y, z], ...],
//                   "rotation": [[t, x, y, z, w], ...],         quaternion, normalised on load
//                   "scale":    [[t, x, y, z], ...] } ]
//   }
// Damaged entries are logged (naming the file and the entry) and skipped; a document that is not
// a JSON object gives no clip.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/WrapMode.h"
#include "engine/data/Resource.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class AnimationEventArgument { None, Float, Int, String, ObjectName };

// A method called by name on the animated object when playback passes `time`. The message argument
// is: nothing (None), a float, an int, a std::string, or (ObjectName) a Ref<SceneObject> looked up
// with SceneObject::Find(stringParameter) when the event fires (a null Ref when there is none).
struct AnimationEvent {
    float time = 0.f;  // seconds from the clip start, in [0, length]
    std::string functionName;
    AnimationEventArgument argument = AnimationEventArgument::None;
    float floatParameter = 0.f;
    int intParameter = 0;
    std::string stringParameter;  // the string argument, or the object's name
};

template <class T>
struct Keyframe {
    float time = 0.f;  // seconds
    T value{};
};

// Keyed local pose of one bone. Channels without keys are left alone by the clip. Keys are sorted by
// time; values between keys are interpolated linearly (rotations along the shorter arc), values
// outside the keyed range hold the nearest key.
struct TransformCurve {
    std::string path;  // "Hips/Spine" under the animated object; "" is the object itself
    std::vector<Keyframe<Vector3>> position;
    std::vector<Keyframe<Quaternion>> rotation;
    std::vector<Keyframe<Vector3>> scale;

    static Vector3 Evaluate(const std::vector<Keyframe<Vector3>>& keys, float time);
    static Quaternion Evaluate(const std::vector<Keyframe<Quaternion>>& keys, float time);
    // Between two unit rotation keys along the shorter arc, t in [0, 1]: a spherical blend, or a
    // linear one where the keys are less than about 1.8 degrees apart; not normalised (Evaluate
    // normalises it).
    static Quaternion InterpolateKeys(const Quaternion& a, Quaternion b, float t);
    // The same with d = Quaternion::Dot(a, b) already known (a clip keeps it per pair of keys).
    static Quaternion InterpolateKeys(const Quaternion& a, Quaternion b, float d, float t);

private:
    // The weights of a spherical blend of keys whose dot product is d (in [0, 1]).
    static void SphericalWeights(float d, float t, float& wa, float& wb);
};

// A clip's keys laid out for sampling: one array of times and one of values per kind of channel
// (positions and scales share the vector arrays), each curve's channel a run of them, curves in
// the order of AnimationClip::Curves(). A sampler keeps a cursor per run (the key it found last),
// so a playback moving on through a clip finds its keys without searching from the start.
//
// Runs with the same key times (most clips key every bone at the same frames) share a timeline:
// the pose pass finds where the playback time falls on each timeline once per state and frame,
// and then only interpolates each run's values there.
struct ClipKeyRun {
    uint32_t first = 0;     // index of the run's first key in its arrays
    uint32_t count = 0;     // 0: the channel is not keyed
    uint32_t timeline = 0;  // keyed runs: index in PackedClipKeys::timelines
};

// Key times shared by runs: timelineTimes[first .. first + count).
struct ClipTimeline {
    uint32_t first = 0;
    uint32_t count = 0;
};

// Where a time falls on a timeline: at key `key` (before the first key, after the last, or a run of
// one key), or between keys `key` and `key + 1` at fraction t (blend).
struct TimelineSample {
    uint32_t key = 0;
    float t = 0.f;
    bool blend = false;
};

struct PackedCurve {
    ClipKeyRun position, rotation, scale;
};

struct PackedClipKeys {
    std::vector<PackedCurve> curves;
    std::vector<float> vectorTimes;  // seconds
    std::vector<Vector3> vectorValues;
    std::vector<float> rotationTimes;  // seconds
    std::vector<Quaternion> rotationValues;  // unit length
    // Quaternion::Dot of each rotation key with the next of its run (the last key of a run: 1).
    std::vector<float> rotationDots;
    std::vector<ClipTimeline> timelines;
    std::vector<float> timelineTimes;  // seconds

    // The channel at `time`, as TransformCurve::Evaluate gives it; `cursor` is the run's key
    // cursor (any value; 0 to start), moved to the key at or before `time`. The run must be keyed.
    Vector3 SampleVector(const ClipKeyRun& run, float time, uint32_t& cursor) const;
    // As TransformCurve::Evaluate, without the final normalisation: the blend normalises once per
    // bone. Within about 1e-4 of unit length.
    Quaternion SampleRotation(const ClipKeyRun& run, float time, uint32_t& cursor) const;
    // The index a in [0, count - 2] with times[a] <= time < times[a + 1], for a time strictly inside
    // the run's keyed range, searched from `cursor` (and stored there).
    static uint32_t Seek(const float* times, uint32_t count, float time, uint32_t& cursor);
    // Where `time` falls on the timeline, searched from `cursor` (the timeline's key cursor).
    TimelineSample SampleTimeline(uint32_t timeline, float time, uint32_t& cursor) const;
    // The keyed run's value at a sample of its timeline: exactly what SampleVector and
    // SampleRotation give at that time.
    Vector3 VectorAt(const ClipKeyRun& run, const TimelineSample& at) const;
    Quaternion RotationAt(const ClipKeyRun& run, const TimelineSample& at) const;
};

class AnimationClip final : public Resource {
public:
    // `name` becomes the clip's Name() (no '/' in it); length in seconds (negative counts as 0).
    static std::shared_ptr<AnimationClip> Create(std::string name, float length,
                                                 WrapMode wrapMode = WrapMode::Default);
    // Parses the file format above; `path` only names the file in messages. Null when the document
    // cannot be used at all.
    static std::shared_ptr<AnimationClip> FromJson(std::string_view path, const std::string& bytes);

    float Length() const { return m_length; }
    void SetLength(float seconds);
    float FrameRate() const { return m_frameRate; }
    void SetFrameRate(float framesPerSecond);  // > 0
    WrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }

    // Events stay sorted by time (equal times keep the order they were added in).
    void AddEvent(AnimationEvent event);
    // Shorthand for an event without argument.
    void AddEvent(float time, std::string functionName);
    const std::vector<AnimationEvent>& Events() const { return m_events; }
    void ClearEvents() { m_events.clear(); }

    // Adds the bone's curves, replacing earlier curves for the same path. Keys are sorted here and
    // rotations normalised.
    void AddCurve(TransformCurve curve);
    // Adds one key to the bone's curves (created on first use), keeping keys sorted.
    void AddPositionKey(std::string_view path, float time, const Vector3& position);
    void AddRotationKey(std::string_view path, float time, const Quaternion& rotation);
    void AddScaleKey(std::string_view path, float time, const Vector3& scale);
    const std::vector<TransformCurve>& Curves() const { return m_curves; }
    const TransformCurve* FindCurve(std::string_view path) const;
    void ClearCurves();
    // Moves on whenever a curve or key is added, replaced or cleared: an Animation that bound the
    // curves to its bones binds them again when it differs.
    uint64_t CurveVersion() const { return m_curveVersion; }
    // The curves laid out for sampling; made again on the first call after the curves changed.
    const PackedClipKeys& PackedKeys() const;

private:
    TransformCurve& CurveFor(std::string_view path);

    float m_length = 0.f;
    float m_frameRate = 60.f;
    WrapMode m_wrapMode = WrapMode::Default;
    std::vector<AnimationEvent> m_events;
    std::vector<TransformCurve> m_curves;
    uint64_t m_curveVersion = 0;
    mutable PackedClipKeys m_packed;
    mutable uint64_t m_packedVersion = ~uint64_t{0};  // m_curveVersion m_packed was made from
};

// ----- sampling (inline: the pose pass calls these for every bone of every playing state) -----

inline Quaternion TransformCurve::InterpolateKeys(const Quaternion& a, Quaternion b, float t) {
    return InterpolateKeys(a, b, Quaternion::Dot(a, b), t);
}

[[gnu::always_inline]] inline Quaternion TransformCurve::InterpolateKeys(const Quaternion& a, Quaternion b, float d,
                                                                         float t) {
    if (d < 0.0f) {
        b = Quaternion(-b.x, -b.y, -b.z, -b.w);
        d = -d;
    }
    float wa = 1.0f - t;
    float wb = t;
    if (!(d > 0.9995f)) SphericalWeights(d, t, wa, wb);
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb);
}

[[gnu::always_inline]] inline uint32_t PackedClipKeys::Seek(const float* times, uint32_t count, float time, uint32_t& cursor) {
    const uint32_t last = count - 1;
    uint32_t a = cursor < last ? cursor : 0;
    if (times[a] > time) {
        // Back: a loop started again, or the playback runs backwards.
        if (a > 0 && times[a - 1] <= time) {
            --a;
        } else {
            a = static_cast<uint32_t>(std::upper_bound(times, times + a, time) - times) - 1;
        }
    } else if (times[a + 1] <= time) {
        ++a;  // the usual step of one frame to the next key
        if (times[a + 1] <= time)
            a = static_cast<uint32_t>(std::upper_bound(times + a + 1, times + last, time) - times) - 1;
    }
    cursor = a;
    return a;
}

[[gnu::always_inline]] inline Vector3 PackedClipKeys::SampleVector(const ClipKeyRun& run, float time, uint32_t& cursor) const {
    const float* times = vectorTimes.data() + run.first;
    const Vector3* values = vectorValues.data() + run.first;
    if (time <= times[0]) return values[0];
    if (time >= times[run.count - 1]) return values[run.count - 1];
    const uint32_t a = Seek(times, run.count, time, cursor);
    const float t = (time - times[a]) / (times[a + 1] - times[a]);
    return Vector3::LerpUnclamped(values[a], values[a + 1], t);
}

[[gnu::always_inline]] inline Quaternion PackedClipKeys::SampleRotation(const ClipKeyRun& run, float time, uint32_t& cursor) const {
    const float* times = rotationTimes.data() + run.first;
    const Quaternion* values = rotationValues.data() + run.first;
    if (time <= times[0]) return values[0];
    if (time >= times[run.count - 1]) return values[run.count - 1];
    const uint32_t a = Seek(times, run.count, time, cursor);
    const float t = (time - times[a]) / (times[a + 1] - times[a]);
    return TransformCurve::InterpolateKeys(values[a], values[a + 1], t);
}

[[gnu::always_inline]] inline TimelineSample PackedClipKeys::SampleTimeline(uint32_t timeline, float time,
                                                                           uint32_t& cursor) const {
    const ClipTimeline& line = timelines[timeline];
    const float* times = timelineTimes.data() + line.first;
    if (time <= times[0]) return TimelineSample{0, 0.f, false};
    if (time >= times[line.count - 1]) return TimelineSample{line.count - 1, 0.f, false};
    const uint32_t a = Seek(times, line.count, time, cursor);
    return TimelineSample{a, (time - times[a]) / (times[a + 1] - times[a]), true};
}

[[gnu::always_inline]] inline Vector3 PackedClipKeys::VectorAt(const ClipKeyRun& run, const TimelineSample& at) const {
    const Vector3* values = vectorValues.data() + run.first + at.key;
    return at.blend ? Vector3::LerpUnclamped(values[0], values[1], at.t) : values[0];
}

[[gnu::always_inline]] inline Quaternion PackedClipKeys::RotationAt(const ClipKeyRun& run,
                                                                    const TimelineSample& at) const {
    const size_t key = run.first + at.key;
    const Quaternion* values = rotationValues.data() + key;
    return at.blend ? TransformCurve::InterpolateKeys(values[0], values[1], rotationDots[key], at.t) : values[0];
}

}  // namespace engine
