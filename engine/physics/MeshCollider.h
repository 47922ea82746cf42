#pragma once
// A collider made of triangles, for level geometry. Static (or on a kinematic body): a mesh does
// not join a moving rigid body's shape. Rays hit the front faces only; a face is seen from the
// front when its corners run clockwise (the side its normal Cross(b - a, c - a) points to).
// A hit reports the triangle and the texture coordinate interpolated from the per-vertex UVs.

#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"

namespace engine {

struct MeshShapeCache;

// Triangle data in the object's local space. Shared (read-only) by the colliders that use it.
struct PhysicsMesh {
    std::vector<Vector3> vertices;
    std::vector<int> indices;   // three per triangle, each in [0, vertices.size())
    std::vector<Vector2> uvs;   // one per vertex, or empty
    Bounds bounds;              // of the vertices, filled by MeshCollider::SetMesh

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    // Replaces the mesh. Inconsistent data (an index count that is not a multiple of three, an
    // index out of range, a UV count other than zero or the vertex count) is logged naming the
    // object and leaves the collider without triangles; false then.
    bool SetMesh(std::vector<Vector3> vertices, std::vector<int> indices, std::vector<Vector2> uvs = {});
    // Shares a mesh built elsewhere (not checked again). Null clears the mesh.
    void SetMesh(std::shared_ptr<const PhysicsMesh> mesh);
    const std::shared_ptr<const PhysicsMesh>& Mesh() const { return m_mesh; }

    ColliderShape Shape() const override;

    // ----- engine-internal: the triangle tree the world builds, kept across enable cycles -----
    const std::shared_ptr<MeshShapeCache>& ShapeCache() const { return m_cache; }
    void SetShapeCache(std::shared_ptr<MeshShapeCache> cache) { m_cache = std::move(cache); }

private:
    std::shared_ptr<const PhysicsMesh> m_mesh;
    std::shared_ptr<MeshShapeCache> m_cache;
};

}  // namespace engine
