/*
 * Builds animation clips, either in code or from JSON text, and lays their keys out for fast
 * sampling. FromJson parses a document, fills a clip through the same AddEvent and AddCurve that
 * code-built clips use, then settles the length from the latest time found or the file's own
 * value. Every change to the curves raises m_curveVersion, and PackedKeys compares that counter
 * with the version it last packed to decide whether to rebuild its flat arrays. The Evaluate
 * functions sample the unpacked keys directly and rely on them being sorted by time. A static
 * initialiser registers FromJson as the loader for ".anim.json".
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/PlatformLog.h"
#include "engine/data/EnumType.h"
#include "engine/data/JsonFile.h"
#include "engine/data/Resources.h"

namespace engine {

namespace {
// ParseWrapMode and WrapModeName do not read this table, so a new mode has to be added here, to
// the list in ParseWrapMode and to the switch in WrapModeName.
const EnumType<WrapMode> s_wrapMode("WrapMode", {{"Default", WrapMode::Default},
                                                 {"Once", WrapMode::Once},
                                                 {"Loop", WrapMode::Loop},
                                                 {"PingPong", WrapMode::PingPong},
                                                 {"ClampForever", WrapMode::ClampForever}});
}  // namespace

// Compares with the exact spelling from WrapModeName, case included: "Loop" matches, "loop" gives
// nullopt.
std::optional<WrapMode> ParseWrapMode(std::string_view text) {
    for (WrapMode mode : {WrapMode::Default, WrapMode::Once, WrapMode::Loop, WrapMode::PingPong,
                          WrapMode::ClampForever})
        if (text == WrapModeName(mode)) return mode;
    return std::nullopt;
}

const char* WrapModeName(WrapMode mode) {
    switch (mode) {
        case WrapMode::Default: return "Default";
        case WrapMode::Once: return "Once";
        case WrapMode::Loop: return "Loop";
        case WrapMode::PingPong: return "PingPong";
        case WrapMode::ClampForever: return "ClampForever";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    return "Default";
}

namespace {

// The sort is stable, so keys with equal times keep their given order. Two keys at one time make a
// jump, and swapping them would change the values on both sides of it.
template <class T>
void SortKeys(std::vector<Keyframe<T>>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe<T>& a, const Keyframe<T>& b) { return a.time < b.time; });
}

// Needs keys that are already sorted. A key at an existing time goes after those already there and
// does not replace them.
template <class T>
void InsertKey(std::vector<Keyframe<T>>& keys, float time, const T& value) {
    auto at = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe<T>& k) { return t < k.time; });
    keys.insert(at, Keyframe<T>{time, value});
}

// The pair of keys around `time` and the fraction between them; both indices equal outside the range.
template <class T>
void Bracket(const std::vector<Keyframe<T>>& keys, float time, size_t& a, size_t& b, float& t) {
    // The list must not be empty, since front() is read at once. A list of one key is settled by
    // this test or the next, so the search below has at least two keys to work with.
    if (time <= keys.front().time) {
        a = b = 0;
        t = 0.f;
        return;
    }
    if (time >= keys.back().time) {
        a = b = keys.size() - 1;
        t = 0.f;
        return;
    }
    // Finds the first key later than the time, so the key before it is at or before the time. With
    // keys at 0, 1 and 2 and time 1.25, b is 2, a is 1 and t is 0.25. With keys at 0, 1, 1 and 2
    // and time 1, a is the second of the equal pair, so a jump shows its new value at once.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float v, const Keyframe<T>& k) { return v < k.time; });
    b = static_cast<size_t>(next - keys.begin());
    a = b - 1;
    const float span = keys[b].time - keys[a].time;
    t = span > 0.f ? (time - keys[a].time) / span : 1.f;
}

}  // namespace

Vector3 TransformCurve::Evaluate(const std::vector<Keyframe<Vector3>>& keys, float time) {
    // The result is zero for an unkeyed scale channel too, not one, so a caller that wants to
    // leave such a channel alone has to test for keys first.
    if (keys.empty()) return Vector3::Zero();
    size_t a, b;
    float t;
    Bracket(keys, time, a, b, t);
    return a == b ? keys[a].value : Vector3::LerpUnclamped(keys[a].value, keys[b].value, t);
}

// Weights each key by the sine of its share of the angle between them, which keeps the result at
// unit length. For d = 0 and t = 0.5 the angle is 90 degrees and both weights are about 0.707,
// where a linear blend would use 0.5. The division needs an angle above zero; InterpolateKeys
// meets this by keeping its linear weights when d is over 0.9995.
void TransformCurve::SphericalWeights(float d, float t, float& wa, float& wb) {
    const float theta = std::acos(std::min(d, 1.0f));
    const float s = std::sin(theta);
    wa = std::sin((1.0f - t) * theta) / s;
    wb = std::sin(t * theta) / s;
}

Quaternion TransformCurve::Evaluate(const std::vector<Keyframe<Quaternion>>& keys, float time) {
    if (keys.empty()) return Quaternion::Identity();
    size_t a, b;
    float t;
    Bracket(keys, time, a, b, t);
    // The near-parallel case blends linearly and comes out slightly short, hence the
    // normalisation. A held key is returned just as it is stored.
    return a == b ? keys[a].value : InterpolateKeys(keys[a].value, keys[b].value, t).Normalized();
}

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, WrapMode wrapMode) {
    auto clip = std::make_shared<AnimationClip>();
    clip->SetPath(std::move(name));
    clip->SetLength(length);
    clip->m_wrapMode = wrapMode;
    return clip;
}

// Zero, negative, infinite and NaN lengths all become 0, so code reading Length() can count on a
// finite value that is not negative.
void AnimationClip::SetLength(float seconds) {
    m_length = std::isfinite(seconds) && seconds > 0.f ? seconds : 0.f;
}

// A rejected value leaves the current rate in place, unlike SetLength, which falls back to 0. The
// rate therefore stays above zero.
void AnimationClip::SetFrameRate(float framesPerSecond) {
    if (std::isfinite(framesPerSecond) && framesPerSecond > 0.f) m_frameRate = framesPerSecond;
}

// Events enter the list only here, so it is always sorted when the binary search runs.
void AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    m_events.insert(at, std::move(event));
}

void AnimationClip::AddEvent(float time, std::string functionName) {
    AnimationEvent event;
    event.time = time;
    event.functionName = std::move(functionName);
    AddEvent(std::move(event));
}

// Replaces the whole curve and does not merge channels: adding a curve with only rotations for a
// path that had positions removes those positions. A replaced curve keeps its index, so the order
// of Curves() does not change.
void AnimationClip::AddCurve(TransformCurve curve) {
    ++m_curveVersion;
    // InterpolateKeys treats the dot product of two keys as the cosine of their angle, which holds
    // only for unit quaternions.
    for (Keyframe<Quaternion>& key : curve.rotation) key.value = key.value.Normalized();
    SortKeys(curve.position);
    SortKeys(curve.rotation);
    SortKeys(curve.scale);
    for (TransformCurve& existing : m_curves) {
        if (existing.path == curve.path) {
            existing = std::move(curve);
            return;
        }
    }
    m_curves.push_back(std::move(curve));
}

// Counts as a change even when the curve exists, because the callers add a key to what it returns.
// The reference lasts until m_curves next grows or is cleared, so use it at once.
TransformCurve& AnimationClip::CurveFor(std::string_view path) {
    ++m_curveVersion;
    for (TransformCurve& c : m_curves)
        if (c.path == path) return c;
    m_curves.push_back(TransformCurve{std::string(path), {}, {}, {}});
    return m_curves.back();
}

void AnimationClip::AddPositionKey(std::string_view path, float time, const Vector3& position) {
    InsertKey(CurveFor(path).position, time, position);
}

void AnimationClip::AddRotationKey(std::string_view path, float time, const Quaternion& rotation) {
    // Keys added one at a time do not pass through AddCurve, so the unit length that blending
    // needs is ensured here.
    InsertKey(CurveFor(path).rotation, time, rotation.Normalized());
}

void AnimationClip::AddScaleKey(std::string_view path, float time, const Vector3& scale) {
    InsertKey(CurveFor(path).scale, time, scale);
}

void AnimationClip::ClearCurves() {
    ++m_curveVersion;
    m_curves.clear();
}

// Rebuilds lazily into mutable members, without a lock, so the first call after a change must not
// overlap another call. m_packedVersion starts at the largest uint64_t, which makes the first call
// build even while m_curveVersion is still 0. The returned reference is to the same object each
// time, and a rebuild replaces its contents.
const PackedClipKeys& AnimationClip::PackedKeys() const {
    if (m_packedVersion == m_curveVersion) return m_packed;
    m_packedVersion = m_curveVersion;
    PackedClipKeys& p = m_packed;
    // All arrays are emptied together because run and timeline indices are taken from their
    // current sizes; a leftover entry would shift the indices that follow.
    p.curves.clear();
    p.vectorTimes.clear();
    p.vectorValues.clear();
    p.rotationTimes.clear();
    p.rotationValues.clear();
    p.rotationDots.clear();
    p.timelines.clear();
    p.timelineTimes.clear();
    // The timeline of a run's key times: one already made with the same times (bit for bit), or a
    // new one.
    const auto timelineOf = [&p](const float* times, uint32_t count) {
        // A linear search over the timelines made so far. Comparing bits means 0 and -0 count as
        // different, which costs an extra timeline but does not alter a sampled value.
        for (size_t i = 0; i < p.timelines.size(); ++i) {
            const ClipTimeline& line = p.timelines[i];
            if (line.count == count &&
                std::memcmp(p.timelineTimes.data() + line.first, times, count * sizeof(float)) == 0)
                return static_cast<uint32_t>(i);
        }
        p.timelines.push_back(ClipTimeline{static_cast<uint32_t>(p.timelineTimes.size()), count});
        // The source times lie in vectorTimes or rotationTimes, never in timelineTimes, so growing
        // this array cannot invalidate the pointers being copied from.
        p.timelineTimes.insert(p.timelineTimes.end(), times, times + count);
        return static_cast<uint32_t>(p.timelines.size() - 1);
    };
    const auto addVectors = [&p, &timelineOf](const std::vector<Keyframe<Vector3>>& keys) {
        // The start index must be taken before the keys are appended. If the first curve has 3
        // position keys and 2 scale keys, its runs are first 0, count 3 and first 3, count 2.
        ClipKeyRun run{static_cast<uint32_t>(p.vectorTimes.size()), static_cast<uint32_t>(keys.size()), 0};
        for (const Keyframe<Vector3>& k : keys) {
            p.vectorTimes.push_back(k.time);
            p.vectorValues.push_back(k.value);
        }
        // The pointer is formed after the last append, since appending may move the array. An
        // unkeyed run keeps timeline 0, which may belong to another run, so readers must check
        // count first.
        if (run.count > 0) run.timeline = timelineOf(p.vectorTimes.data() + run.first, run.count);
        return run;
    };
    for (const TransformCurve& c : m_curves) {
        PackedCurve packed;
        packed.position = addVectors(c.position);
        packed.scale = addVectors(c.scale);
        ClipKeyRun& rotation = packed.rotation;
        rotation = ClipKeyRun{static_cast<uint32_t>(p.rotationTimes.size()), static_cast<uint32_t>(c.rotation.size()), 0};
        for (size_t i = 0; i < c.rotation.size(); ++i) {
            p.rotationTimes.push_back(c.rotation[i].time);
            p.rotationValues.push_back(c.rotation[i].value);
            // Entry i belongs to the pair i and i + 1, the way RotationAt looks it up. The sign is
            // kept, as InterpolateKeys needs it to choose the shorter arc. The 1 after a run's
            // last key keeps the arrays parallel and is not read, because a blend starts at the
            // second last key at the latest.
            p.rotationDots.push_back(i + 1 < c.rotation.size()
                                         ? Quaternion::Dot(c.rotation[i].value, c.rotation[i + 1].value)
                                         : 1.f);
        }
        // Timelines are shared across kinds of channel, so a bone with positions and rotations
        // keyed at the same times gets one index for both.
        if (rotation.count > 0) rotation.timeline = timelineOf(p.rotationTimes.data() + rotation.first, rotation.count);
        p.curves.push_back(packed);
    }
    return m_packed;
}

// The pointer refers into m_curves and can dangle once a curve is added for a new path or the
// curves are cleared.
const TransformCurve* AnimationClip::FindCurve(std::string_view path) const {
    for (const TransformCurve& c : m_curves)
        if (c.path == path) return &c;
    return nullptr;
}

// ----- file loading -----

namespace {

using nlohmann::json;

void Complain(std::string_view path, const std::string& what) {
    PlatformLog::Error("AnimationClip '" + std::string(path) + "': " + what);
}

// A number that a float holds without becoming infinite (times, values and rates are floats).
bool IsFiniteNumber(const json& j) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    // 1e39 is a finite double but lies above the float limit of about 3.4e38, so it is refused
    // here before a later conversion could overflow.
    return std::isfinite(v) && std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max());
}

bool IsInt(const json& j) {
    // Unsigned values are tested first because reading a very large one as int64_t would wrap:
    // 18446744073709551615 would become -1 and pass the range test below. A number written as 2.0
    // is stored as floating point and is refused.
    if (j.is_number_unsigned())
        return j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    if (!j.is_number_integer()) return false;
    const int64_t v = j.get<int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// [t, x, y, z] (n = 3) or [t, x, y, z, w] (n = 4); false when the entry does not have that shape.
bool ReadKey(const json& j, size_t n, float& time, float* values) {
    if (!j.is_array() || j.size() != n + 1) return false;
    for (const json& v : j)
        if (!IsFiniteNumber(v)) return false;
    // Outputs are written only once every element has passed, so a rejected entry leaves them
    // untouched.
    time = j[0].get<float>();
    for (size_t i = 0; i < n; ++i) values[i] = j[i + 1].get<float>();
    return true;
}

template <class T, size_t N, class Make>
void ReadChannel(std::string_view path, const json& curve, const char* channel, const std::string& bone,
                 std::vector<Keyframe<T>>& out, Make make) {
    // A missing channel is normal and leaves the run unkeyed without a message; one that is
    // present but not an array is reported.
    const auto it = curve.find(channel);
    if (it == curve.end()) return;
    if (!it->is_array()) {
        Complain(path, "curve '" + JsonFile::Excerpt(std::string_view(bone)) + "': \"" + channel +
                           "\" must be an array of keys");
        return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        float time = 0.f;
        float v[N];
        if (!ReadKey((*it)[i], N, time, v)) {
            // The index is the key's place in the file, which differs from its place in the output
            // once an earlier key was skipped. The remaining keys are still read.
            Complain(path, "curve '" + JsonFile::Excerpt(std::string_view(bone)) + "': " + channel + " key " +
                               std::to_string(i) + " must be [time" +
                               (N == 4 ? ", x, y, z, w]" : ", x, y, z]") +
                               " of numbers in float range; skipped");
            continue;
        }
        out.push_back(Keyframe<T>{time, make(v)});
    }
}

void ReadEvents(std::string_view path, const json& doc, AnimationClip& clip) {
    const auto it = doc.find("events");
    if (it == doc.end()) return;
    if (!it->is_array()) {
        Complain(path, "\"events\" must be an array");
        return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const json& e = (*it)[i];
        const std::string where = "event " + std::to_string(i);
        if (!e.is_object()) {
            Complain(path, where + " must be an object; skipped");
            continue;
        }
        const auto fn = e.find("function");
        if (fn == e.end() || !fn->is_string() || fn->get<std::string>().empty()) {
            Complain(path, where + " needs a non-empty \"function\" name; skipped");
            continue;
        }
        AnimationEvent event;
        event.functionName = fn->get<std::string>();
        const auto time = e.find("time");
        if (time != e.end()) {
            if (IsFiniteNumber(*time)) {
                event.time = time->get<float>();
            } else {
                // A bad time costs the event only its time, and it is still added at 0. A missing
                // time also gives 0, but without a message.
                Complain(path, where + " ('" + event.functionName +
                                   "'): \"time\" must be a number in float range; 0 used");
            }
        }
        // Counts the argument fields present, valid or not, while event.argument is set only by a
        // valid one. The check after the four fields compares the two.
        int arguments = 0;
        if (const auto f = e.find("float"); f != e.end()) {
            ++arguments;
            if (IsFiniteNumber(*f)) {
                event.argument = AnimationEventArgument::Float;
                event.floatParameter = f->get<float>();
            }
        }
        if (const auto n = e.find("int"); n != e.end()) {
            ++arguments;
            if (IsInt(*n)) {
                event.argument = AnimationEventArgument::Int;
                event.intParameter = n->get<int>();
            }
        }
        if (const auto s = e.find("string"); s != e.end()) {
            ++arguments;
            if (s->is_string()) {
                event.argument = AnimationEventArgument::String;
                event.stringParameter = s->get<std::string>();
            }
        }
        if (const auto o = e.find("object"); o != e.end()) {
            ++arguments;
            if (o->is_string()) {
                event.argument = AnimationEventArgument::ObjectName;
                event.stringParameter = o->get<std::string>();
            }
        }
        // Two fields, as in "int": 2 with "string": "left", give a count of 2 and are refused. A
        // single field of the wrong type, as in "int": 2.5, gives a count of 1 with the argument
        // still None; without the second test that event would call its function with no argument.
        if (arguments > 1 || (arguments == 1 && event.argument == AnimationEventArgument::None)) {
            Complain(path, where + " ('" + event.functionName +
                               "'): give at most one argument, one of \"float\" (number), \"int\" (integer), "
                               "\"string\" or \"object\" (object name); skipped");
            continue;
        }
        clip.AddEvent(std::move(event));
    }
}

void ReadCurves(std::string_view path, const json& doc, AnimationClip& clip) {
    const auto it = doc.find("curves");
    if (it == doc.end()) return;
    if (!it->is_array()) {
        Complain(path, "\"curves\" must be an array");
        return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const json& c = (*it)[i];
        const auto p = c.is_object() ? c.find("path") : c.end();
        // The order of the tests matters: p is dereferenced only after it is known to point at a
        // real member.
        if (!c.is_object() || p == c.end() || !p->is_string()) {
            Complain(path, "curve " + std::to_string(i) + " needs a \"path\" string; skipped");
            continue;
        }
        TransformCurve curve;
        // Set before the channels are read because their messages name the bone by it.
        curve.path = p->get<std::string>();
        ReadChannel<Vector3, 3>(path, c, "position", curve.path, curve.position,
                                [](const float* v) { return Vector3(v[0], v[1], v[2]); });
        ReadChannel<Quaternion, 4>(path, c, "rotation", curve.path, curve.rotation,
                                   [](const float* v) { return Quaternion(v[0], v[1], v[2], v[3]).Normalized(); });
        ReadChannel<Vector3, 3>(path, c, "scale", curve.path, curve.scale,
                                [](const float* v) { return Vector3(v[0], v[1], v[2]); });
        // Added even when no channel gave a key. When two entries share a path, the later one
        // replaces the earlier one entirely.
        clip.AddCurve(std::move(curve));
    }
}

// Reading back() is enough for curves because AddCurve has sorted their keys. Starting at 0 means
// that a clip with nothing in it, or with only negative times, gets length 0.
float LatestTime(const AnimationClip& clip) {
    float latest = 0.f;
    for (const AnimationEvent& e : clip.Events()) latest = std::max(latest, e.time);
    for (const TransformCurve& c : clip.Curves()) {
        if (!c.position.empty()) latest = std::max(latest, c.position.back().time);
        if (!c.rotation.empty()) latest = std::max(latest, c.rotation.back().time);
        if (!c.scale.empty()) latest = std::max(latest, c.scale.back().time);
    }
    return latest;
}

// "Anim/Walk.anim.json" -> "Walk".
std::string ClipNameFromPath(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    constexpr std::string_view kSuffix = ".anim.json";
    // The strict size test keeps a file called just ".anim.json" from ending up with an empty
    // name.
    if (path.size() > kSuffix.size() && path.ends_with(kSuffix)) path.remove_suffix(kSuffix.size());
    return std::string(path);
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string_view path, const std::string& bytes) {
    json doc;
    std::string error;
    if (!JsonFile::Parse(bytes, doc, error)) {
        Complain(path, "not valid JSON (" + error + "); the file gives no clip");
        return nullptr;
    }
    if (!doc.is_object()) {
        Complain(path, "not a JSON object; the file gives no clip");
        return nullptr;
    }
    auto clip = Create(ClipNameFromPath(path), 0.f);
    if (const auto rate = doc.find("frameRate"); rate != doc.end()) {
        // The sign is tested after conversion to float, so a tiny positive number that rounds to 0
        // as a float is reported as well.
        if (IsFiniteNumber(*rate) && rate->get<float>() > 0.f) {
            clip->SetFrameRate(rate->get<float>());
        } else {
            Complain(path, "\"frameRate\" must be a number > 0; 60 used");
        }
    }
    if (const auto wrap = doc.find("wrapMode"); wrap != doc.end()) {
        // A value that is not a string takes the same path as an unknown name.
        const auto mode = wrap->is_string() ? ParseWrapMode(wrap->get<std::string>()) : std::nullopt;
        if (mode) {
            clip->SetWrapMode(*mode);
        } else {
            Complain(path, "\"wrapMode\" must be one of Default, Once, Loop, PingPong, ClampForever; Default used");
        }
    }
    ReadEvents(path, doc, *clip);
    ReadCurves(path, doc, *clip);
    // Needs the events and curves already read. The result is set as the length first, so it
    // stands when "length" is absent or bad. With a latest key at 1.2, a "length" of 1.5 gives
    // 1.5, a "length" of 1.0 gives 1.0 with the later keys kept, and -1 leaves 1.2.
    const float latest = LatestTime(*clip);
    clip->SetLength(latest);
    if (const auto length = doc.find("length"); length != doc.end()) {
        if (IsFiniteNumber(*length) && length->get<float>() >= 0.f) {
            clip->SetLength(length->get<float>());
        } else {
            Complain(path, "\"length\" must be a number >= 0 (seconds); " + std::to_string(latest) +
                               ", the latest key or event time, used");
        }
    }
    // Runs after the length is final, since an explicit "length" can leave events beyond the end.
    // Such events are reported but stay in the clip; times of exactly 0 and exactly the length
    // count as inside.
    for (const AnimationEvent& e : clip->Events()) {
        if (e.time < 0.f || e.time > clip->Length())
            PlatformLog::Warning("AnimationClip '" + std::string(path) + "': event '" + e.functionName +
                                 "' at " + std::to_string(e.time) + " s lies outside the clip (0.." +
                                 std::to_string(clip->Length()) + " s) and will not fire");
    }
    return clip;
}

namespace {
// The variable exists so that its initialiser runs at static initialisation. The order of that
// between source files is not fixed, so RegisterLoader must not depend on another file's globals
// being set up first.
const bool s_registered = [] {
    Resources::RegisterLoader(ResourceLoader{
        ".anim.json", [](std::string_view path, const std::string& bytes) -> std::shared_ptr<Resource> {
            // A null result from an unusable document is passed on to Resources unchanged.
            return AnimationClip::FromJson(path, bytes);
        }});
    return true;
}();
}  // namespace

}  // namespace engine
