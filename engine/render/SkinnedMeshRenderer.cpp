/*
 * Keeps a mesh with its list of bones and turns the bones' current poses into skinning matrices, a
 * deformed copy of the mesh and a world-space culling box. Bone indices in the vertex weights,
 * bind poses and the bone list are matched by position, so entry i must mean the same bone in all
 * three. SkinMatrices feeds BakeMesh and fills the fallback bind poses on demand; SetSharedMesh
 * and SetBones discard them. GetBounds has a separate cache of per-bone boxes, tied to the mesh
 * and its version.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace engine {

// The lambda runs during static initialisation; its result exists only to give the constant
// something to be initialised from.
const bool SkinnedMeshRenderer::s_registered = [] {
    ComponentType<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Field("m_Mesh", &SkinnedMeshRenderer::m_mesh)
        .Field("m_Bones", &SkinnedMeshRenderer::m_bones)
        .Field("m_RootBone", &SkinnedMeshRenderer::m_rootBone)
        .Field("m_UpdateWhenOffscreen", &SkinnedMeshRenderer::m_updateWhenOffscreen);
    return true;
}();

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    m_mesh = std::move(mesh);
    // Fallback poses were captured for the old mesh. Emptying both arrays makes the next
    // SkinMatrices resize them and capture again.
    m_fallbackBindposes.clear();
    m_hasFallback.clear();
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<Transform>> bones) {
    m_bones = std::move(bones);
    m_fallbackBindposes.clear();
    m_hasFallback.clear();
}

Transform* SkinnedMeshRenderer::FindBone(Transform& root, std::string_view name) {
    if (root.Owner().Name() == name) return &root;
    for (Transform* child : root.Children())
        if (Transform* found = FindBone(*child, name)) return found;
    return nullptr;
}

std::vector<std::string> SkinnedMeshRenderer::FindBones(Transform& root, const std::vector<std::string>& names) {
    std::vector<std::string> missing;
    std::vector<Ref<Transform>> bones;
    bones.reserve(names.size());
    for (const std::string& name : names) {
        Transform* bone = FindBone(root, name);
        if (bone == nullptr) missing.push_back(name);
        // A missing bone still takes its place, because vertex weights refer to bones by index.
        // Names {A, B, C} with B not found give {A, null, C}, so C keeps index 2.
        bones.emplace_back(bone);
    }
    SetBones(std::move(bones));
    return missing;
}

// A separate flag marks an explicit box, so even a zero-sized one set by the caller overrides the
// mesh's bounds.
Bounds SkinnedMeshRenderer::LocalBounds() const {
    if (m_hasLocalBounds) return m_localBounds;
    return m_mesh ? m_mesh->GetBounds() : Bounds();
}

void SkinnedMeshRenderer::SetLocalBounds(const Bounds& bounds) {
    m_localBounds = bounds;
    m_hasLocalBounds = true;
}

bool SkinnedMeshRenderer::GetLocalBounds(Bounds& out) const {
    if (!m_mesh || m_mesh->VertexCount() == 0) return false;
    out = LocalBounds();
    return true;
}

Bounds SkinnedMeshRenderer::GetBounds() const {
    Bounds local;
    // With no mesh or no vertices the result is a point at this object's position, even if a local
    // box was set.
    if (!GetLocalBounds(local)) return Bounds(GetTransform().Position(), Vector3::Zero());
    // Following the bones needs both bones and the mesh's own bind poses; fallback poses are not
    // used here, so such meshes take the root-bone path below.
    if (m_updateWhenOffscreen && !m_bones.empty() && !m_mesh->Bindposes().empty()) {
        // Bone-space boxes depend on the mesh alone, not on the pose, so the walk over all
        // vertices is repeated only when the mesh or its version changes.
        if (m_boundsOf != m_mesh.get() || m_boundsVersion != m_mesh->Version()) {
            const Mesh& mesh = *m_mesh;
            const auto& binds = mesh.Bindposes();
            m_boneBounds.assign(binds.size(), Bounds());
            m_boneHasBounds.assign(binds.size(), false);
            const auto& weights = mesh.BoneWeights();
            const auto& vertices = mesh.Vertices();
            for (size_t v = 0; v < vertices.size() && v < weights.size(); ++v) {
                for (int k = 0; k < 4; ++k) {
                    const int bone = weights[v].boneIndex[static_cast<size_t>(k)];
                    if (weights[v].weight[static_cast<size_t>(k)] <= 0.f || bone < 0 ||
                        static_cast<size_t>(bone) >= binds.size())
                        continue;
                    const auto b = static_cast<size_t>(bone);
                    // The bind pose takes the vertex from mesh space into the bone's space, where
                    // it stays fixed however the bone moves. A vertex with several weights widens
                    // the box of each bone that moves it.
                    const Vector3 p = binds[b].MultiplyPoint(vertices[v]);
                    if (m_boneHasBounds[b]) {
                        m_boneBounds[b].Encapsulate(p);
                    } else {
                        // The first point replaces the default box, so that box never becomes part
                        // of the union.
                        m_boneBounds[b] = Bounds(p, Vector3::Zero());
                        m_boneHasBounds[b] = true;
                    }
                }
            }
            m_boundsOf = m_mesh.get();
            m_boundsVersion = m_mesh->Version();
        }
        Bounds world;
        bool any = false;
        for (size_t i = 0; i < m_bones.size() && i < m_boneBounds.size(); ++i) {
            const Transform* bone = m_bones[i].Get();
            // Bones that are gone or move no vertices add nothing; their position must not stretch
            // the result.
            if (bone == nullptr || !m_boneHasBounds[i]) continue;
            const Bounds placed = TransformBounds(m_boneBounds[i], bone->LocalToWorldMatrix());
            if (any) {
                world.Encapsulate(placed);
            } else {
                world = placed;
                any = true;
            }
        }
        // If no bone could be placed, the local box under the root bone is used instead.
        if (any) return world;
    }
    const Transform* root = m_rootBone.Get();
    return TransformBounds(local, (root ? *root : GetTransform()).LocalToWorldMatrix());
}

// Returns a reference to a member that the next call overwrites, so copy the matrices to keep
// them.
const std::vector<Matrix4x4>& SkinnedMeshRenderer::SkinMatrices() {
    const size_t count = m_bones.size();
    m_skinMatrices.assign(count, Matrix4x4::Identity());
    if (m_hasFallback.size() != count) {
        m_hasFallback.assign(count, false);
        m_fallbackBindposes.assign(count, Matrix4x4::Identity());
    }
    const Matrix4x4 worldToLocal = GetTransform().WorldToLocalMatrix();
    const std::vector<Matrix4x4>* bindposes = m_mesh ? &m_mesh->Bindposes() : nullptr;
    for (size_t i = 0; i < count; ++i) {
        const Transform* bone = m_bones[i].Get();
        if (bone == nullptr) continue;
        Matrix4x4 bind;
        if (bindposes && i < bindposes->size()) {
            bind = (*bindposes)[i];
        } else {
            if (!m_hasFallback[i]) {
                // Captures the bone's pose relative to this renderer once. In that same call the
                // product below cancels to the identity, so the mesh starts undeformed and later
                // bone movement shows as a change from here.
                m_fallbackBindposes[i] = bone->WorldToLocalMatrix() * GetTransform().LocalToWorldMatrix();
                m_hasFallback[i] = true;
            }
            bind = m_fallbackBindposes[i];
        }
        // Reads right to left: mesh space to bone space at bind time, bone space to world as posed
        // now, then world to this renderer's space.
        m_skinMatrices[i] = worldToLocal * bone->LocalToWorldMatrix() * bind;
    }
    return m_skinMatrices;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) {
    if (!m_mesh) {
        out.Clear();
        return;
    }
    const std::vector<Matrix4x4>& skin = SkinMatrices();
    const Mesh& source = *m_mesh;
    const auto& weights = source.BoneWeights();
    std::vector<Vector3> positions = source.Vertices();
    std::vector<Vector3> normals = source.Normals();
    // Without one weight entry per vertex, or without bones, the positions and normals are copied
    // undeformed.
    if (!weights.empty() && weights.size() == positions.size() && !skin.empty()) {
        for (size_t v = 0; v < positions.size(); ++v) {
            Vector3 p, n;
            float total = 0.f;
            for (int k = 0; k < 4; ++k) {
                const float w = weights[v].weight[static_cast<size_t>(k)];
                const int bone = weights[v].boneIndex[static_cast<size_t>(k)];
                if (w <= 0.f || bone < 0 || static_cast<size_t>(bone) >= skin.size()) continue;
                const Matrix4x4& m = skin[static_cast<size_t>(bone)];
                p += m.MultiplyPoint3x4(positions[v]) * w;
                if (v < normals.size()) n += m.MultiplyVector(normals[v]) * w;
                total += w;
            }
            if (total > 0.f) {
                // Dividing by the weights actually used makes up for skipped influences. If
                // weights 0.5 and 0.3 count and 0.2 names an invalid bone, the sum is divided by
                // 0.8 and the vertex is not pulled towards the origin. With no usable weight it
                // keeps its source position. Normals need no division, as normalising removes the
                // scale.
                positions[v] = p / total;
                if (v < normals.size()) normals[v] = n.Normalized();
            }
        }
    }
    out.Clear();
    out.SetName(source.MeshName());
    out.SetVertices(std::move(positions));
    out.SetNormals(std::move(normals));
    out.SetUv(source.Uv());
    out.SetUv2(source.Uv2());
    out.SetColors32(source.Colors32());
    out.SetSubMeshCount(source.SubMeshCount());
    for (int s = 0; s < source.SubMeshCount(); ++s) out.SetIndices(source.GetIndices(s), source.GetTopology(s), s, false);
    // The source's bounds describe the undeformed mesh, so they are computed afresh from the baked
    // positions.
    out.RecalculateBounds();
}

}  // namespace engine
