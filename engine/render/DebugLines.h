#pragma once
// Line segments drawn for debugging (rays, paths, hit points): added from anywhere, drawn by the
// render pass through the main camera, kept for a time of scaled game time. A duration of 0 (or
// less) keeps a segment for the frame it was added in only. Recorded headless like everything else.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

struct DebugLineSegment {
    Vector3 start;
    Vector3 end;
    Color color;
    bool depthTest = true;    // hidden behind nearer geometry when true
    double expires = 0.0;     // scaled time after which it goes; < 0: at the end of `frame`
    int frame = 0;            // frame it was added in
};

class DebugLines {
public:
    // At most this many segments live at once; beyond it the oldest go first (a warning is logged
    // once).
    static constexpr size_t kMaxSegments = 65536;

    static void Add(Vector3 start, Vector3 end, Color color = Color::White(), float durationSeconds = 0.f,
                    bool depthTest = true);
    // start to start + direction.
    static void AddRay(Vector3 start, Vector3 direction, Color color = Color::White(), float durationSeconds = 0.f,
                       bool depthTest = true);
    // The segments live now (expired ones are dropped first).
    static const std::vector<DebugLineSegment>& Segments();
    static int Count() { return static_cast<int>(Segments().size()); }
    static void Clear();
};

}  // namespace engine
