/*
 * Skins one four-vertex mesh and compares positions and normals with worked-out results for full,
 * blended, out-of-range and absent bone weights. The same output vectors go through both Skin()
 * calls, so the second must also replace or clear what the first left in them.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GlMeshCache.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(GlMeshCacheSkin, BonesBlendByWeight) {
    Mesh mesh;
    mesh.SetVertices({{1.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 0.f, 0.f}});
    mesh.SetNormals({{1.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 0.f, 0.f}});
    // Only half sets its weights; the others rely on the defaults, which give the first bone index
    // full influence.
    BoneWeight still, moved, half, outside;
    moved.boneIndex = {1, 0, 0, 0};
    half.boneIndex = {0, 1, 0, 0};
    half.weight = {0.5f, 0.5f, 0.f, 0.f};
    outside.boneIndex = {7, 0, 0, 0};  // no such bone: the identity
    mesh.SetBoneWeights({still, moved, half, outside});
    const std::vector<Matrix4x4> skin = {
        Matrix4x4::Identity(),
        Matrix4x4::TRS({0.f, 2.f, 0.f}, Quaternion::Euler(0.f, 0.f, 90.f), Vector3::One()),
    };

    std::vector<Vector3> positions, normals;
    GlMeshCache::Skin(mesh, skin, positions, normals);
    ASSERT_EQ(positions.size(), 4u);
    ASSERT_EQ(normals.size(), 4u);
    ExpectNear(positions[0], {1.f, 0.f, 0.f});
    const Vector3 turned = Quaternion::Euler(0.f, 0.f, 90.f) * Vector3(1.f, 0.f, 0.f);
    // A quarter turn about Z takes (1, 0, 0) to (0, 1, 0), and the move of 2 then gives (0, 3, 0).
    ExpectNear(positions[1], turned + Vector3(0.f, 2.f, 0.f));
    // Normals take the bone's rotation but not its translation.
    ExpectNear(normals[1], turned);
    // Halfway between (1, 0, 0) and (0, 3, 0): (0.5, 1.5, 0).
    ExpectNear(positions[2], (Vector3(1.f, 0.f, 0.f) + turned + Vector3(0.f, 2.f, 0.f)) * 0.5f);
    ExpectNear(normals[2], (Vector3(1.f, 0.f, 0.f) + turned).Normalized());  // renormalised
    ExpectNear(positions[3], {1.f, 0.f, 0.f});

    // Vertices without weights stay; a mesh without normals gives none; buffers are reused.
    mesh.SetBoneWeights({});
    mesh.SetNormals({});
    GlMeshCache::Skin(mesh, skin, positions, normals);
    ASSERT_EQ(positions.size(), 4u);
    ExpectNear(positions[1], {1.f, 0.f, 0.f});
    EXPECT_TRUE(normals.empty());
}

}  // namespace
