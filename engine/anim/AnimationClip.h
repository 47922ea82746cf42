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

private:
    TransformCurve& CurveFor(std::string_view path);

    float m_length = 0.f;
    float m_frameRate = 60.f;
    WrapMode m_wrapMode = WrapMode::Default;
    std::vector<AnimationEvent> m_events;
    std::vector<TransformCurve> m_curves;
    uint64_t m_curveVersion = 0;
};

}  // namespace engine
