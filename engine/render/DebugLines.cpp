/*
 * Keeps debug line segments in one process-wide list until they expire. Add() stamps a segment
 * with the current frame and an expiry in scaled game time, and Prune() drops the stale ones when
 * the list is read or when Add() finds it full.
 */
#include "engine/render/DebugLines.h"

#include <algorithm>

#include "engine/core/PlatformLog.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct DebugLineState {
    std::vector<DebugLineSegment> segments;
    bool warned = false;
};

// Built on first use, so the list exists however early the first Add() comes.
DebugLineState& S() {
    static DebugLineState state;
    return state;
}

// Sums of float frame steps land a hair past whole times.
constexpr double kTimeEpsilon = 1e-6;

void Prune() {
    const double now = Time::CurrentTimeDouble();
    const int frame = Time::FrameCount();
    std::erase_if(S().segments, [&](const DebugLineSegment& s) {
        // A frame or time that went back belongs to an earlier runtime.
        if (s.frame > frame) return true;
        // Added in frame 10 with duration 0, a segment has expires -1, survives prunes during
        // frame 10 and goes at the first one in frame 11.
        if (s.expires < 0.0) return s.frame != frame;
        return now > s.expires + kTimeEpsilon;
    });
}

}  // namespace

void DebugLines::Add(Vector3 start, Vector3 end, Color color, float durationSeconds, bool depthTest) {
    DebugLineState& s = S();
    if (s.segments.size() >= kMaxSegments) {
        Prune();
        if (s.segments.size() >= kMaxSegments) {
            if (!s.warned) {
                PlatformLog::Warning("DebugLines::Add() ... more than " + std::to_string(kMaxSegments) +
                                     " debug lines at once; the oldest are dropped");
                s.warned = true;
            }
            // Dropping 65536 / 8 = 8192 at once spreads the cost of shifting the vector over many
            // adds. New segments go to the back, so the front holds the oldest.
            s.segments.erase(s.segments.begin(), s.segments.begin() + static_cast<long>(kMaxSegments / 8));
        }
    }
    DebugLineSegment segment;
    segment.start = start;
    segment.end = end;
    segment.color = color;
    segment.depthTest = depthTest;
    segment.frame = Time::FrameCount();
    segment.expires = durationSeconds > 0.f ? Time::CurrentTimeDouble() + durationSeconds : -1.0;
    s.segments.push_back(segment);
}

void DebugLines::AddRay(Vector3 start, Vector3 direction, Color color, float durationSeconds, bool depthTest) {
    Add(start, start + direction, color, durationSeconds, depthTest);
}

const std::vector<DebugLineSegment>& DebugLines::Segments() {
    Prune();
    return S().segments;
}

void DebugLines::Clear() {
    S().segments.clear();
    // Lets the warning be logged again after a clear.
    S().warned = false;
}

}  // namespace engine
