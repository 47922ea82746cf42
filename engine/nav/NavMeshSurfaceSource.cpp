/*
 * Turns a component's box or triangle list into build geometry for the navigation mesh. AppendTo
 * reads the object's transform at the moment of the call: a box goes to the builder together with
 * the matrix, while a mesh is brought into world space here, checked for mirroring and moved into
 * the builder as one source.
 */
#include "engine/nav/NavMeshSurfaceSource.h"

#include <utility>

#include "engine/core/ComponentType.h"
#include "engine/core/PlatformLog.h"
#include "engine/data/EnumType.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"

namespace engine {

namespace {
const EnumType<NavMeshSurfaceSource::Shape> s_shape("NavMeshSurfaceSource.Shape",
                                                    {{"Box", NavMeshSurfaceSource::Shape::Box},
                                                     {"Mesh", NavMeshSurfaceSource::Shape::Mesh}});
const auto s_type = ComponentType<NavMeshSurfaceSource>("NavMeshSurfaceSource")
                        .Field("m_Shape", &NavMeshSurfaceSource::m_Shape)
                        .Field("m_Center", &NavMeshSurfaceSource::m_Center)
                        .Field("m_Size", &NavMeshSurfaceSource::m_Size)
                        .Field("m_Vertices", &NavMeshSurfaceSource::m_Vertices)
                        .Field("m_Indices", &NavMeshSurfaceSource::m_Indices)
                        .Field("m_Area", &NavMeshSurfaceSource::m_Area);
}  // namespace

void NavMeshSurfaceSource::Awake() {
    NavMesh::Touch();
}

void NavMeshSurfaceSource::AppendTo(NavMeshBuilder& builder) const {
    const Matrix4x4& localToWorld = GetTransform().LocalToWorldMatrix();
    if (m_Shape == Shape::Box) {
        builder.AddBox(localToWorld, m_Center, m_Size, m_Area, FullName());
        return;
    }
    if (m_Vertices.empty() || m_Indices.empty()) {
        PlatformLog::Warning("NavMeshSurfaceSource " + FullName() +
                             ": the Mesh shape has no triangles (m_Vertices, m_Indices); nothing is added");
        return;
    }
    NavMeshBuildSource source;
    source.area = m_Area;
    source.name = FullName();
    source.vertices.reserve(m_Vertices.size());
    for (Vector3 v : m_Vertices) source.vertices.push_back(localToWorld.MultiplyPoint3x4(v));
    // A copy, because later builds read the component's own list again and the swaps below must
    // not alter it.
    source.indices = m_Indices;
    // A mirroring transform turns the triangles over; turn them back.
    const Vector3 ax = localToWorld.MultiplyVector(Vector3::Right());
    const Vector3 ay = localToWorld.MultiplyVector(Vector3::Up());
    const Vector3 az = localToWorld.MultiplyVector(Vector3::Forward());
    // The triple product has the sign of the matrix's determinant: scale (-1, 1, 1) gives ax =
    // (-1, 0, 0) and a result of -1, whereas two negative axes give a positive result and keep the
    // order.
    if (Vector3::Dot(Vector3::Cross(ax, ay), az) < 0.f) {
        // Exchanging two corners reverses the winding: 0, 1, 2 becomes 0, 2, 1. The bound on i + 2
        // leaves one or two trailing indices untouched.
        for (size_t i = 0; i + 2 < source.indices.size(); i += 3)
            std::swap(source.indices[i + 1], source.indices[i + 2]);
    }
    builder.AddSource(std::move(source));
}

}  // namespace engine
