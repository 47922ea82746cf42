#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/SkinnedMeshRenderer.h"

using namespace engine;

namespace {

class MeshTest : public test::RenderTest {};

TEST_F(MeshTest, ArraysBoundsAndVersions) {
    auto mesh = Quad();
    const uint64_t v0 = mesh->Version();
    EXPECT_EQ(mesh->VertexCount(), 4);
    EXPECT_EQ(mesh->GetBounds(), Bounds({0.f, 0.f, 0.f}, {1.f, 1.f, 0.f}));

    mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetColors({Color::Red(), Color::Green(), Color::Blue(), Color::White()});
    EXPECT_GT(mesh->Version(), v0);
    EXPECT_EQ(mesh->Colors32()[1], Color32(0, 255, 0, 255));
    EXPECT_EQ(mesh->Colors()[2], Color::Blue());

    // New vertices move the bounds; an explicit box stays until the vertices change again.
    mesh->SetVertices({{-2, 0, 0}, {0, 3, 0}, {2, 0, 1}, {0, -1, 0}});
    EXPECT_EQ(mesh->GetBounds().Min(), Vector3(-2, -1, 0));
    EXPECT_EQ(mesh->GetBounds().Max(), Vector3(2, 3, 1));
    mesh->SetBounds(Bounds({}, {10, 10, 10}));
    EXPECT_EQ(mesh->GetBounds().Size(), Vector3(10, 10, 10));
    mesh->RecalculateBounds();
    EXPECT_EQ(mesh->GetBounds().Max(), Vector3(2, 3, 1));

    // Normals of a quad facing -Z (clockwise seen from -Z, the left-handed front).
    mesh = Quad();
    mesh->RecalculateNormals();
    ASSERT_EQ(mesh->Normals().size(), 4u);
    for (const Vector3& n : mesh->Normals()) EXPECT_TRUE(Vector3::Approximately(n, Vector3::Back()));

    mesh->MarkDynamic();
    EXPECT_TRUE(mesh->IsDynamic());
    mesh->Clear();
    EXPECT_EQ(mesh->VertexCount(), 0);
    EXPECT_TRUE(mesh->Triangles().empty());
    EXPECT_TRUE(mesh->Uv().empty());
    EXPECT_EQ(mesh->SubMeshCount(), 1);
}

TEST_F(MeshTest, SubmeshesAndRefusedArrays) {
    auto mesh = Quad();
    mesh->SetSubMeshCount(2);
    EXPECT_TRUE(mesh->SetTriangles({0, 1, 2}, 0));
    EXPECT_TRUE(mesh->SetIndices({0, 2, 2, 3}, MeshTopology::Lines, 1));
    EXPECT_EQ(mesh->GetTopology(1), MeshTopology::Lines);
    EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(mesh->GetTriangles(1).empty());
    EXPECT_EQ(mesh->GetIndices(1).size(), 4u);
    EXPECT_TRUE(mesh->GetIndices(7).empty());

    const uint64_t version = mesh->Version();
    struct Case {
        std::vector<int> indices;
        MeshTopology topology;
        const char* fragment;
    };
    for (const Case& c : {Case{{0, 1, 9}, MeshTopology::Triangles, "index 9 lies outside the 4 vertices"},
                          Case{{0, 1}, MeshTopology::Triangles, "not whole triangles"},
                          Case{{0, 1, 2}, MeshTopology::Lines, "not whole lines"}}) {
        EXPECT_FALSE(mesh->SetIndices(c.indices, c.topology, 0));
        EXPECT_EQ(log.Count(LogLevel::Error, c.fragment), 1) << log.Text();
    }
    mesh->SetUv({{0, 0}});  // needs one per vertex
    EXPECT_EQ(log.Count(LogLevel::Error, "Mesh::SetUv() ... mesh 'Quad' has 4 vertices; 1 values given"), 1) << log.Text();
    EXPECT_TRUE(mesh->Uv().empty());
    EXPECT_EQ(mesh->Version(), version);
    EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 1, 2}));

    // Fewer vertices than the indices need: kept, but not drawable.
    EXPECT_TRUE(mesh->IsConsistent());
    mesh->SetVertices({{0, 0, 0}});
    EXPECT_FALSE(mesh->IsConsistent());
    log.Clear();
}

// Writes in place keep the arrays' lengths, widen the bounds, and tell which vertices changed since
// a version, as long as nothing else changed since and the writes are recent enough.
TEST_F(MeshTest, WritesInPlaceTellWhatTheyChanged) {
    auto mesh = Quad();
    mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetColors({Color::White(), Color::White(), Color::White(), Color::White()});
    const uint64_t v0 = mesh->Version();
    int first = -1, end = -1;
    EXPECT_TRUE(mesh->WrittenSince(v0, first, end));
    EXPECT_EQ(first, end);

    const Vector3 far[1] = {{3.f, -2.f, 1.f}};
    ASSERT_TRUE(mesh->WriteVertices(2, far, 1));
    EXPECT_EQ(mesh->Vertices()[2], far[0]);
    EXPECT_EQ(mesh->GetBounds().Max(), Vector3(3.f, 0.5f, 1.f));
    EXPECT_EQ(mesh->GetBounds().Min(), Vector3(-0.5f, -2.f, 0.f));
    const uint64_t v1 = mesh->Version();
    const Color red[2] = {Color::Red(), Color::Red()};
    ASSERT_TRUE(mesh->WriteColors(0, red, 2));
    EXPECT_EQ(mesh->Colors32()[1], Color::Red().ToColor32());
    const Vector2 uv[1] = {{0.5f, 0.5f}};
    ASSERT_TRUE(mesh->WriteUv(3, uv, 1));
    EXPECT_EQ(mesh->Uv()[3], uv[0]);
    EXPECT_TRUE(mesh->IsConsistent());

    const struct {
        uint64_t since;
        bool told;
        int first, end;
    } cases[] = {
        {v0, true, 0, 4},  // all three writes
        {v1, true, 0, 4},  // the colours and the texture coordinate
        {mesh->Version() - 1, true, 3, 4},
        {mesh->Version(), true, 0, 0},
        {v0 - 1, false, 0, 0},  // the colours were set whole then
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mesh->WrittenSince(c.since, first, end), c.told) << c.since;
        if (c.told) {
            EXPECT_EQ((std::pair{first, end}), (std::pair{c.first, c.end})) << c.since;
        }
    }

    // Out of range: refused, nothing changed.
    const uint64_t before = mesh->Version();
    const Vector3 two[2] = {far[0], far[0]};
    EXPECT_FALSE(mesh->WriteVertices(3, two, 2));
    EXPECT_FALSE(mesh->WriteUv(-1, uv, 1));
    EXPECT_EQ(mesh->Version(), before);
    EXPECT_EQ(log.Count(LogLevel::Error, "Mesh::WriteVertices() ... mesh 'Quad': values 3..5"), 1) << log.Text();
    log.Clear();

    // More writes than are remembered, or a whole change, and the answer is no.
    for (int i = 0; i < 20; ++i) mesh->WriteVertices(0, far, 1);
    EXPECT_FALSE(mesh->WrittenSince(before, first, end));
    EXPECT_TRUE(mesh->WrittenSince(mesh->Version() - 3, first, end));
    const uint64_t beforeWhole = mesh->Version();
    mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    EXPECT_FALSE(mesh->WrittenSince(beforeWhole, first, end));
}

TEST_F(MeshTest, FilterGivesAnOwnCopyOnFirstUse) {
    auto shared = Quad("Shared");
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    auto& fa = a.AddComponent<MeshFilter>();
    auto& fb = b.AddComponent<MeshFilter>();
    fa.SetSharedMesh(shared);
    fb.SetSharedMesh(shared);

    const std::shared_ptr<Mesh> own = fa.GetMesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->MeshName(), "Shared Instance");
    EXPECT_EQ(fa.GetMesh(), own);  // once
    own->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_EQ(shared->VertexCount(), 4);
    EXPECT_EQ(fb.GetSharedMesh(), shared);

    // Without a mesh, an empty one of its own.
    SceneObject& c = SceneObject::Create("C");
    EXPECT_EQ(c.AddComponent<MeshFilter>().GetMesh()->VertexCount(), 0);
}

TEST_F(MeshTest, SkinnedVerticesFollowTheirBones) {
    SceneObject& body = SceneObject::Create("Body");
    SceneObject& hips = SceneObject::Create("Hips");
    SceneObject& arm = SceneObject::Create("Arm");
    hips.GetTransform().SetParent(&body.GetTransform(), false);
    arm.GetTransform().SetParent(&hips.GetTransform(), false);
    arm.GetTransform().SetLocalPosition({1.f, 0.f, 0.f});

    auto mesh = Mesh::Create("Skin");
    mesh->SetVertices({{0, 0, 0}, {2, 0, 0}, {1.5f, 0, 0}});
    mesh->SetTriangles({0, 1, 2});
    BoneWeight toHips, toArm, half;
    toArm.boneIndex = {1, 0, 0, 0};
    half.boneIndex = {0, 1, 0, 0};
    half.weight = {0.5f, 0.5f, 0.f, 0.f};
    mesh->SetBoneWeights({toHips, toArm, half});

    auto& skin = body.AddComponent<SkinnedMeshRenderer>();
    skin.SetSharedMesh(mesh);
    EXPECT_EQ(skin.FindBones(body.GetTransform(), {"Hips", "Arm", "Tail"}), (std::vector<std::string>{"Tail"}));
    ASSERT_EQ(skin.Bones().size(), 3u);
    EXPECT_TRUE(skin.Bones()[2].IsNull());

    // No bind poses in the mesh: the pose at first skinning is the bind pose.
    skin.SkinMatrices();
    arm.GetTransform().SetLocalPosition({1.f, 1.f, 0.f});
    Mesh baked;
    skin.BakeMesh(baked);
    ASSERT_EQ(baked.VertexCount(), 3);
    EXPECT_TRUE(Vector3::Approximately(baked.Vertices()[0], {0, 0, 0}));
    EXPECT_TRUE(Vector3::Approximately(baked.Vertices()[1], {2, 1, 0}));
    EXPECT_TRUE(Vector3::Approximately(baked.Vertices()[2], {1.5f, 0.5f, 0}));
    EXPECT_EQ(baked.Triangles(), (std::vector<int>{0, 1, 2}));
}

TEST_F(MeshTest, CullingFollowsTheBonesOnlyWhenAskedTo) {
    // Two bones bound at the origin; the arm's vertices lie 1 m up. Posed far from the bind pose
    // (the arm 10 m ahead), the mesh's own box stays at the origin unless the renderer follows the
    // bones, when the box covers each bone's vertices where that bone is now.
    SceneObject& body = SceneObject::Create("Body");
    SceneObject& hips = SceneObject::Create("Hips");
    SceneObject& arm = SceneObject::Create("Arm");
    hips.GetTransform().SetParent(&body.GetTransform(), false);
    arm.GetTransform().SetParent(&body.GetTransform(), false);
    auto mesh = Mesh::Create("Arms");
    mesh->SetVertices({{0, 0, 0}, {0.5f, 0, 0}, {0, 1, 0}, {0.5f, 1, 0}});
    mesh->SetTriangles({0, 1, 2, 1, 3, 2});
    BoneWeight toHips, toArm;
    toArm.boneIndex = {1, 0, 0, 0};
    mesh->SetBoneWeights({toHips, toHips, toArm, toArm});
    mesh->SetBindposes({Matrix4x4::Identity(), Matrix4x4::Identity()});
    auto& skin = body.AddComponent<SkinnedMeshRenderer>();
    skin.SetSharedMesh(mesh);
    skin.FindBones(body.GetTransform(), {"Hips", "Arm"});
    arm.GetTransform().SetLocalPosition({0.f, 0.f, 10.f});

    EXPECT_TRUE(Vector3::Approximately(skin.GetBounds().Max(), {0.5f, 1.f, 0.f}));
    skin.SetUpdateWhenOffscreen(true);
    const Bounds followed = skin.GetBounds();
    EXPECT_TRUE(Vector3::Approximately(followed.Min(), {0.f, 0.f, 0.f}));
    EXPECT_TRUE(Vector3::Approximately(followed.Max(), {0.5f, 1.f, 10.f}));
    // A bone that goes takes its share with it; a changed mesh is measured again.
    Destroy(hips);
    Step();
    EXPECT_TRUE(Vector3::Approximately(skin.GetBounds().Min(), {0.f, 1.f, 10.f}));
    mesh->SetVertices({{0, 0, 0}, {0.5f, 0, 0}, {0, 2, 0}, {0.5f, 2, 0}});
    EXPECT_TRUE(Vector3::Approximately(skin.GetBounds().Max(), {0.5f, 2.f, 10.f}));
}

}  // namespace
