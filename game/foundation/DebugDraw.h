#pragma once
// Wire shapes (lines, arrows, boxes, an octahedron, spheres, capsules, coordinate axes) drawn as
// coloured 3D segments. Every shape goes through Line, which hands each segment to the engine's
// debug-line facility with the current DisplayTime and DepthTest. Main thread only: the segment
// count, angle step and tables are shared between calls.

#include <array>

#include "game/foundation/Engine.h"

namespace game {

class DebugDraw {
public:
    // Segments of a full circle for small (< 0.05), middle (< 0.3) and large radii.
    static constexpr int MinDetails = 10;
    static constexpr int MidDetails = 18;
    static constexpr int MaxDetails = 24;

    // Corners of a unit cube about the origin: the bottom ring 0-3 (y = -0.5), the top ring 4-7.
    static constexpr std::array<Vector3, 8> BoxCorner = {{
        {-0.5f, -0.5f, -0.5f},
        {0.5f, -0.5f, -0.5f},
        {0.5f, -0.5f, 0.5f},
        {-0.5f, -0.5f, 0.5f},
        {-0.5f, 0.5f, -0.5f},
        {0.5f, 0.5f, -0.5f},
        {0.5f, 0.5f, 0.5f},
        {-0.5f, 0.5f, 0.5f},
    }};
    // Tips of a unit octahedron: -X, +X, -Y, +Y, -Z, +Z.
    static constexpr std::array<Vector3, 6> DiamondCorner = {{
        {-1, 0, 0},
        {1, 0, 0},
        {0, -1, 0},
        {0, 1, 0},
        {0, 0, -1},
        {0, 0, 1},
    }};

    // Whether drawn lines are hidden behind nearer geometry; true at start.
    static bool DepthTest() { return m_DepthTest; }
    static void SetDepthTest(bool depthTest) { m_DepthTest = depthTest; }
    // Seconds drawn lines stay visible, 0 (the start value) for the current frame only. Negative
    // values are stored as 0. Callers that draw for a while set it, draw, and set it back to 0.
    static float DisplayTime() { return m_DisplayTime; }
    static void SetDisplayTime(float seconds) { m_DisplayTime = Mathf::Max(0.0f, seconds); }

    // One segment, in world space or between two points of Local2World's space.
    static void Line(const Color& Col, const Vector3& From, const Vector3& To);
    static void Line(const Color& Col, const Vector3& From, const Vector3& To, const Matrix4x4& Local2World);
    // A segment with an arrow head at To: 5 segments. The head is 0.12 long and 0.16 wide in world
    // units whatever the line's length.
    static void LineOriented(const Color& Col, const Vector3& From, const Vector3& To);
    static void LineOriented(const Color& Col, const Vector3& From, const Vector3& To,
                             const Matrix4x4& Local2World);

    // Boxes: 12 segments each.
    static void Box(const Color& Col, const Bounds& AxisAlignedBox);
    static void Box(const Color& Col, const Vector3& Min, const Vector3& Max);
    // The collider's box at its full size in its object's space.
    static void Box(const Color& Col, const BoxCollider& BoxColl);
    // A box of full size Width x Height x Depth about the origin of Local2World's space.
    static void Box(const Color& Col, float Width, float Height, float Depth, const Matrix4x4& Local2World);
    // An axis-aligned box of full size Width x Height x Depth about Center.
    static void Box(const Color& Col, float Width, float Height, float Depth, const Vector3& Center);
    // The twelve edges of eight corners numbered as BoxCorner.
    static void Box(const Color& Col, const std::array<Vector3, 8>& Corners);

    // An octahedron with tips Size away from Center: 12 segments.
    static void Diamond(const Color& Col, float Size, const Vector3& Center);

    // Spheres: three great circles (XY, XZ, YZ planes), 3 * (segments + 1) segments, the first of
    // each circle of next to no length.
    static void Sphere(const Color& Col, const SphereCollider& SphColl);
    static void Sphere(const Color& Col, float Radius, const Matrix4x4& Local2World);
    static void Sphere(const Color& Col, float Radius, const Vector3& Center);

    // Capsules: 4 side lines, two rings and four half circles, 4 + 4 * segments segments (44, 76
    // or 100). Height is the length of the straight part; the caps reach Radius beyond it.
    // The collider's capsule along its own direction axis, at its full height.
    static void Capsule(const Color& Col, const CapsuleCollider& CapColl);
    // Along Local2World's Z axis, centred on its origin.
    static void Capsule(const Color& Col, float Radius, float Height, const Matrix4x4& Local2World);
    // Straight part from From to To (a sphere about From when the two are equal).
    static void Capsule(const Color& Col, float Radius, const Vector3& From, const Vector3& To);

    // The three axes of Local2World from its origin, Size times each axis column: X red, Y green,
    // Z blue.
    static void CoordSystem(float Size, const Matrix4x4& Local2World);

    // Chooses the segments of a full circle and the angle step (radians) for a radius.
    static void SetDetails(float Radius);
    // 0 until the first SetDetails.
    static int SegNum() { return m_SegNum; }
    static float AngleStep() { return m_AngleStep; }
    // cos and sin of AngleStep() * Idx.
    static float GetCos(int Idx);
    static float GetSin(int Idx);
    // (X, Y, Z) transformed as a point by Mat.
    static void TransformToWorld(Vector3& Res, const Matrix4x4& Mat, float X, float Y, float Z);

private:
    static inline int m_SegNum = 0;
    static inline float m_AngleStep = 0.0f;
    // cos and sin of m_AngleStep * i times the radius, filled by each capsule drawing.
    static inline std::array<float, MaxDetails> m_CosTable = {};
    static inline std::array<float, MaxDetails> m_SinTable = {};
    static inline bool m_DepthTest = true;
    static inline float m_DisplayTime = 0.0f;
};

}  // namespace game
