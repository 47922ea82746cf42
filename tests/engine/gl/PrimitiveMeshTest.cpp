#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/window/PrimitiveMesh.h"

using namespace engine;

namespace {

class PrimitiveMeshTest : public test::EngineTest {};

// Twice the signed area of a triangle as seen from `eye` looking along `forward` with `up`:
// negative for clockwise (front facing in the left-handed convention).
float Winding(const Mesh& mesh, int triangle, Vector3 right, Vector3 up) {
    const auto& v = mesh.Vertices();
    const auto t = mesh.GetTriangles(0);
    auto project = [&](int i) { return Vector2(Vector3::Dot(v[t[i]], right), Vector3::Dot(v[t[i]], up)); };
    const Vector2 a = project(triangle * 3), b = project(triangle * 3 + 1), c = project(triangle * 3 + 2);
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

TEST_F(PrimitiveMeshTest, AwakeGivesTheFilterAColouredQuadFacingMinusZ) {
    SceneObject& object = SceneObject::Create("Quad");
    auto& primitive = object.AddComponent<PrimitiveMesh>();
    MeshFilter* filter = object.GetComponent<MeshFilter>();
    ASSERT_NE(filter, nullptr);  // added for it
    ASSERT_TRUE(filter->GetSharedMesh());
    EXPECT_EQ(filter->GetSharedMesh()->VertexCount(), 4);

    primitive.SetSize({2.f, 4.f, 1.f});
    primitive.SetColor(Color(1.f, 0.f, 0.f, 0.5f));
    primitive.Rebuild();
    const Mesh& mesh = *filter->GetSharedMesh();
    ASSERT_EQ(mesh.VertexCount(), 4);
    EXPECT_EQ(mesh.GetBounds().Size(), Vector3(2.f, 4.f, 0.f));
    for (const Color32& c : mesh.Colors32()) EXPECT_EQ(c, Color32(255, 0, 0, 128));
    for (const Vector3& n : mesh.Normals()) EXPECT_EQ(n, Vector3(0.f, 0.f, -1.f));
    // A camera on the -Z side looking along +Z sees both triangles clockwise.
    EXPECT_LT(Winding(mesh, 0, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}), 0.f);
    EXPECT_LT(Winding(mesh, 1, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}), 0.f);
}

TEST_F(PrimitiveMeshTest, CubeFacesPointOutwardAndWindClockwiseFromOutside) {
    auto mesh = PrimitiveMesh::Build(PrimitiveShape::Cube, {2.f, 2.f, 2.f}, Color::White());
    ASSERT_EQ(mesh->VertexCount(), 24);
    ASSERT_EQ(mesh->GetTriangles(0).size(), 36u);
    EXPECT_EQ(mesh->GetBounds().Size(), Vector3(2.f, 2.f, 2.f));
    const auto& v = mesh->Vertices();
    const auto& n = mesh->Normals();
    const auto t = mesh->GetTriangles(0);
    for (size_t tri = 0; tri < 12; ++tri) {
        const Vector3 a = v[t[tri * 3]], b = v[t[tri * 3 + 1]], c = v[t[tri * 3 + 2]];
        const Vector3 normal = n[t[tri * 3]];
        EXPECT_NEAR(Vector3::Dot(a, normal), 1.f, 1e-5f) << "face " << tri / 2 << " lies on the box's side";
        // Clockwise seen from outside: in the left-handed convention the cross product of the
        // edges points out of the face.
        EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), normal), 0.f) << "triangle " << tri;
    }
}

TEST_F(PrimitiveMeshTest, FieldsAreRegisteredForSceneFiles) {
    const ComponentTypeInfo* type = ComponentRegistry::FindByName("PrimitiveMesh");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->CanCreate());
    for (const char* field : {"m_Shape", "m_Size", "m_Color"}) EXPECT_NE(ComponentRegistry::FindField(*type, field), nullptr) << field;
}

}  // namespace
