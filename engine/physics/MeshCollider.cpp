/*
 * Checks triangle data, packs it with its bounds into a shared read-only mesh and hands that to
 * the physics world. The SetMesh that takes arrays ends in the one that takes a pointer, on
 * success and on failure alike, so the mesh swap, cache reset and world update happen in one
 * place.
 */
#include "engine/physics/MeshCollider.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
const auto s_type = ComponentType<MeshCollider>("MeshCollider");
}  // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

bool MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices, std::vector<Vector2> uvs) {
    const std::string where = "MeshCollider::SetMesh() ... mesh of " + FullName();
    std::string problem;
    if (indices.size() % 3 != 0) {
        problem = " has " + std::to_string(indices.size()) + " indices, not a multiple of 3";
    } else if (!uvs.empty() && uvs.size() != vertices.size()) {
        problem = " has " + std::to_string(uvs.size()) + " UVs for " + std::to_string(vertices.size()) + " vertices";
    } else {
        // Stops at the first bad index, so one is logged however many there are. With 4 vertices,
        // 0 to 3 pass and 4 is refused.
        for (size_t i = 0; i < indices.size(); ++i) {
            if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertices.size()) {
                problem = ": index " + std::to_string(i) + " (" + std::to_string(indices[i]) +
                          ") is outside the " + std::to_string(vertices.size()) + " vertices";
                break;
            }
        }
    }
    if (!problem.empty()) {
        PlatformLog::Error(where + problem + "; the collider has no triangles");
        // A refused mesh also clears the one held before; the old triangles do not stay in use.
        SetMesh(std::shared_ptr<const PhysicsMesh>());
        return false;
    }
    auto mesh = std::make_shared<PhysicsMesh>();
    mesh->vertices = std::move(vertices);
    mesh->indices = std::move(indices);
    mesh->uvs = std::move(uvs);
    if (!mesh->vertices.empty()) {
        // Starts from a real vertex, not zero: for x values 5 to 7, a zero start would stretch the
        // box to 0..7.
        Vector3 lo = mesh->vertices.front(), hi = lo;
        for (const Vector3& v : mesh->vertices) {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
        mesh->bounds.SetMinMax(lo, hi);
    }
    SetMesh(std::shared_ptr<const PhysicsMesh>(std::move(mesh)));
    return true;
}

void MeshCollider::SetMesh(std::shared_ptr<const PhysicsMesh> mesh) {
    m_mesh = std::move(mesh);
    // The cache belongs to the old triangles, so it must go before ShapeChanged() lets the world
    // rebuild.
    if (m_cache) m_cache.reset();
    ShapeChanged();
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Mesh;
    // Borrowed pointer: m_mesh keeps the data alive, so the returned shape must not outlive the
    // next SetMesh() unless something else shares the mesh.
    shape.mesh = m_mesh.get();
    shape.isTrigger = m_IsTrigger;
    shape.surface = PhysicsMaterial::SurfaceOf(m_Material.get());
    return shape;
}

}  // namespace engine
