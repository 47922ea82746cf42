#pragma once
// A model: an object tree with meshes, materials, skins and animation clips, read once from a glTF
// 2.0 file ("data/Resources/<path>.gltf" or ".glb", through Resources; see ModelImporter.h for the
// file conventions) and instantiable any number of times. Everything it holds is shared by its
// instances: meshes, materials (renderers make their own copies on GetMaterial) and clips.
//
// An instance is a holder object (named after the model) whose children are the model's top nodes;
// each node becomes a scene object of its name with its local pose, so bone paths resolve from the
// holder ("pelvis/Rthigh/Rcalf/Rfoot"; a file's plain single root node, the character's own object,
// is the holder itself, see ModelImporter.h). A node with a mesh gets a MeshFilter and a
// MeshRenderer, or, when the mesh is skinned, a SkinnedMeshRenderer whose bones are the node objects
// of its joints (bind poses in the mesh). When the model has clips, the holder gets an Animation component with
// every clip under its own name; the curves' paths are relative to the holder.
//
// Scene and prefab files hold a model with the object key "model" (SceneDocument.h): the object
// becomes the holder, so a prefab can hold a model at its root or as a child.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Resource.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class AnimationClip;
class Material;
class Mesh;
class SceneObject;
class Transform;

class Model final : public Resource {
public:
    struct Node {
        std::string name;  // never empty, never holds '/'
        int parent = -1;   // index into Nodes(), always lower than the node's own; -1: under the holder
        Vector3 position;
        Quaternion rotation = Quaternion::Identity();
        Vector3 scale = Vector3::One();
        int mesh = -1;     // index into Meshes(), or -1
    };
    struct MeshPart {
        std::shared_ptr<Mesh> mesh;
        // One per submesh, in submesh order.
        std::vector<std::shared_ptr<Material>> materials;
        // Skinned meshes: per bone of the mesh (Mesh::Bindposes order), the node it follows.
        // Empty for a rigid mesh.
        std::vector<int> boneNodes;
        bool Skinned() const { return !boneNodes.empty(); }
    };

    // Nodes in depth-first order: a parent always comes before its children.
    const std::vector<Node>& Nodes() const { return m_nodes; }
    const std::vector<MeshPart>& Meshes() const { return m_meshes; }
    const std::vector<std::shared_ptr<AnimationClip>>& Clips() const { return m_clips; }
    // The clip of that name, or null.
    std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;
    // "pelvis/Rthigh": the node's path from the holder.
    std::string NodePath(int node) const;
    // The first node (depth first) with that path from the holder, or -1.
    int FindNode(std::string_view path) const;

    // The component classes, by registered name, that the node's object gets ("MeshFilter",
    // "MeshRenderer" or "SkinnedMeshRenderer"; none for a plain node), and those of the holder
    // ("Animation" when there are clips).
    std::vector<std::string> NodeComponents(int node) const;
    std::vector<std::string> HolderComponents() const;

    // Fills in the components made for an instance: `nodeObjects` are the node objects in Nodes()
    // order, each already holding NodeComponents(); the holder holds HolderComponents() (or a
    // component of those classes it had already). Clips join the holder's Animation (clips it
    // already lists stay; a clip of the same name is replaced by the model's). `defaultClip`, when
    // not empty, becomes the Animation's default clip (m_Animation), which it plays on start when
    // m_PlayAutomatically; an unknown name is logged and leaves no default clip. Runs before the
    // creation steps (Awake) of the instance.
    void Apply(SceneObject& holder, const std::vector<SceneObject*>& nodeObjects,
               std::string_view defaultClip = {}) const;

    // A new instance: the holder "<Name()>(Clone)" under `parent` (the active scene's root when
    // null) at its local origin, with the node tree and the components above, active.
    SceneObject& Instantiate(Transform* parent = nullptr, std::string_view defaultClip = {}) const;

    // ----- building (ModelImporter) -----
    // Parents must be added before their children. Returns the node's index.
    int AddNode(Node node);
    int AddMesh(MeshPart part);
    void SetNodeMesh(int node, int mesh) { m_nodes.at(static_cast<size_t>(node)).mesh = mesh; }
    void SetBoneNodes(int mesh, std::vector<int> nodes) { m_meshes.at(static_cast<size_t>(mesh)).boneNodes = std::move(nodes); }
    void AddClip(std::shared_ptr<AnimationClip> clip);

private:
    std::vector<Node> m_nodes;
    std::vector<MeshPart> m_meshes;
    std::vector<std::shared_ptr<AnimationClip>> m_clips;
};

}  // namespace engine
