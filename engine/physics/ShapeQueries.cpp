/*
 * Places colliders in the world as simple shapes and answers ray, sphere-sweep, overlap,
 * nearest-point and bounds questions about them. FromCollider builds the WorldShape that the other
 * tests read; nothing is kept between calls. Box tests turn their input into the box's own frame,
 * work there with plain extents and turn the result back, while spheres and capsules are solved in
 * world space. A sweep becomes a ray for the sphere's centre against the shape enlarged by the
 * radius, so sweeps and rays share the same entry code. Directions must be unit length, since the
 * sphere equations leave out the squared length of the direction.
 */
#include "engine/physics/ShapeQueries.h"

#include <cassert>
#include <cmath>

namespace engine {

namespace {

// One cut-off for several quantities: a direction component, a squared length and a triangle's
// determinant. As a squared length it means 1e-6 m, so a shorter segment counts as a point.
constexpr float kParallel = 1e-12f;

Vector3 Abs(Vector3 v) { return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)}; }

// The surface counts as inside, which is what makes a ray starting on a face report no hit.
bool InsideBox(Vector3 p, Vector3 e) {
    return Mathf::Abs(p.x) <= e.x && Mathf::Abs(p.y) <= e.y && Mathf::Abs(p.z) <= e.z;
}

// Entry distance of a ray into a sphere whose surface the origin lies outside of; -1 for a miss.
float RaySphereEntry(Vector3 origin, Vector3 direction, Vector3 center, float radius) {
    // Solves |m + t * direction|^2 = radius^2 for the smaller t. From 5 m in front of a sphere of
    // radius 1: b = -5, c = 24, disc = 1, so the entry is at 5 - 1 = 4.
    const Vector3 m = origin - center;
    const float b = Vector3::Dot(m, direction);
    const float c = Vector3::Dot(m, m) - radius * radius;
    // Outside and moving away: both roots would be negative, so this leaves before the square
    // root.
    if (c > 0.f && b > 0.f) return -1.f;
    const float disc = b * b - c;
    if (disc < 0.f) return -1.f;
    // An origin outside gives a root of at least 0 here; one on or within the surface is clamped
    // to 0. RaySphere therefore rejects such origins before it calls this.
    return Mathf::Max(0.f, -b - std::sqrt(disc));
}

// Entry distance into a capsule, for an origin outside of it; -1 for a miss.
float RayCapsuleEntry(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, float radius) {
    // A capsule is a cylinder wall plus a sphere at each end. The earliest non-negative entry
    // among the three is the entry into the whole, and -1 stands for none so far.
    float best = -1.f;
    auto consider = [&best](float t) {
        if (t >= 0.f && (best < 0.f || t < best)) best = t;
    };
    const Vector3 ab = b - a;
    const float length2 = Vector3::Dot(ab, ab);
    if (length2 > kParallel) {
        const Vector3 ao = origin - a;
        // Removing the parts along the axis leaves a 2D ray against a circle. dPerp is no longer
        // unit length, so the quadratic keeps its leading factor qa.
        const Vector3 dPerp = direction - ab * (Vector3::Dot(direction, ab) / length2);
        const Vector3 oPerp = ao - ab * (Vector3::Dot(ao, ab) / length2);
        const float qa = Vector3::Dot(dPerp, dPerp);
        const float qb = Vector3::Dot(oPerp, dPerp);
        const float qc = Vector3::Dot(oPerp, oPerp) - radius * radius;
        // A ray parallel to the axis has no sideways motion and can enter only through an end
        // sphere; skipping the wall also avoids dividing by a qa near zero.
        if (qa > kParallel) {
            const float disc = qb * qb - qa * qc;
            if (disc >= 0.f) {
                const float t = (-qb - std::sqrt(disc)) / qa;
                // The quadratic describes an endless cylinder. s is the hit's place along the
                // axis, 0 at a and 1 at b; outside that range the wall does not exist and the end
                // spheres decide.
                const float s = Vector3::Dot(ao + direction * t, ab) / length2;
                if (s >= 0.f && s <= 1.f) consider(t);
            }
        }
        consider(RaySphereEntry(origin, direction, b, radius));
    }
    // Tested for a zero-length segment too, where the capsule is just this one sphere.
    consider(RaySphereEntry(origin, direction, a, radius));
    return best;
}

// Turns NaN and infinity into 0, which the kMinDimension floor in FromCollider then raises to a
// usable radius.
float Finite(float value) { return std::isfinite(value) ? value : 0.f; }

}  // namespace

WorldShape ShapeQueries::FromCollider(const ColliderShape& shape, const Matrix4x4& localToWorld, Quaternion rotation,
                                      Vector3 lossyScale, Vector3* localHalfSegment) {
    // Sizes use the absolute scale, so a mirrored object keeps positive dimensions. The centre
    // goes through the full matrix and does follow the mirroring.
    const Vector3 scale = Abs(lossyScale);
    WorldShape w;
    w.position = localToWorld.MultiplyPoint3x4(shape.center);
    w.rotation = rotation;
    w.segmentA = w.segmentB = w.position;
    // Only the capsule case writes to this, and only one component. The others must stay zero, or
    // the segment would lean away from the capsule's axis.
    Vector3 half;
    switch (shape.kind) {
        case ColliderShapeKind::Box:
            w.kind = ShapeKind::Box;
            w.halfExtents = Vector3::Max(Vector3::Scale(scale, Abs(shape.size)) * 0.5f,
                                         Vector3(kMinDimension, kMinDimension, kMinDimension));
            break;
        case ColliderShapeKind::Sphere:
            w.kind = ShapeKind::Sphere;
            w.radius = Mathf::Max(Mathf::Abs(Finite(shape.radius)) * Mathf::Max(scale.x, Mathf::Max(scale.y, scale.z)),
                                  kMinDimension);
            break;
        case ColliderShapeKind::Capsule: {
            // Directions 0, 1 and 2 are x, y and z; other values fall back to y.
            const int axis = shape.direction >= 0 && shape.direction <= 2 ? shape.direction : 1;
            // The two axes across the capsule: for axis 1 these are scale[2] and scale[0].
            const float side = Mathf::Max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            w.kind = ShapeKind::Capsule;
            w.radius = Mathf::Max(Mathf::Abs(Finite(shape.radius)) * side, kMinDimension);
            const float height = Mathf::Abs(Finite(shape.height)) * scale[axis];
            // The height includes both round ends, so the radius comes off each half. Height 2
            // with radius 0.5 gives a half segment of 0.5; height 0.8 would give -0.1, which
            // becomes 0 and leaves a ball.
            half[axis] = Mathf::Max(0.f, height * 0.5f - w.radius);
            const Vector3 worldHalf = rotation * half;
            w.segmentA = w.position - worldHalf;
            w.segmentB = w.position + worldHalf;
            break;
        }
        case ColliderShapeKind::Mesh:
            w.kind = ShapeKind::Mesh;
            break;
    }
    // Written for each kind, not just capsules, so the caller's variable is always set.
    if (localHalfSegment) *localHalfSegment = half;
    return w;
}

Vector3 ShapeQueries::ClosestPointOnSegment(Vector3 point, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float length2 = Vector3::Dot(ab, ab);
    if (length2 <= kParallel) return a;
    // Clamping keeps the result between the ends. For a = (0,0,0), b = (4,0,0) and point (5,3,0),
    // t = 20 / 16 = 1.25 becomes 1 and the answer is b.
    const float t = Mathf::Clamp01(Vector3::Dot(point - a, ab) / length2);
    return a + ab * t;
}

bool ShapeQueries::RayBoxLocal(Vector3 origin, Vector3 direction, Vector3 e, float maxDistance, ShapeHit& hit) {
    if (InsideBox(origin, e)) return false;
    // The box is the overlap of three slabs. The ray is inside it from the latest slab entry to
    // the earliest slab exit, and the axis of that latest entry tells which face was hit. With e =
    // (1,1,1), origin (-3,0,0) and direction (1,0,0), x gives 2 and 4, y and z are skipped, and
    // the hit is at 2 with normal (-1,0,0).
    float enter = -Mathf::Infinity;
    float exit = Mathf::Infinity;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to a slab stays inside or outside it for its whole length, so it either
        // misses or puts no limit on the interval. This also avoids dividing by zero.
        if (Mathf::Abs(direction[i]) < kParallel) {
            if (Mathf::Abs(origin[i]) > e[i]) return false;
            continue;
        }
        const float inv = 1.f / direction[i];
        float t1 = (-e[i] - origin[i]) * inv;
        float t2 = (e[i] - origin[i]) * inv;
        // With a negative direction the far plane comes first; the swap keeps t1 as the entry.
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            axis = i;
        }
        exit = Mathf::Min(exit, t2);
        if (enter > exit) return false;
    }
    // A negative entry means the box lies behind, as an origin inside was turned away above. axis
    // stays -1 if no component of the direction was large enough to test.
    if (axis < 0 || enter < 0.f || enter > maxDistance) return false;
    hit.distance = enter;
    hit.point = origin + direction * enter;
    hit.normal = Vector3::Zero();
    // The face that was entered looks against the direction of travel. hit is written only on
    // success.
    hit.normal[axis] = direction[axis] > 0.f ? -1.f : 1.f;
    return true;
}

bool ShapeQueries::SphereCastBoxLocal(Vector3 origin, float radius, Vector3 direction, Vector3 e, float maxDistance,
                                      ShapeHit& hit) {
    // The sphere's centre against the box grown by the radius (a box with rounded edges): first the
    // grown axis-aligned box, then, where the entry lies beside an edge or corner, the edge capsules.
    const Vector3 grown = e + Vector3(radius, radius, radius);
    float enter = -Mathf::Infinity;
    float exit = Mathf::Infinity;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (Mathf::Abs(direction[i]) < kParallel) {
            if (Mathf::Abs(origin[i]) > grown[i]) return false;
            continue;
        }
        const float inv = 1.f / direction[i];
        float t1 = (-grown[i] - origin[i]) * inv;
        float t2 = (grown[i] - origin[i]) * inv;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            axis = i;
        }
        exit = Mathf::Min(exit, t2);
        if (enter > exit) return false;
    }
    // A negative enter means the centre starts inside the grown box. That is not yet an overlap,
    // because near an edge or corner the grown box reaches further than the rounded one, so the
    // test goes on from the origin.
    const float t = Mathf::Max(enter, 0.f);
    if (t > exit || t > maxDistance) return false;
    const Vector3 p = origin + direction * t;
    // Counts the axes on which the entry point lies beyond the real box: one means above a face,
    // two beside an edge, three beside a corner.
    int outside = 0;
    for (int i = 0; i < 3; ++i)
        if (Mathf::Abs(p[i]) > e[i]) ++outside;
    float best = -1.f;
    if (outside <= 1) {
        // Entry through a flat face; an origin inside the grown box here means the sphere already
        // overlaps the box, which the caller reports itself.
        if (enter < 0.f || axis < 0) return false;
        best = t;
    } else {
        // Every edge capsule lies inside the rounded box, so the earliest capsule entry is the entry.
        for (int fixedA = 0; fixedA < 3; ++fixedA) {
            // Three edge directions with four sign pairs each give the 12 edges. Corners need no
            // test of their own, since the capsules' end spheres cover them.
            const int u = (fixedA + 1) % 3;
            const int w = (fixedA + 2) % 3;
            for (int su = -1; su <= 1; su += 2) {
                for (int sw = -1; sw <= 1; sw += 2) {
                    Vector3 a, b;
                    a[u] = b[u] = e[u] * static_cast<float>(su);
                    a[w] = b[w] = e[w] * static_cast<float>(sw);
                    a[fixedA] = -e[fixedA];
                    b[fixedA] = e[fixedA];
                    const float te = RayCapsuleEntry(origin, direction, a, b, radius);
                    if (te >= 0.f && (best < 0.f || te < best)) best = te;
                }
            }
        }
        // The distance is checked again because the rounded edge is reached later than the grown
        // box. With e = (1,1,1), radius 0.5 and a path from (-5,1.3,0) along +x, the grown box is
        // entered at 3.5 but the edge capsule at 3.6.
        if (best < 0.f || best > maxDistance) return false;
    }
    const Vector3 center = origin + direction * best;
    // Clamping the centre gives the contact point. In the example above, centre (-1.4,1.3,0)
    // touches at (-1,1,0) and the normal is (-0.8,0.6,0).
    const Vector3 onBox = Vector3::Min(Vector3::Max(center, -e), e);
    Vector3 normal = (center - onBox).Normalized();
    // With a radius at or near zero the centre coincides with the contact point and has no
    // direction from it; the normal of the entered face is used instead.
    if (normal == Vector3::Zero()) {
        normal[axis < 0 ? 0 : axis] = direction[axis < 0 ? 0 : axis] > 0.f ? -1.f : 1.f;
    }
    hit.distance = best;
    hit.point = onBox;
    hit.normal = normal;
    return true;
}

bool ShapeQueries::RaySphere(Vector3 origin, Vector3 direction, Vector3 center, float radius, float maxDistance,
                             ShapeHit& hit) {
    const Vector3 m = origin - center;
    // Must come before RaySphereEntry, which would answer 0 for an origin inside rather than a
    // miss.
    if (Vector3::Dot(m, m) <= radius * radius) return false;
    const float t = RaySphereEntry(origin, direction, center, radius);
    if (t < 0.f || t > maxDistance) return false;
    hit.distance = t;
    hit.point = origin + direction * t;
    hit.normal = (hit.point - center).Normalized();
    return true;
}

bool ShapeQueries::RayCapsule(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, float radius, float maxDistance,
                              ShapeHit& hit) {
    if ((origin - ClosestPointOnSegment(origin, a, b)).SqrMagnitude() <= radius * radius) return false;
    const float t = RayCapsuleEntry(origin, direction, a, b, radius);
    if (t < 0.f || t > maxDistance) return false;
    hit.distance = t;
    hit.point = origin + direction * t;
    // The direction from the nearest axis point is correct on the wall and on the round ends
    // alike, so the part that was hit need not be known.
    hit.normal = (hit.point - ClosestPointOnSegment(hit.point, a, b)).Normalized();
    return true;
}

bool ShapeQueries::Raycast(const WorldShape& shape, Vector3 origin, Vector3 direction, float maxDistance,
                           ShapeHit& hit) {
    switch (shape.kind) {
        case ShapeKind::Box: {
            // The inverse rotation brings the ray into the box's frame. Rotation keeps lengths, so
            // hit.distance holds in the world unchanged and only point and normal are turned back.
            const Quaternion inverse = Quaternion::Inverse(shape.rotation);
            if (!RayBoxLocal(inverse * (origin - shape.position), inverse * direction, shape.halfExtents, maxDistance,
                             hit))
                return false;
            hit.point = shape.position + shape.rotation * hit.point;
            hit.normal = shape.rotation * hit.normal;
            return true;
        }
        case ShapeKind::Sphere:
            return RaySphere(origin, direction, shape.position, shape.radius, maxDistance, hit);
        case ShapeKind::Capsule:
            return RayCapsule(origin, direction, shape.segmentA, shape.segmentB, shape.radius, maxDistance, hit);
        case ShapeKind::Mesh:
            break;
    }
    // Without asserts, a mesh falls through to a plain miss.
    assert(false && "ShapeQueries::Raycast: meshes are tested by the world");
    return false;
}

bool ShapeQueries::SphereCast(const WorldShape& shape, Vector3 origin, float radius, Vector3 direction,
                              float maxDistance, ShapeHit& hit) {
    switch (shape.kind) {
        case ShapeKind::Box: {
            const Quaternion inverse = Quaternion::Inverse(shape.rotation);
            if (!SphereCastBoxLocal(inverse * (origin - shape.position), radius, inverse * direction,
                                    shape.halfExtents, maxDistance, hit))
                return false;
            hit.point = shape.position + shape.rotation * hit.point;
            hit.normal = shape.rotation * hit.normal;
            return true;
        }
        case ShapeKind::Sphere:
            // The centre is stopped at the sum of the radii. For radii 1 and 0.5 it halts 1.5 from
            // the shape's centre, and hit.point is then pulled back to 1, onto the real surface.
            if (!RaySphere(origin, direction, shape.position, shape.radius + radius, maxDistance, hit)) return false;
            hit.point = shape.position + hit.normal * shape.radius;
            return true;
        case ShapeKind::Capsule: {
            if (!RayCapsule(origin, direction, shape.segmentA, shape.segmentB, shape.radius + radius, maxDistance,
                            hit))
                return false;
            // RayCapsule left hit.point on the enlarged capsule, where the moving centre is. The
            // contact is found again from the axis, using the shape's own radius.
            const Vector3 center = origin + direction * hit.distance;
            hit.point = ClosestPointOnSegment(center, shape.segmentA, shape.segmentB) + hit.normal * shape.radius;
            return true;
        }
        case ShapeKind::Mesh:
            break;
    }
    assert(false && "ShapeQueries::SphereCast: meshes are tested by the world");
    return false;
}

bool ShapeQueries::OverlapsSphere(const WorldShape& shape, Vector3 center, float radius) {
    switch (shape.kind) {
        case ShapeKind::Box: {
            const Vector3 local = Quaternion::Inverse(shape.rotation) * (center - shape.position);
            // A centre inside the box is unchanged by the clamp, so its distance is 0 and it
            // overlaps even with radius 0.
            const Vector3 onBox = Vector3::Min(Vector3::Max(local, -shape.halfExtents), shape.halfExtents);
            return (local - onBox).SqrMagnitude() <= radius * radius;
        }
        case ShapeKind::Sphere: {
            const float r = shape.radius + radius;
            return (center - shape.position).SqrMagnitude() <= r * r;
        }
        case ShapeKind::Capsule: {
            const float r = shape.radius + radius;
            return (center - ClosestPointOnSegment(center, shape.segmentA, shape.segmentB)).SqrMagnitude() <= r * r;
        }
        case ShapeKind::Mesh:
            break;
    }
    assert(false && "ShapeQueries::OverlapsSphere: meshes are tested by the world");
    return false;
}

Vector3 ShapeQueries::ClosestPoint(const WorldShape& shape, Vector3 point) {
    switch (shape.kind) {
        case ShapeKind::Box: {
            const Vector3 local = Quaternion::Inverse(shape.rotation) * (point - shape.position);
            const Vector3 onBox = Vector3::Min(Vector3::Max(local, -shape.halfExtents), shape.halfExtents);
            return shape.position + shape.rotation * onBox;
        }
        case ShapeKind::Sphere: {
            const Vector3 offset = point - shape.position;
            // Returning early for inside points also keeps the centre itself, whose offset has no
            // direction, away from Normalized().
            if (offset.SqrMagnitude() <= shape.radius * shape.radius) return point;
            return shape.position + offset.Normalized() * shape.radius;
        }
        case ShapeKind::Capsule: {
            const Vector3 axisPoint = ClosestPointOnSegment(point, shape.segmentA, shape.segmentB);
            const Vector3 offset = point - axisPoint;
            if (offset.SqrMagnitude() <= shape.radius * shape.radius) return point;
            return axisPoint + offset.Normalized() * shape.radius;
        }
        case ShapeKind::Mesh:
            break;
    }
    assert(false && "ShapeQueries::ClosestPoint: meshes are tested by the world");
    return point;
}

Bounds ShapeQueries::WorldBounds(const WorldShape& shape) {
    Bounds bounds;
    switch (shape.kind) {
        case ShapeKind::Box: {
            // Each world extent is the sum of what the three turned box axes reach along it. A box
            // with half extents of 1 turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 along
            // x and y.
            const Vector3 x = Abs(shape.rotation * Vector3::Right());
            const Vector3 y = Abs(shape.rotation * Vector3::Up());
            const Vector3 z = Abs(shape.rotation * Vector3::Forward());
            bounds.center = shape.position;
            bounds.extents = x * shape.halfExtents.x + y * shape.halfExtents.y + z * shape.halfExtents.z;
            return bounds;
        }
        case ShapeKind::Sphere:
            bounds.center = shape.position;
            bounds.extents = Vector3(shape.radius, shape.radius, shape.radius);
            return bounds;
        case ShapeKind::Capsule: {
            const Vector3 r(shape.radius, shape.radius, shape.radius);
            bounds.SetMinMax(Vector3::Min(shape.segmentA, shape.segmentB) - r,
                             Vector3::Max(shape.segmentA, shape.segmentB) + r);
            return bounds;
        }
        case ShapeKind::Mesh:
            break;
    }
    assert(false && "ShapeQueries::WorldBounds: meshes are bounded by the world");
    return bounds;
}

float ShapeQueries::SeparationFromSegment(const WorldShape& shape, Vector3 a, Vector3 b) {
    // Projections onto a line never lengthen a distance, so the gap between the two projections on
    // any axis bounds the distance from below.
    auto gap = [](float lo0, float hi0, float lo1, float hi1) { return std::max(lo0 - hi1, lo1 - hi0); };
    switch (shape.kind) {
        case ShapeKind::Box: {
            const Quaternion inverse = Quaternion::Inverse(shape.rotation);
            const Vector3 la = inverse * (a - shape.position);
            const Vector3 lb = inverse * (b - shape.position);
            // Each axis gives a valid lower bound, so the largest is the tightest of them and
            // still never exceeds the true distance.
            float best = -Mathf::Infinity;
            for (int i = 0; i < 3; ++i)
                best = std::max(best, gap(std::min(la[i], lb[i]), std::max(la[i], lb[i]),
                                          -shape.halfExtents[i], shape.halfExtents[i]));
            return best;
        }
        case ShapeKind::Sphere:
            return (ClosestPointOnSegment(shape.position, a, b) - shape.position).Magnitude() - shape.radius;
        case ShapeKind::Capsule: {
            // Compares world-axis intervals, so the result can fall short of the real distance for
            // a slanted capsule or segment.
            float best = -Mathf::Infinity;
            for (int i = 0; i < 3; ++i)
                best = std::max(best, gap(std::min(a[i], b[i]), std::max(a[i], b[i]),
                                          std::min(shape.segmentA[i], shape.segmentB[i]) - shape.radius,
                                          std::max(shape.segmentA[i], shape.segmentB[i]) + shape.radius));
            return best;
        }
        case ShapeKind::Mesh:
            break;
    }
    // The weakest possible bound: a caller that skips shapes known to be far away will not skip a
    // mesh because of it.
    return -Mathf::Infinity;
}

Vector3 ShapeQueries::ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    // Voronoi regions of the vertices, then the edges, then the face.
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    // The d values are projections of p, seen from each vertex, onto ab and ac. Both at or below 0
    // means p lies behind a along both edges, so a is nearest.
    const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0.f && d2 <= 0.f) return a;
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0.f && d4 <= d3) return b;
    // vc, vb and va are the unscaled weights of c, b and a. One at or below 0 puts p on the outer
    // side of the opposite edge, and the sign tests beside it check that p falls between that
    // edge's ends.
    const float vc = d1 * d4 - d3 * d2;
    // d1 - d3 equals |ab|^2, so the quotient is the fraction along ab. For a = (0,0,0), b =
    // (4,0,0), c = (0,4,0) and p = (1,-2,0) it is 4 / 16 = 0.25, giving (1,0,0).
    if (vc <= 0.f && d1 >= 0.f && d3 <= 0.f) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0.f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.f && d2 >= 0.f && d6 <= 0.f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    // The same along bc: the two differences add up to |bc|^2, and the fraction is counted from b.
    if (va <= 0.f && (d4 - d3) >= 0.f && (d5 - d6) >= 0.f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // What is left projects onto the face. With the same triangle and p = (1,1,5), va = 128 and vb
    // = vc = 64, so v = w = 0.25 and the result is (1,1,0).
    const float denom = va + vb + vc;
    if (Mathf::Abs(denom) < kParallel) return a;
    const float v = vb / denom, w = vc / denom;
    return a + ab * v + ac * w;
}

Vector3 ShapeQueries::Barycentric(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 v0 = b - a, v1 = c - a, v2 = p - a;
    const float d00 = Vector3::Dot(v0, v0), d01 = Vector3::Dot(v0, v1), d11 = Vector3::Dot(v1, v1);
    const float d20 = Vector3::Dot(v2, v0), d21 = Vector3::Dot(v2, v1);
    // Solves p - a = v * v0 + w * v1 by Cramer's rule. The determinant is the squared length of
    // the cross product of the two edges, so it approaches 0 as the triangle collapses to a line.
    const float denom = d00 * d11 - d01 * d01;
    if (Mathf::Abs(denom) < kParallel) return {1.f, 0.f, 0.f};
    const float v = (d11 * d20 - d01 * d21) / denom;
    const float w = (d00 * d21 - d01 * d20) / denom;
    // The weights sum to 1 and are not clamped: a point outside the triangle gets a negative
    // weight, which callers can use to recognise it.
    return {1.f - v - w, v, w};
}

}  // namespace engine
