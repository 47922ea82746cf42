#pragma once
// A strip of camera-facing segments through a list of points, with widths and colours blended from
// the start to the end of the strip. Points are in world space, or in this object's local space when
// UseWorldSpace() is false.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(m_positions.size()); }
    // New points are at the origin; fewer drops the last ones. Negative counts as 0.
    void SetPositionCount(int count);
    void SetVertexCount(int count) { SetPositionCount(count); }
    // Indices outside 0..PositionCount()-1 are ignored (GetPosition gives the origin).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions);
    const std::vector<Vector3>& Positions() const { return m_positions; }
    // Points in world space, whatever the space they are given in.
    std::vector<Vector3> WorldPositions() const;
    // The same into `out` (replacing its contents), reusing its storage.
    void WorldPositions(std::vector<Vector3>& out) const;

    // World units; negative values count as 0.
    float StartWidth() const { return m_startWidth; }
    float EndWidth() const { return m_endWidth; }
    void SetWidth(float start, float end);
    void SetStartWidth(float width);
    void SetEndWidth(float width);
    Color StartColor() const { return m_startColor; }
    Color EndColor() const { return m_endColor; }
    void SetColors(Color start, Color end);
    void SetStartColor(Color color) { m_startColor = color; }
    void SetEndColor(Color color) { m_endColor = color; }
    // Width and colour at t in [0, 1] along the strip (by point index).
    float WidthAt(float t) const;
    Color ColorAt(float t) const;

    bool UseWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool on) { m_useWorldSpace = on; }
    // A closing segment from the last point back to the first.
    bool Loop() const { return m_loop; }
    void SetLoop(bool on) { m_loop = on; }

    Bounds GetBounds() const override;

private:
    // The class's data fields and methods by name (ComponentType), registered in the .cpp.
    static const bool s_registered;

    std::vector<Vector3> m_positions;
    float m_startWidth = 1.f;
    float m_endWidth = 1.f;
    Color m_startColor = Color::White();
    Color m_endColor = Color::White();
    bool m_useWorldSpace = true;
    bool m_loop = false;
};

}  // namespace engine
