#pragma once
// Draws a mesh deformed by bones. Each vertex follows up to four bones (Mesh::BoneWeights); bone i
// moves it by bone.LocalToWorld * bindpose[i] (Mesh::Bindposes; a bone without a bind pose takes
// its pose at the first skinning as the bind pose). The renderer gets the skinning matrices in this
// renderer's local space (SkinMatrices) and does the blending itself; BakeMesh does it on the CPU.
//
// Culling uses LocalBounds() (by default the mesh's bounds) placed by the root bone, or by this
// object when there is no root bone. With UpdateWhenOffscreen the culling box follows the bones
// instead: each bone's share of the mesh (the vertices it moves, at bind time) placed by the bone,
// so a mesh posed far from its bind pose (first-person arms) is culled where it is drawn.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;
class Transform;

class SkinnedMeshRenderer final : public Renderer {
public:
    const std::shared_ptr<Mesh>& GetSharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    const std::vector<Ref<Transform>>& Bones() const { return m_bones; }
    void SetBones(std::vector<Ref<Transform>> bones);
    // Sets Bones() to the transforms named `names`, looked up in `root` and its descendants (depth
    // first, the first match wins). Returns the names not found; their bones are null.
    std::vector<std::string> FindBones(Transform& root, const std::vector<std::string>& names);
    // `root` itself or its first descendant of that name; null when none.
    static Transform* FindBone(Transform& root, std::string_view name);

    const Ref<Transform>& RootBone() const { return m_rootBone; }
    void SetRootBone(Ref<Transform> bone) { m_rootBone = std::move(bone); }

    // Keep skinning while not visible, and cull by the bones' poses (see above).
    bool UpdateWhenOffscreen() const { return m_updateWhenOffscreen; }
    void SetUpdateWhenOffscreen(bool on) { m_updateWhenOffscreen = on; }

    // Culling box relative to the root bone; the mesh's bounds unless set.
    Bounds LocalBounds() const;
    void SetLocalBounds(const Bounds& bounds);

    // One matrix per bone, from bind-time mesh space to this renderer's local space now. A missing
    // (null or destroyed) bone gives the identity.
    const std::vector<Matrix4x4>& SkinMatrices();
    // Positions and normals after skinning, in this renderer's local space; the other arrays and
    // the submeshes copied.
    void BakeMesh(Mesh& out);

    Bounds GetBounds() const override;

protected:
    bool GetLocalBounds(Bounds& out) const override;

private:
    // The class's data fields and methods by name (ComponentType), registered in the .cpp.
    static const bool s_registered;

    std::shared_ptr<Mesh> m_mesh;
    std::vector<Ref<Transform>> m_bones;
    Ref<Transform> m_rootBone;
    bool m_updateWhenOffscreen = false;
    bool m_hasLocalBounds = false;
    Bounds m_localBounds;
    std::vector<Matrix4x4> m_skinMatrices;
    std::vector<Matrix4x4> m_fallbackBindposes;  // per bone; used where the mesh has none
    // Per bone: the bounds of the vertices it moves in its bind space, for UpdateWhenOffscreen;
    // built from m_boundsOf (mesh and version) on first use.
    mutable std::vector<Bounds> m_boneBounds;
    mutable std::vector<bool> m_boneHasBounds;
    mutable const Mesh* m_boundsOf = nullptr;
    mutable uint64_t m_boundsVersion = 0;
    std::vector<bool> m_hasFallback;
};

}  // namespace engine
