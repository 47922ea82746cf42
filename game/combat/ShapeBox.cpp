/*
 * Casts against an oriented box work in the box's own axes: each point is projected onto an axis
 * and compared with the half size there. RayCast does the intersection, and SphereCast reuses it
 * on a temporarily grown box, then lets SnapToBox pull the contacts back. SetFrame or SetRot has
 * to fill the axes before a cast.
 */
#include "game/combat/ShapeBox.h"

namespace game {
namespace {

constexpr float kSnapTolerance =
    1.3f;  // of the swept sphere's radius: past an edge up to sqrt(2) x, a corner sqrt(3) x

}  // namespace

int ShapeBox::RayCast(Vector3 Origin, Vector3 Direction, HitInfo* Hits) {
    const Vector3 v = Origin - m_Center;
    float tmin = 0.f;
    float tmax = 0.f;
    int entryFace = 0;
    int exitFace = 0;
    // Each axis bounds the ray to a time span between two faces; tmin keeps the latest entry and
    // tmax the earliest exit. For half sizes of 1 about the origin, a ray from (-3, 0.5, 0) along
    // +X gets 2 to 4 from x and an unbounded span from y and z, so it enters at 2 through -X and
    // leaves at 4 through +X.
    for (int k = 0; k < 3; ++k) {
        const Vector3 a = m_Axis[2 * k];
        const float e = m_Extents[k];
        const float o = Vector3::Dot(a, v);
        const float inv = 1.f / Vector3::Dot(a, Direction);  // infinite for a direction along the faces
        float nearT, farT;
        int nearFace, farFace;
        // Against the axis the ray meets the positive face first, so near and far swap, and the
        // face indices with them.
        if (inv < 0.f) {
            nearT = inv * (e - o);
            farT = inv * (-e - o);
            nearFace = 2 * k;
            farFace = 2 * k + 1;
        } else {
            nearT = inv * (-e - o);
            farT = inv * (e - o);
            nearFace = 2 * k + 1;
            farFace = 2 * k;
        }
        if (k == 0) {
            tmin = nearT;
            tmax = farT;
            entryFace = nearFace;
            exitFace = farFace;
            if (tmin > tmax) return 0;
            continue;
        }
        if (tmin > farT) return 0;
        if (tmax < nearT) return 0;
        // Strict, so a ray entering exactly through an edge keeps the face of the earlier axis.
        if (nearT > tmin) {
            tmin = nearT;
            entryFace = nearFace;
        }
        if (farT < tmax) {
            tmax = farT;
            exitFace = farFace;
        }
    }
    int count = 0;
    // A negative entry time means the origin is already past that face; if the exit is negative
    // too, the box lies behind and nothing is written.
    if (tmin >= 0.f) Hits[count++] = {Origin + Direction * tmin, m_Axis[entryFace], tmin};
    if (tmax >= 0.f) Hits[count++] = {Origin + Direction * tmax, m_Axis[exitFace], tmax};
    return count;
}

void ShapeBox::SetFrame(const Matrix4x4& Frame) {
    m_Center = Frame.GetPosition();
    for (int k = 0; k < 3; ++k) {
        const engine::Vector4 c = Frame.GetColumn(k);
        const Vector3 axis = Vector3(c.x, c.y, c.z).Normalized();
        m_Axis[2 * k] = axis;
        m_Axis[2 * k + 1] = -axis;
    }
}

// Turns the box in place: unlike SetFrame it leaves m_Center alone.
void ShapeBox::SetRot(Quaternion Rot) {
    const Matrix4x4 m = Matrix4x4::Rotate(Rot);
    for (int k = 0; k < 3; ++k) {
        const engine::Vector4 c = m.GetColumn(k);
        m_Axis[2 * k] = Vector3(c.x, c.y, c.z);
        m_Axis[2 * k + 1] = -m_Axis[2 * k];
    }
}

int ShapeBox::SphereCast(Vector3 Origin, Vector3 Direction, float Radius, HitInfo* Hits) {
    const Vector3 extents = m_Extents;
    // RayCast reads m_Extents, so the box itself is grown for the call and restored before
    // SnapToBox measures against the true size. Two casts on one shape must therefore not overlap.
    m_Extents = extents + Vector3(Radius, Radius, Radius);
    const int count = RayCast(Origin, Direction, Hits);
    m_Extents = extents;
    for (int i = 0; i < count; ++i) {
        // One rejected contact, even the exit, discards the whole cast. With Radius 0.1 the limit
        // is 0.13: a contact 0.1 past one face passes, one 0.1 past two faces is 0.141 off and
        // fails. m_Time stays that of the swept sphere's centre.
        if (!SnapToBox(Hits[i], Radius * kSnapTolerance)) return 0;
    }
    return count;
}

bool ShapeBox::SnapToBox(HitInfo& Hit, float MaxSnapDist) const {
    const Vector3 v = Hit.m_Point - m_Center;
    Vector3 p = Hit.m_Point;
    Vector3 n = Vector3::Zero();
    bool snapped = false;
    for (int k = 0; k < 3; ++k) {
        const Vector3 a = m_Axis[2 * k];
        const float e = m_Extents[k];
        const float d = Vector3::Dot(a, v);
        // Clamps the point axis by axis and sums the normals of the faces it lies on or beyond.
        // With half sizes of 1, (1.1, 1.05, 0) moves to (1, 1, 0), about 0.11 away, and gets the
        // diagonal normal between +X and +Y.
        if (d >= e) {
            p = p - a * (d - e);
            n = n + a;
            snapped = true;
        } else if (d <= -e) {
            p = p + a * -(d + e);
            n = n + m_Axis[2 * k + 1];
            snapped = true;
        }
    }
    if (!snapped) return false;
    if (Vector3::Distance(p, Hit.m_Point) > MaxSnapDist) return false;
    Hit.m_Point = p;
    Hit.m_Normal = n.Normalized();
    return true;
}

}  // namespace game
