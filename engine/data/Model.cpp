/*
 * Stores a model as flat lists of nodes, mesh parts and clips that refer to each other by index,
 * and turns them into scene objects. Instantiate creates an inactive holder and one object per
 * node, adds the component classes that NodeComponents and HolderComponents name, lets Apply fill
 * them in and then activates the holder. Apply can also serve objects created elsewhere, as long
 * as they come in node order. The Add methods fill the lists, and the order of their calls fixes
 * the indexes.
 */
#include "engine/data/Model.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

// Compares names exactly; when clips share a name, the one added first is returned.
std::shared_ptr<AnimationClip> Model::FindClip(std::string_view name) const {
    for (const auto& clip : m_clips)
        if (clip->Name() == name) return clip;
    return nullptr;
}

// Walks the parent links up to -1 and puts each name in front: "Rcalf", then "Rthigh/Rcalf", then
// "pelvis/Rthigh/Rcalf". The walk ends because a parent's index is lower than its child's. An
// index out of range gives an empty path.
std::string Model::NodePath(int node) const {
    if (node < 0 || node >= static_cast<int>(m_nodes.size())) return {};
    std::string path = m_nodes[static_cast<size_t>(node)].name;
    for (int p = m_nodes[static_cast<size_t>(node)].parent; p >= 0; p = m_nodes[static_cast<size_t>(p)].parent)
        path = m_nodes[static_cast<size_t>(p)].name + "/" + path;
    return path;
}

// Builds the path of each node until one matches, so keep the result rather than calling this
// repeatedly on a large model. An empty path finds nothing, since node names are never empty.
int Model::FindNode(std::string_view path) const {
    for (size_t i = 0; i < m_nodes.size(); ++i)
        if (NodePath(static_cast<int>(i)) == path) return static_cast<int>(i);
    return -1;
}

// Must agree with the components Instantiate adds and Apply looks for. Unlike NodePath, an index
// out of range throws here, through at().
std::vector<std::string> Model::NodeComponents(int node) const {
    const int mesh = m_nodes.at(static_cast<size_t>(node)).mesh;
    if (mesh < 0) return {};
    if (m_meshes.at(static_cast<size_t>(mesh)).Skinned()) return {"SkinnedMeshRenderer"};
    return {"MeshFilter", "MeshRenderer"};
}

std::vector<std::string> Model::HolderComponents() const {
    if (m_clips.empty()) return {};
    return {"Animation"};
}

void Model::Apply(SceneObject& holder, const std::vector<SceneObject*>& nodeObjects, std::string_view defaultClip) const {
    // Position i in nodeObjects stands for node i, and bones use the same numbering. A list of
    // another length would pair meshes with the wrong objects or be read past its end.
    if (nodeObjects.size() != m_nodes.size()) {
        PlatformLog::Error("Model::Apply() ... '" + Path() + "' has " + std::to_string(m_nodes.size()) +
                           " nodes but the instance under '" + holder.FullName() + "' has " +
                           std::to_string(nodeObjects.size()) + "; its meshes and clips are left out");
        return;
    }
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        const int meshIndex = m_nodes[i].mesh;
        // Null entries are allowed and skipped.
        if (meshIndex < 0 || nodeObjects[i] == nullptr) continue;
        const MeshPart& part = m_meshes[static_cast<size_t>(meshIndex)];
        SceneObject& object = *nodeObjects[i];
        if (part.Skinned()) {
            auto* renderer = object.GetComponent<SkinnedMeshRenderer>();
            if (renderer == nullptr) continue;
            std::vector<Ref<Transform>> bones;
            bones.reserve(part.boneNodes.size());
            for (int bone : part.boneNodes) {
                // A bone without an object still takes its place as an empty reference, because
                // bones are matched to bind poses by position. With boneNodes {4, -1, 7} the list
                // keeps three entries, the middle one empty.
                SceneObject* boneObject = bone >= 0 ? nodeObjects[static_cast<size_t>(bone)] : nullptr;
                bones.emplace_back(boneObject ? &boneObject->GetTransform() : nullptr);
            }
            renderer->SetSharedMesh(part.mesh);
            renderer->SetBones(std::move(bones));
            renderer->SetSharedMaterials(part.materials);
        } else {
            auto* filter = object.GetComponent<MeshFilter>();
            auto* renderer = object.GetComponent<MeshRenderer>();
            if (filter != nullptr) filter->SetSharedMesh(part.mesh);
            if (renderer != nullptr) renderer->SetSharedMaterials(part.materials);
        }
    }

    if (m_clips.empty()) return;
    auto* animation = holder.GetComponent<Animation>();
    if (animation == nullptr) return;
    // Listed clips that the model's replace go first (one pass: a zombie brings over a hundred).
    std::vector<std::shared_ptr<AnimationClip>>& listed = animation->m_Animations;
    if (!listed.empty()) {
        std::unordered_set<std::string> names;
        for (const auto& clip : m_clips) names.insert(clip->Name());
        // With Idle and Walk listed and a model that brings Walk and Run, the old Walk is removed
        // and the list ends as Idle, Walk, Run. Null entries are left in place.
        std::erase_if(listed, [&](const std::shared_ptr<AnimationClip>& clip) {
            return clip != nullptr && names.count(clip->Name()) > 0;
        });
    }
    listed.insert(listed.end(), m_clips.begin(), m_clips.end());
    // An Animation that is already awake is also given the clips directly; one that is not yet
    // awake gets them through the list alone.
    if (animation->IsAwake())
        for (const auto& clip : m_clips) animation->AddClip(clip);
    if (!defaultClip.empty()) {
        // Searches the model's own clips, so a clip that the holder listed before cannot be picked
        // by this name.
        std::shared_ptr<AnimationClip> clip = FindClip(defaultClip);
        if (!clip) {
            std::string names;
            for (const auto& c : m_clips) names += (names.empty() ? "" : ", ") + c->Name();
            PlatformLog::Error("Model::Apply() ... '" + Path() + "' has no clip '" + std::string(defaultClip) +
                               "' (its clips: " + names + "); '" + holder.FullName() + "' plays no default clip");
        } else {
            animation->m_Animation = clip;
        }
    }
}

SceneObject& Model::Instantiate(Transform* parent, std::string_view defaultClip) const {
    Scene* scene = parent ? &parent->Owner().GetScene() : &SceneManager::ActiveScene();
    SceneObject& holder = SceneObject::Create(Name() + "(Clone)", scene);
    // Keeps the creation steps of the components below waiting until Apply has set meshes, bones
    // and clips.
    holder.SetActive(false);
    if (parent != nullptr) holder.GetTransform().SetParent(parent, false);
    if (!m_clips.empty()) holder.AddComponent<Animation>();

    std::vector<SceneObject*> objects(m_nodes.size(), nullptr);
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        const Node& node = m_nodes[i];
        SceneObject& object = SceneObject::Create(node.name, scene);
        Transform& transform = object.GetTransform();
        // Parents come first in the node list, so the parent's object is already in its slot. Node
        // objects are not deactivated themselves; the inactive holder above holds them back, so
        // this must happen before components are added.
        transform.SetParent(node.parent >= 0 ? &objects[static_cast<size_t>(node.parent)]->GetTransform()
                                             : &holder.GetTransform(),
                            false);
        transform.SetLocalPosition(node.position);
        transform.SetLocalRotation(node.rotation);
        transform.SetLocalScale(node.scale);
        if (node.mesh >= 0) {
            // The same choice as in NodeComponents; change both together, or Apply will not find
            // the component it wants to fill.
            if (m_meshes[static_cast<size_t>(node.mesh)].Skinned()) {
                object.AddComponent<SkinnedMeshRenderer>();
            } else {
                object.AddComponent<MeshFilter>();
                object.AddComponent<MeshRenderer>();
            }
        }
        objects[i] = &object;
    }
    Apply(holder, objects, defaultClip);
    // Activation can run code that destroys the holder, so a handle is taken first and tested
    // afterwards. If the holder is gone, the caller gets a new object with the same name but
    // without the node tree.
    Ref<SceneObject> alive(holder);
    holder.SetActive(true);
    if (!alive) {
        PlatformLog::Error("Model::Instantiate() ... the instance of '" + Path() + "' was destroyed while it was created");
        return SceneObject::Create(Name() + "(Clone)", scene);
    }
    return holder;
}

// The first node gets index 0. The parent index is not checked here, so the caller has to keep
// parents ahead of children; Instantiate and NodePath rely on it.
int Model::AddNode(Node node) {
    m_nodes.push_back(std::move(node));
    return static_cast<int>(m_nodes.size()) - 1;
}

// The returned index is what a node's mesh field and SetBoneNodes expect.
int Model::AddMesh(MeshPart part) {
    m_meshes.push_back(std::move(part));
    return static_cast<int>(m_meshes.size()) - 1;
}

// Null clips are dropped, which lets FindClip and Apply use the entries without testing them.
void Model::AddClip(std::shared_ptr<AnimationClip> clip) {
    if (clip) m_clips.push_back(std::move(clip));
}

}  // namespace engine
