#pragma once
// Geometry built at run time: per-vertex arrays and index lists per submesh. Arrays are replaced
// whole (SetVertices and the like); every change bumps Version(), which the renderer compares to
// re-upload. Per-vertex arrays other than the positions are either empty or as long as Vertices().
// Indices must lie inside Vertices() when set; setting indices or vertices recomputes the bounds.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Resource.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

enum class MeshTopology { Triangles, Lines, LineStrip, Points };

// Up to four bones per vertex; weights add up to 1 for skinned vertices.
struct BoneWeight {
    std::array<int, 4> boneIndex{0, 0, 0, 0};
    std::array<float, 4> weight{1.f, 0.f, 0.f, 0.f};
};

class Mesh final : public Resource {
public:
    Mesh() = default;
    // A copy of the arrays, bounds and submeshes, with its own version history and no resource path.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;
    static std::shared_ptr<Mesh> Create(std::string name = {});

    const std::string& MeshName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    int VertexCount() const { return static_cast<int>(m_vertices.size()); }
    const std::vector<Vector3>& Vertices() const { return m_vertices; }
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& Normals() const { return m_normals; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector4>& Tangents() const { return m_tangents; }
    void SetTangents(std::vector<Vector4> tangents);
    const std::vector<Vector2>& Uv() const { return m_uv; }
    void SetUv(std::vector<Vector2> uv);
    const std::vector<Vector2>& Uv2() const { return m_uv2; }
    void SetUv2(std::vector<Vector2> uv);
    // Vertex colours are held as bytes (Colors32); Colors() converts.
    std::vector<Color> Colors() const;
    void SetColors(const std::vector<Color>& colors);
    const std::vector<Color32>& Colors32() const { return m_colors; }
    void SetColors32(std::vector<Color32> colors);
    const std::vector<BoneWeight>& BoneWeights() const { return m_boneWeights; }
    void SetBoneWeights(std::vector<BoneWeight> weights);
    // Per bone: the inverse of its world pose relative to the mesh at bind time.
    const std::vector<Matrix4x4>& Bindposes() const { return m_bindposes; }
    void SetBindposes(std::vector<Matrix4x4> bindposes);

    // ----- Submeshes -----
    int SubMeshCount() const { return static_cast<int>(m_submeshes.size()); }
    // Grows with empty submeshes or drops the last ones; at least 1.
    void SetSubMeshCount(int count);
    // All triangle indices of every submesh, in submesh order.
    std::vector<int> Triangles() const;
    // One submesh of triangles; makes it the only submesh.
    bool SetTriangles(std::vector<int> triangles) { return SetIndices(std::move(triangles), MeshTopology::Triangles, 0, true, true); }
    // Triangles of one submesh (0..SubMeshCount()-1; the count grows to fit).
    bool SetTriangles(std::vector<int> triangles, int submesh, bool calculateBounds = true) {
        return SetIndices(std::move(triangles), MeshTopology::Triangles, submesh, calculateBounds);
    }
    // False (error logged, nothing changed) when an index lies outside the vertices, a triangle list
    // is not a multiple of 3, a line list not a multiple of 2, or submesh < 0.
    bool SetIndices(std::vector<int> indices, MeshTopology topology, int submesh, bool calculateBounds = true,
                    bool onlySubmesh = false);
    // Empty for submeshes that do not exist.
    const std::vector<int>& GetIndices(int submesh) const;
    std::vector<int> GetTriangles(int submesh) const;
    MeshTopology GetTopology(int submesh) const;

    // ----- Bounds, normals -----
    // Local space.
    const Bounds& GetBounds() const { return m_bounds; }
    void SetBounds(const Bounds& bounds);
    void RecalculateBounds();
    // Smooth normals: the area-weighted face normals around each vertex (faces wound clockwise seen
    // from the front, the left-handed convention). Needs triangles.
    void RecalculateNormals();

    // For meshes rebuilt every frame without allocating: exchanges the positions, first texture
    // coordinates and colours with the given arrays, and the triangle lists of the submeshes with
    // `triangles` (the mesh gets exactly that many submeshes, at least 1). The caller gets the
    // previous arrays back with their memory, to fill next time. False (error logged, nothing
    // changed) when `uv` or `colors` is neither empty nor as long as `vertices`, or an index lies
    // outside the vertices or a list is not whole triangles.
    bool SwapTriangleArrays(std::vector<Vector3>& vertices, std::vector<Vector2>& uv, std::vector<Color32>& colors,
                            std::vector<std::vector<int>>& triangles);

    // Empties every array and submesh. keepVertexLayout only matters to the renderer (it may keep
    // its buffers).
    void Clear(bool keepVertexLayout = true);
    // A hint that the arrays change often (the renderer picks streaming buffers).
    void MarkDynamic() { m_dynamic = true; }
    bool IsDynamic() const { return m_dynamic; }

    // ----- Writes in place (a dynamic mesh of which a few vertices change at a time) -----
    // Overwrite `count` values of an array from `start`, the array keeping its length; false, with
    // an error logged and nothing changed, when the range does not lie inside the array. Positions
    // widen the bounds to include the new ones (they never shrink here). Each write moves
    // Version() on, and WrittenSince tells the renderer which vertices to upload again.
    bool WriteVertices(int start, const Vector3* values, int count);
    bool WriteUv(int start, const Vector2* values, int count);
    bool WriteColors(int start, const Color* values, int count);
    // True when every change since `version` was one of the last few in-place writes: [first, end)
    // then covers every vertex they wrote (first == end when nothing changed). False when anything
    // else changed since, or when too many writes were made to tell.
    bool WrittenSince(uint64_t version, int& first, int& end) const;

    uint64_t Version() const { return m_version; }
    // True when every per-vertex array is empty or as long as Vertices() and every index is inside;
    // the renderer skips meshes that are not.
    bool IsConsistent() const;

private:
    struct SubMesh {
        std::vector<int> indices;
        MeshTopology topology = MeshTopology::Triangles;
    };
    template <class T>
    void SetArray(std::vector<T>& target, std::vector<T> values, const char* what);
    void Changed() { m_wholeVersion = ++m_version; }
    bool CheckWrite(int start, int count, size_t size, const char* what) const;
    void Written(int start, int count);
    bool CheckConsistency() const;

    std::string m_name;
    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector4> m_tangents;
    std::vector<Vector2> m_uv;
    std::vector<Vector2> m_uv2;
    std::vector<Color32> m_colors;
    std::vector<BoneWeight> m_boneWeights;
    std::vector<Matrix4x4> m_bindposes;
    std::vector<SubMesh> m_submeshes{SubMesh{}};
    // Index lists of sub-meshes dropped by SwapTriangleArrays, with their memory, for the next one
    // that needs more sub-meshes (a canvas whose batch count goes up and down allocates nothing).
    std::vector<std::vector<int>> m_spareIndices;
    Bounds m_bounds;
    bool m_dynamic = false;
    uint64_t m_version = 1;
    // The version of the last change other than an in-place write, and the vertex ranges of the
    // writes since (a ring: the write of version v at v % kWrites).
    struct Write {
        uint64_t version = 0;
        int first = 0;
        int end = 0;
    };
    static constexpr size_t kWrites = 16;
    uint64_t m_wholeVersion = 1;
    std::array<Write, kWrites> m_writes{};
    // IsConsistent() is asked every frame; it is worked out once per version.
    mutable uint64_t m_checkedVersion = 0;
    mutable bool m_consistent = true;
};

}  // namespace engine
