#pragma once
// Exact ray, sphere-sweep, overlap and closest-point tests against the convex primitive shapes,
// placed in the world. Engine-internal: the physics queries use these on the candidates the
// broadphase finds; they need no physics engine and are tested on their own.
//
// Conventions: directions are unit length; distances in metres along the direction; a test that
// starts inside (or on the surface of) a shape reports no hit, because there is no entering surface.

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

// A primitive in world space (scale already applied to the dimensions).
struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 position;                     // centre
    Quaternion rotation;                  // box and mesh orientation
    Vector3 halfExtents;                  // box; mesh: half size of the world bounds
    float radius = 0.f;                   // sphere, capsule
    Vector3 segmentA, segmentB;           // capsule: ends of the inner segment (equal for a ball)
};

struct ShapeHit {
    float distance = 0.f;
    Vector3 point;   // on the shape's surface
    Vector3 normal;  // unit, surface normal at the point
};

struct ShapeQueries {
    // Smallest dimension a shape is given, metres (degenerate sizes become this thin).
    static constexpr float kMinDimension = 1e-4f;

    // A collider's shape placed by its object's world matrix, rotation and lossy scale: the box
    // scaled per axis, the sphere by the largest axis, the capsule's height by its axis scale and
    // its radius by the larger other one. `localHalfSegment` (optional) receives the capsule's
    // half inner segment in the shape's frame. A mesh gets its pose only.
    static WorldShape FromCollider(const ColliderShape& shape, const Matrix4x4& localToWorld, Quaternion rotation,
                                   Vector3 lossyScale, Vector3* localHalfSegment = nullptr);
    // Nearest entry of the ray (origin, unit direction) within maxDistance. Not for meshes.
    static bool Raycast(const WorldShape& shape, Vector3 origin, Vector3 direction, float maxDistance, ShapeHit& hit);
    // First contact of a sphere of `radius` moving from `origin` along `direction`. The caller
    // handles a sphere that overlaps the shape at the start (OverlapsSphere); here that case reports
    // no hit. hit.point lies on the shape, hit.normal points from it towards the sphere's centre.
    static bool SphereCast(const WorldShape& shape, Vector3 origin, float radius, Vector3 direction,
                           float maxDistance, ShapeHit& hit);
    // Touching counts as overlapping. Not for meshes.
    static bool OverlapsSphere(const WorldShape& shape, Vector3 center, float radius);
    // The point of the solid shape nearest to `point` (the point itself when inside). Not for meshes.
    static Vector3 ClosestPoint(const WorldShape& shape, Vector3 point);
    // World axis-aligned bounds.
    static Bounds WorldBounds(const WorldShape& shape);
    // A lower bound of the distance between the segment a-b and the solid shape, metres: the
    // segment stays at least this far from it; <= 0 where they may touch or overlap. Exact for a
    // sphere; a box is measured along its own axes, a capsule along the world axes. Not for
    // meshes (they report -infinity: not known here).
    static float SeparationFromSegment(const WorldShape& shape, Vector3 a, Vector3 b);

    // ----- building blocks -----
    // Box of half extents e centred at the origin of its own frame.
    static bool RayBoxLocal(Vector3 origin, Vector3 direction, Vector3 e, float maxDistance, ShapeHit& hit);
    static bool SphereCastBoxLocal(Vector3 origin, float radius, Vector3 direction, Vector3 e, float maxDistance,
                                   ShapeHit& hit);
    static bool RaySphere(Vector3 origin, Vector3 direction, Vector3 center, float radius, float maxDistance,
                          ShapeHit& hit);
    static bool RayCapsule(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, float radius, float maxDistance,
                           ShapeHit& hit);
    static Vector3 ClosestPointOnSegment(Vector3 point, Vector3 a, Vector3 b);
    static Vector3 ClosestPointOnTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c);
    // Weights (u, v, w) of a, b, c for a point in the triangle's plane; (1, 0, 0) for a degenerate one.
    static Vector3 Barycentric(Vector3 point, Vector3 a, Vector3 b, Vector3 c);
};

}  // namespace engine
