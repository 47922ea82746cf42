/*
 * Holds the points and the look of a line strip and works out its world-space points and bounds.
 * Points are stored as given and converted when asked for, so moving the object moves a
 * local-space line without touching m_positions. Widths and colours are kept for the two ends and
 * blended on request.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

// The initialiser runs for its side effect, registering the fields and methods under these
// strings. The strings are separate from the C++ names, so renaming a member does not change the
// registered name.
const bool LineRenderer::s_registered = [] {
    ComponentType<LineRenderer>("LineRenderer")
        .Field("m_Positions", &LineRenderer::m_positions)
        .Field("m_StartWidth", &LineRenderer::m_startWidth)
        .Field("m_EndWidth", &LineRenderer::m_endWidth)
        .Field("m_StartColor", &LineRenderer::m_startColor)
        .Field("m_EndColor", &LineRenderer::m_endColor)
        .Field("m_UseWorldSpace", &LineRenderer::m_useWorldSpace)
        .Field("m_Loop", &LineRenderer::m_loop)
        .Method("SetVertexCount", &LineRenderer::SetVertexCount)
        .Method("SetPositionCount", &LineRenderer::SetPositionCount);
    return true;
}();

// The clamp has to come before the cast: a negative int turned into size_t would ask for an
// enormous list.
void LineRenderer::SetPositionCount(int count) { m_positions.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) return;
    m_positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return {};
    return m_positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }

std::vector<Vector3> LineRenderer::WorldPositions() const {
    std::vector<Vector3> out;
    WorldPositions(out);
    return out;
}

void LineRenderer::WorldPositions(std::vector<Vector3>& out) const {
    if (m_useWorldSpace) {
        out.assign(m_positions.begin(), m_positions.end());
        return;
    }
    // clear() keeps the vector's capacity, so a buffer passed in repeatedly stops allocating once
    // it is large enough.
    out.clear();
    const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
    for (const Vector3& p : m_positions) out.push_back(m.MultiplyPoint3x4(p));
}

void LineRenderer::SetWidth(float start, float end) {
    SetStartWidth(start);
    SetEndWidth(end);
}
// The argument order matters for NaN: std::max(0.f, NaN) returns its first argument, so the width
// becomes 0.
void LineRenderer::SetStartWidth(float width) { m_startWidth = std::max(0.f, width); }
void LineRenderer::SetEndWidth(float width) { m_endWidth = std::max(0.f, width); }

void LineRenderer::SetColors(Color start, Color end) {
    m_startColor = start;
    m_endColor = end;
}

float LineRenderer::WidthAt(float t) const { return Mathf::Lerp(m_startWidth, m_endWidth, t); }
Color LineRenderer::ColorAt(float t) const { return Color::Lerp(m_startColor, m_endColor, t); }

Bounds LineRenderer::GetBounds() const {
    // front() below needs at least one point; an empty line gets a box of no size at the object's
    // position.
    if (m_positions.empty()) return Bounds(GetTransform().Position(), Vector3::Zero());
    // Each point placed as WorldPositions() places it, without a list of them.
    const Matrix4x4* m = m_useWorldSpace ? nullptr : &GetTransform().LocalToWorldMatrix();
    auto world = [m](const Vector3& p) { return m ? m->MultiplyPoint3x4(p) : p; };
    // Starting at the first point keeps the world origin out of the box when the line does not
    // pass near it. A loop needs no extra care, as its closing segment joins two points already
    // inside.
    Bounds b(world(m_positions.front()), Vector3::Zero());
    for (const Vector3& p : m_positions) b.Encapsulate(world(p));
    // The points alone leave out the strip's thickness. Blended widths lie between the two end
    // widths, so the larger one covers them.
    b.Expand(std::max(m_startWidth, m_endWidth));
    return b;
}

}  // namespace engine
