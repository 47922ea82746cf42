/*
 * Breaks shapes down into straight world-space lines, which all pass through the first Line
 * overload to DebugLines with the current display time and depth test. The overloads for
 * colliders, bounds and centres work out corners or a matrix and hand them to a more general
 * overload. Round shapes must call SetDetails first, since it sets the segment count and angle
 * step that GetCos and GetSin read; the capsule also refills the shared sine and cosine tables on
 * each call.
 */
#include "game/foundation/DebugDraw.h"

#include "game/foundation/Matrix.h"

namespace game {

namespace {

// Two unit vectors perpendicular to the unit vector d and to each other, so that (x, y, d) has the
// handedness of (right, up, forward); zero vectors for a zero d.
void Perpendiculars(const Vector3& d, Vector3& x, Vector3& y) {
    // The helper must not be nearly parallel to d, or the cross product would shrink towards zero
    // and lose its direction. For d = (0, 0, 1) the results are x = (1, 0, 0) and y = (0, 1, 0).
    const Vector3 helper = Mathf::Abs(d.y) < 0.99f ? Vector3::Up() : Vector3::Right();
    x = Vector3::Cross(helper, d).Normalized();
    // Needs no normalising: d and x are perpendicular unit vectors.
    y = Vector3::Cross(d, x);
}

// The collider's object's local-to-world matrix with its origin moved to the collider's centre.
Matrix4x4 ColliderMatrix(const Transform& transform, const Vector3& center) {
    Matrix4x4 m = transform.LocalToWorldMatrix();
    // The centre is transformed with the old origin still in place, and only then replaces it.
    Matrix::SetOrigin(m, m.MultiplyPoint3x4(center));
    return m;
}

}  // namespace

void DebugDraw::Line(const Color& Col, const Vector3& From, const Vector3& To) {
    DebugLines::Add(From, To, Col, m_DisplayTime, m_DepthTest);
}

void DebugDraw::Line(const Color& Col, const Vector3& From, const Vector3& To, const Matrix4x4& Local2World) {
    Line(Col, Local2World.MultiplyPoint3x4(From), Local2World.MultiplyPoint3x4(To));
}

// Draws the line and four strokes that form an arrowhead at To. The head is 0.12 long and 0.08 to
// each side whatever the length of the line: from the origin to (0, 0, 1), the strokes run back to
// z = 0.88.
void DebugDraw::LineOriented(const Color& Col, const Vector3& From, const Vector3& To) {
    Line(Col, To, From);
    const Vector3 d = (To - From).Normalized();
    Vector3 x, y;
    Perpendiculars(d, x, y);
    const Vector3 base = To - d * 0.12f;
    x *= 0.08f;
    y *= 0.08f;
    Line(Col, To, base + x);
    Line(Col, To, base - x);
    Line(Col, To, base + y);
    Line(Col, To, base - y);
}

void DebugDraw::LineOriented(const Color& Col, const Vector3& From, const Vector3& To,
                             const Matrix4x4& Local2World) {
    // The ends are transformed first, so the arrowhead keeps its size in world units whatever the
    // matrix scales.
    LineOriented(Col, Local2World.MultiplyPoint3x4(From), Local2World.MultiplyPoint3x4(To));
}

void DebugDraw::Box(const Color& Col, const Bounds& AxisAlignedBox) {
    Box(Col, AxisAlignedBox.Min(), AxisAlignedBox.Max());
}

void DebugDraw::Box(const Color& Col, const Vector3& Min, const Vector3& Max) {
    const Vector3 center = (Max + Min) * 0.5f;
    const Vector3 size = Max - Min;
    std::array<Vector3, 8> corners;
    // The table is scaled by the full size, so its corners must lie half a unit from zero on each
    // axis to land on Min and Max: for 0 and 2, the centre is 1 and the offsets are 1.
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = center + Vector3::Scale(size, BoxCorner[i]);
    Box(Col, corners);
}

void DebugDraw::Box(const Color& Col, const BoxCollider& BoxColl) {
    const Matrix4x4 m = ColliderMatrix(BoxColl.GetTransform(), BoxColl.Center());
    const Vector3 size = BoxColl.Size();
    Box(Col, size.x, size.y, size.z, m);
}

void DebugDraw::Box(const Color& Col, float Width, float Height, float Depth, const Matrix4x4& Local2World) {
    const Vector3 size(Width, Height, Depth);
    std::array<Vector3, 8> corners;
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = Local2World.MultiplyPoint3x4(Vector3::Scale(size, BoxCorner[i]));
    Box(Col, corners);
}

void DebugDraw::Box(const Color& Col, float Width, float Height, float Depth, const Vector3& Center) {
    const Vector3 size(Width, Height, Depth);
    std::array<Vector3, 8> corners;
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = Center + Vector3::Scale(size, BoxCorner[i]);
    Box(Col, corners);
}

// The order of the corners matters: 0 to 3 go round one face, 4 to 7 round the opposite one, and
// corner i is joined to corner i + 4. Another order would draw diagonals instead of edges.
void DebugDraw::Box(const Color& Col, const std::array<Vector3, 8>& Corners) {
    const auto& c = Corners;
    Line(Col, c[0], c[1]);
    Line(Col, c[1], c[2]);
    Line(Col, c[2], c[3]);
    Line(Col, c[3], c[0]);
    Line(Col, c[4], c[5]);
    Line(Col, c[5], c[6]);
    Line(Col, c[6], c[7]);
    Line(Col, c[7], c[4]);
    Line(Col, c[0], c[4]);
    Line(Col, c[1], c[5]);
    Line(Col, c[2], c[6]);
    Line(Col, c[3], c[7]);
}

void DebugDraw::Diamond(const Color& Col, float Size, const Vector3& Center) {
    std::array<Vector3, 6> tip;
    for (size_t i = 0; i < tip.size(); ++i) tip[i] = Center + DiamondCorner[i] * Size;
    // These four lines form the loop 0, 2, 1, 3, so tips 0 and 1 are opposite each other, as are 2
    // and 3. Tips 4 and 5 are then each joined to all four.
    Line(Col, tip[0], tip[2]);
    Line(Col, tip[1], tip[3]);
    Line(Col, tip[2], tip[1]);
    Line(Col, tip[3], tip[0]);
    for (size_t i = 0; i < 4; ++i) Line(Col, tip[4], tip[i]);
    for (size_t i = 0; i < 4; ++i) Line(Col, tip[5], tip[i]);
}

void DebugDraw::Sphere(const Color& Col, const SphereCollider& SphColl) {
    Sphere(Col, SphColl.Radius(), ColliderMatrix(SphColl.GetTransform(), SphColl.Center()));
}

void DebugDraw::Sphere(const Color& Col, float Radius, const Matrix4x4& Local2World) {
    // The radius goes into the matrix, so the loop below works with unit circles.
    const Matrix4x4 m = Local2World * Matrix::CreateScale(Radius);
    // The detail follows the radius as given; a scale in Local2World does not add segments.
    SetDetails(Radius);
    Vector3 prevXY, prevXZ, prevYZ;
    // Each circle starts from its point at angle 0. The loop begins at m_SegNum, a full turn,
    // which is the same point, so the first lines have practically no length; counting down to 0
    // closes the circles.
    TransformToWorld(prevXY, m, 1, 0, 0);
    TransformToWorld(prevXZ, m, 1, 0, 0);
    TransformToWorld(prevYZ, m, 0, 1, 0);
    for (int k = m_SegNum; k >= 0; --k) {
        const float c = GetCos(k), s = GetSin(k);
        Vector3 xy, xz, yz;
        TransformToWorld(xy, m, c, s, 0);
        TransformToWorld(xz, m, c, 0, s);
        TransformToWorld(yz, m, 0, c, s);
        Line(Col, xy, prevXY);
        Line(Col, xz, prevXZ);
        Line(Col, yz, prevYZ);
        prevXY = xy;
        prevXZ = xz;
        prevYZ = yz;
    }
}

void DebugDraw::Sphere(const Color& Col, float Radius, const Vector3& Center) {
    Sphere(Col, Radius, Matrix::CreateTranslation(Center));
}

void DebugDraw::Capsule(const Color& Col, const CapsuleCollider& CapColl) {
    const Matrix4x4 m = ColliderMatrix(CapColl.GetTransform(), CapColl.Center());
    // Turn the collider's direction axis into the drawing's Z axis by a cyclic swap of the axes,
    // which keeps the handedness.
    const int axis = Mathf::Clamp(CapColl.Direction(), 0, 2);
    // For direction 1 (Y), the drawing's Z is the collider's Y, its X is the collider's Z and its
    // Y is the collider's X.
    const Vector3 z = Matrix::GetAxis(m, axis);
    const Vector3 x = Matrix::GetAxis(m, (axis + 1) % 3);
    const Vector3 y = Matrix::GetAxis(m, (axis + 2) % 3);
    const float radius = CapColl.Radius();
    // The collider's height includes the caps, but the drawing wants the straight part: height 2
    // and radius 0.5 give 1. A height below two radii gives 0, and the caps meet as a sphere.
    const float straight = Mathf::Max(0.0f, CapColl.Height() - 2.0f * radius);
    Capsule(Col, radius, straight, Matrix::Create(Matrix::GetOrigin(m), x, y, z));
}

// Height is the straight part only, centred on the matrix origin along its Z axis; the caps extend
// beyond it by Radius at each end.
void DebugDraw::Capsule(const Color& Col, float Radius, float Height, const Matrix4x4& Local2World) {
    const float h = Height * 0.5f;
    SetDetails(Radius);
    for (int i = 0; i < m_SegNum; ++i) {
        // The tables hold points already scaled by the radius, and need room for the largest
        // m_SegNum.
        m_CosTable[static_cast<size_t>(i)] = GetCos(i) * Radius;
        m_SinTable[static_cast<size_t>(i)] = GetSin(i) * Radius;
    }
    const Matrix4x4& m = Local2World;
    auto segment = [&](float x0, float y0, float z0, float x1, float y1, float z1) {
        Vector3 a, b;
        TransformToWorld(a, m, x0, y0, z0);
        TransformToWorld(b, m, x1, y1, z1);
        Line(Col, a, b);
    };

    segment(Radius, 0, h, Radius, 0, -h);
    segment(-Radius, 0, h, -Radius, 0, -h);
    segment(0, Radius, h, 0, Radius, -h);
    segment(0, -Radius, h, 0, -Radius, -h);

    for (int i = 0; i < m_SegNum; ++i) {
        const size_t cur = static_cast<size_t>(i);
        // The first point is joined to the last, which closes both rings.
        const size_t prev = static_cast<size_t>(i == 0 ? m_SegNum - 1 : i - 1);
        segment(m_CosTable[prev], m_SinTable[prev], -h, m_CosTable[cur], m_SinTable[cur], -h);
        segment(m_CosTable[prev], m_SinTable[prev], h, m_CosTable[cur], m_SinTable[cur], h);
    }

    // Half a turn is enough for a cap: the sine is not negative there, so the arcs rise from h and
    // come down on the other side. This needs an even m_SegNum; with 12, k = 6 is exactly half a
    // turn.
    for (int k = 1; k <= m_SegNum / 2; ++k) {
        const size_t a = static_cast<size_t>(k - 1), b = static_cast<size_t>(k);
        segment(m_CosTable[a], 0, h + m_SinTable[a], m_CosTable[b], 0, h + m_SinTable[b]);
        segment(0, m_CosTable[a], h + m_SinTable[a], 0, m_CosTable[b], h + m_SinTable[b]);
    }
    // The same arcs mirrored below -h.
    for (int k = 1; k <= m_SegNum / 2; ++k) {
        const size_t a = static_cast<size_t>(k - 1), b = static_cast<size_t>(k);
        segment(m_CosTable[a], 0, -h - m_SinTable[a], m_CosTable[b], 0, -h - m_SinTable[b]);
        segment(0, m_CosTable[a], -h - m_SinTable[a], 0, m_CosTable[b], -h - m_SinTable[b]);
    }
}

// From and To are the centres of the caps, so the whole shape is longer than their distance by two
// radii.
void DebugDraw::Capsule(const Color& Col, float Radius, const Vector3& From, const Vector3& To) {
    const float height = (To - From).Magnitude();
    Vector3 z = (To - From).Normalized();
    // Equal ends give no direction; a fixed one keeps the axes usable, and the capsule is drawn as
    // a sphere.
    if (z == Vector3::Zero()) z = Vector3::Forward();
    Vector3 x, y;
    Perpendiculars(z, x, y);
    Capsule(Col, Radius, height, Matrix::Create(From + z * (height * 0.5f), x, y, z));
}

void DebugDraw::CoordSystem(float Size, const Matrix4x4& Local2World) {
    const Vector3 origin = Matrix::GetOrigin(Local2World);
    Line(Color(1, 0, 0, 1), origin, origin + Matrix::GetAxisX(Local2World) * Size);
    Line(Color(0, 1, 0, 1), origin, origin + Matrix::GetAxisY(Local2World) * Size);
    Line(Color(0, 0, 1, 1), origin, origin + Matrix::GetAxisZ(Local2World) * Size);
}

void DebugDraw::SetDetails(float Radius) {
    // The limits belong to the finer level: a radius of 0.05 gets MidDetails and 0.3 gets
    // MaxDetails.
    if (Radius < 0.05f)
        m_SegNum = MinDetails;
    else if (Radius < 0.3f)
        m_SegNum = MidDetails;
    else
        m_SegNum = MaxDetails;
    // One full turn in radians shared among the segments; it must be renewed whenever m_SegNum
    // changes.
    m_AngleStep = 6.283185f / static_cast<float>(m_SegNum);
}

float DebugDraw::GetCos(int Idx) {
    return Mathf::Cos(m_AngleStep * static_cast<float>(Idx));
}
float DebugDraw::GetSin(int Idx) {
    return Mathf::Sin(m_AngleStep * static_cast<float>(Idx));
}

void DebugDraw::TransformToWorld(Vector3& Res, const Matrix4x4& Mat, float X, float Y, float Z) {
    Res = Mat.MultiplyPoint3x4(Vector3(X, Y, Z));
}

}  // namespace game
