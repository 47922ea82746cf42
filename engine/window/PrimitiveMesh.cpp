/*
 * Builds quad and box meshes from a table of faces and hands them to the object's MeshFilter.
 * Awake calls Rebuild, which passes the stored shape, size and colour to Build. The setters only
 * store their value, so a change shows after the next Rebuild.
 */
#include "engine/window/PrimitiveMesh.h"

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/data/EnumType.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

namespace {

const EnumType<PrimitiveShape> s_shape("PrimitiveShape", {{"Quad", PrimitiveShape::Quad}, {"Cube", PrimitiveShape::Cube}});

}  // namespace

// Being a static member, its initialiser may name the private fields; a variable outside the class
// could not.
const bool PrimitiveMesh::s_registered = [] {
    ComponentType<PrimitiveMesh>("PrimitiveMesh")
        .Field("m_Shape", &PrimitiveMesh::m_shape)
        .Field("m_Size", &PrimitiveMesh::m_size)
        .Field("m_Color", &PrimitiveMesh::m_color)
        .Method("Rebuild", &PrimitiveMesh::Rebuild);
    return true;
}();

std::shared_ptr<Mesh> PrimitiveMesh::Build(PrimitiveShape shape, Vector3 size, Color color) {
    struct Face {
        Vector3 normal;
        Vector3 up;
    };
    // The quad is the box's front face alone.
    static const Face kFaces[] = {
        {{0.f, 0.f, -1.f}, {0.f, 1.f, 0.f}}, {{0.f, 0.f, 1.f}, {0.f, 1.f, 0.f}},  {{-1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}},
        {{1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}},  {{0.f, 1.f, 0.f}, {0.f, 0.f, 1.f}},  {{0.f, -1.f, 0.f}, {0.f, 0.f, -1.f}},
    };
    const int faces = shape == PrimitiveShape::Quad ? 1 : 6;
    const Vector3 half = size * 0.5f;
    auto scaled = [&](Vector3 v) { return Vector3(v.x * half.x, v.y * half.y, v.z * half.z); };
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    for (int f = 0; f < faces; ++f) {
        const Face& face = kFaces[f];
        // Seen from outside (looking along -normal), `right` is to the right of `up`.
        const Vector3 right = Vector3::Cross(face.up, -face.normal);
        // A box face sits half the size out along its normal, a quad at the origin. For a box of
        // size (2, 4, 6) the front face's centre is (0, 0, -3) and its first corner (-1, -2, -3).
        const Vector3 center = shape == PrimitiveShape::Quad ? Vector3() : scaled(face.normal);
        const Vector3 r = scaled(right), u = scaled(face.up);
        // Indices count from the face's first vertex: the third face has base 8 and the triangles
        // 8, 9, 10 and 8, 10, 11.
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {center - r - u, center - r + u, center + r + u, center + r - u});
        // Faces share no vertices, since a corner needs a different normal on each face; a box so
        // has 24.
        normals.insert(normals.end(), 4, face.normal);
        uv.insert(uv.end(), {Vector2(0.f, 0.f), Vector2(0.f, 1.f), Vector2(1.f, 1.f), Vector2(1.f, 0.f)});
        // Clockwise seen from the front.
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    auto mesh = Mesh::Create(shape == PrimitiveShape::Quad ? "Quad" : "Cube");
    // Taken before the move below, after which the vector's size can't be relied on.
    const size_t count = vertices.size();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(std::move(uv));
    mesh->SetColors(std::vector<Color>(count, color));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

void PrimitiveMesh::Rebuild() {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter == nullptr) filter = &Owner().AddComponent<MeshFilter>();
    filter->SetSharedMesh(Build(m_shape, m_size, m_color));
}

}  // namespace engine
